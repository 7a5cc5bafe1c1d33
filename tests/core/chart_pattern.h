#pragma once
// Small charts for tests, written as one character per step row:
//   '.'        the empty row
//   '-'        a row whose only codes lie past the panels ("0000000000111")
//   'A' - 'J'  a note ('1') on panel 0 - 9
//   'K' - 'T'  a long-note piece ('4') on panel 0 - 9
//   'U' - 'Z'  notes on panel 0 and on panel 1 - 6
// PatternOf reads a chart back; a row no symbol makes shows as '?'.

#include <string>
#include <string_view>

#include "core/chart_data.h"

namespace stepwright {

// Row commands of every kind, for tests that move them with their rows.
inline const std::wstring kTempo = L"|B150|";
inline const std::wstring kTick = L"|T8|";
inline const std::wstring kDelay = L"#DELAY:20;";
inline const std::wstring kBeat = L"|E2|";

// A chart of empty rows with the given header tick count and commands.
inline ChartData MakeChart(int32_t tick, int rows, RowCommandMap commands = {}) {
    ChartData chart;
    chart.Song.TICKCOUNT = tick;
    chart.StepRows.assign(static_cast<size_t>(rows), StepRow());
    chart.RowCommands = std::move(commands);
    return chart;
}

inline std::wstring PatternRow(wchar_t symbol) {
    std::wstring row(kEmptyStepRow);
    if (symbol == L'-') {
        row.replace(10, 3, L"111");
    } else if (symbol >= L'A' && symbol <= L'J') {
        row[static_cast<size_t>(symbol - L'A')] = L'1';
    } else if (symbol >= L'K' && symbol <= L'T') {
        row[static_cast<size_t>(symbol - L'K')] = L'4';
    } else if (symbol >= L'U' && symbol <= L'Z') {
        row[0] = L'1';
        row[static_cast<size_t>(symbol - L'U' + 1)] = L'1';
    }
    return row;
}

inline ChartData ChartFromPattern(std::wstring_view pattern, RowCommandMap commands = {}) {
    ChartData chart;
    chart.StepRows.clear();
    for (wchar_t symbol : pattern) chart.StepRows.push_back(PatternRow(symbol));
    chart.RowCommands = std::move(commands);
    return chart;
}

inline std::wstring PatternOf(const ChartData& chart) {
    static const std::wstring kSymbols = L".-ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::wstring pattern;
    for (const StepRow& row : chart.StepRows) {
        wchar_t found = L'?';
        for (wchar_t symbol : kSymbols)
            if (PatternRow(symbol) == row) found = symbol;
        pattern += found;
    }
    return pattern;
}

// Clipboard text of pattern rows, each line followed by CR LF.
inline std::wstring PatternText(std::wstring_view pattern) {
    std::wstring text;
    for (wchar_t symbol : pattern) text += PatternRow(symbol) + L"\r\n";
    return text;
}

}  // namespace stepwright
