/*
 * Builds short labels by cutting the value out of each command line, and joins the labels of a
 * row.
 */
#include "core/row_command_labels.h"

#include <array>
#include <utility>

#include "core/chart_syntax.h"

namespace stepwright {
namespace {

// The colon is part of each word, so that #DELAYBEAT: is not taken for #DELAY:.
constexpr std::array<std::pair<std::wstring_view, wchar_t>, 4> kHashLetters = {
    {{L"#BPM:", L'B'}, {L"#TICKCOUNT:", L'T'}, {L"#DELAY:", L'D'}, {L"#DELAYBEAT:", L'E'}}};

}  // namespace

std::wstring RowCommandLabel(std::wstring_view line) {
    if (!IsRowCommandLine(line)) return {};
    if (line.front() == L'|') return std::wstring(line.substr(1, line.size() - 2));
    for (const auto& [word, letter] : kHashLetters) {
        if (line.substr(0, word.size()) != word) continue;
        // Drops the word and the last character: "#BPM:150;" has 9 characters, and 9 - 5 - 1
        // leaves the 3 of "150".
        return letter + std::wstring(line.substr(word.size(), line.size() - word.size() - 1));
    }
    return {};
}

std::wstring RowCommandsLabel(const std::vector<std::wstring>& lines) {
    std::wstring label;
    for (const std::wstring& line : lines) {
        const std::wstring one = RowCommandLabel(line);
        if (one.empty()) continue;
        if (!label.empty()) label += L' ';
        label += one;
    }
    return label;
}

}  // namespace stepwright
