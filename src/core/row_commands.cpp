#include "core/row_commands.h"

#include "core/numbers.h"

namespace stepwright {
namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool AllDigits(std::wstring_view text) {
    if (text.empty()) return false;
    for (wchar_t c : text)
        if (!IsDigit(c)) return false;
    return true;
}

// Digits, optionally followed by a point and more digits.
bool IsDecimal(std::wstring_view text) {
    const size_t point = text.find(L'.');
    if (point == std::wstring_view::npos) return AllDigits(text);
    return AllDigits(text.substr(0, point)) && AllDigits(text.substr(point + 1));
}

// The text between prefix and suffix when the line is exactly
// prefix + something + suffix.
std::optional<std::wstring_view> Between(std::wstring_view line, std::wstring_view prefix,
                                         std::wstring_view suffix) {
    if (line.size() < prefix.size() + suffix.size() || !line.starts_with(prefix) ||
        !line.ends_with(suffix))
        return std::nullopt;
    return line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
}

// The value of a line of the bar form |<letter><digits>| or of the hash form
// #<name>:<digits>;
std::optional<int32_t> IntegerCommandValue(std::wstring_view line, std::wstring_view barPrefix,
                                           std::wstring_view hashPrefix) {
    auto value = Between(line, barPrefix, L"|");
    if (!value) value = Between(line, hashPrefix, L";");
    if (!value || !AllDigits(*value)) return std::nullopt;
    return DigitsValue(*value);
}

}  // namespace

std::optional<int32_t> TickCommandValue(std::wstring_view line) {
    return IntegerCommandValue(line, L"|T", L"#TICKCOUNT:");
}

std::optional<double> TempoCommandValue(std::wstring_view line) {
    auto value = Between(line, L"|B", L"|");
    if (!value) value = Between(line, L"#BPM:", L";");
    if (!value || !IsDecimal(*value)) return std::nullopt;
    return LeadingDouble(*value);
}

std::optional<int32_t> DelayCommandValue(std::wstring_view line) {
    return IntegerCommandValue(line, L"|D", L"#DELAY:");
}

std::optional<int32_t> DelayBeatCommandValue(std::wstring_view line) {
    return IntegerCommandValue(line, L"|E", L"#DELAYBEAT:");
}

}  // namespace stepwright
