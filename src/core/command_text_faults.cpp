/*
 * Cuts the text at each CR LF and lets IsRowCommandLine judge the non-empty lines up to the first
 * one refused. Only that line is then sorted into a fault, from the outside inwards: blanks at its
 * ends, its opening, its closing character, its value.
 */
#include "core/command_text_faults.h"

#include <array>

#include "core/chart_syntax.h"

namespace stepwright {
namespace {

// The colon keeps "#DELAY:" from matching a "#DELAYBEAT:" line.
constexpr std::array<std::wstring_view, 4> kHashWords = {L"#BPM:", L"#TICKCOUNT:", L"#DELAY:",
                                                         L"#DELAYBEAT:"};

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\u3000'; }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

CommandFault ValueFault(std::wstring_view value) {
    if (value.empty()) return CommandFault::MissingValue;
    for (wchar_t c : value)
        if (!IsDigit(c) && c != L'.') return CommandFault::NotDigit;
    // Reached by elimination: the value has only digits and points, yet its line was refused, as
    // with "12." or "1.2.3".
    return CommandFault::MisplacedPoint;
}

// Only called for a non-empty line the validator refused.
CommandFault LineFault(std::wstring_view line) {
    if (IsBlank(line.front()) || IsBlank(line.back())) return CommandFault::Blanks;
    if (line.front() == L'|') {
        if (line.size() < 2 || std::wstring_view(L"BTDE").find(line[1]) == std::wstring_view::npos)
            return CommandFault::UnknownBarLetter;
        // Three characters are the least, so the length computed below cannot wrap; "|B|" leaves
        // an empty value.
        if (line.size() < 3 || line.back() != L'|') return CommandFault::MissingBarEnd;
        return ValueFault(line.substr(2, line.size() - 3));
    }
    if (line.front() == L'#') {
        for (std::wstring_view word : kHashWords) {
            if (line.substr(0, word.size()) != word) continue;
            // No word ends in ";", so a line that does is longer than its word and the subtraction
            // cannot wrap.
            if (line.back() != L';') return CommandFault::MissingSemicolon;
            return ValueFault(line.substr(word.size(), line.size() - word.size() - 1));
        }
        return CommandFault::UnknownHashWord;
    }
    return CommandFault::NotCommand;
}

}  // namespace

std::optional<CommandTextFault> FindCommandTextFault(std::wstring_view text) {
    size_t lineNumber = 0;
    bool anyCommand = false;
    for (size_t start = 0;;) {
        const size_t end = text.find(L"\r\n", start);
        const std::wstring_view line =
            text.substr(start, end == std::wstring_view::npos ? end : end - start);
        ++lineNumber;
        if (!line.empty()) {
            anyCommand = true;
            if (!IsRowCommandLine(line)) return CommandTextFault{lineNumber, LineFault(line)};
        }
        if (end == std::wstring_view::npos) break;
        start = end + 2;
    }
    if (!anyCommand) return CommandTextFault{0, CommandFault::NoCommand};
    return std::nullopt;
}

}  // namespace stepwright
