#pragma once
// The line syntax of charts, clipboard text and the row-command editor, and
// the validators of whole texts. The validators accept exactly the language of
// the format's whole-text patterns but work line by line, so they stay fast
// and never exhaust the stack on long charts.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace stepwright {

// Thirteen panel codes; the end code '2' only where the file allows it.
bool IsStepRowLine(std::wstring_view line, bool allowEndCode);
// "|" B/T/D/E number "|" or "#" BPM/TICKCOUNT/DELAY/DELAYBEAT ":" number ";",
// number = digits, optionally with one point between digits.
bool IsRowCommandLine(std::wstring_view line);
// "#" one of the ten header tags ":" at least one character ";" (the value may
// hold ';'; nothing may follow the last one).
bool IsHeaderLine(std::wstring_view line);

// Where the regular-expression library's "^" matches: at the start and after
// any of its line separators (LF, CR, FF and the Unicode line separators),
// but not between CR and LF.
bool IsLineStart(std::wstring_view text, size_t pos);
bool IsLineSeparator(wchar_t c);

struct ChartTextError {
    size_t line = 0;  // 1-based; 0 when the fault is not on one line
    std::string reason;
};
enum class ChartLine { Empty, Header, Step, Item };

// Walks the lines of a chart text (line breaks already LF), validating as it
// goes: onLine(offset of the line in the text, line, kind) is called for every
// line up to the first fault. Nothing when the text is a valid chart.
template <typename OnLine>
std::optional<ChartTextError> WalkChartText(std::wstring_view text, OnLine&& onLine);

inline std::optional<ChartTextError> ValidateChartText(std::wstring_view text) {
    return WalkChartText(text, [](size_t, std::wstring_view, ChartLine) {});
}

// Clipboard text: CR LF separated step rows (codes 0, 1, 4) and row commands.
bool IsValidPasteText(std::wstring_view text);
// Row-command editor text: CR LF separated row commands only.
bool IsValidCommandText(std::wstring_view text);

template <typename OnLine>
std::optional<ChartTextError> WalkChartText(std::wstring_view text, OnLine&& onLine) {
    enum class Stage { BeforeHeader, Header, AfterStep, Steps } stage = Stage::BeforeHeader;
    size_t lineNumber = 0;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring_view::npos) end = text.size();
        const std::wstring_view line = text.substr(start, end - start);
        const size_t offset = start;
        ++lineNumber;
        start = end + 1;
        ChartLine kind = ChartLine::Empty;
        if (line.empty()) {
        } else if (stage == Stage::BeforeHeader || stage == Stage::Header) {
            if (IsHeaderLine(line)) {
                stage = Stage::Header;
                kind = ChartLine::Header;
            } else if (line == L"#STEP:") {
                if (stage == Stage::BeforeHeader)
                    return ChartTextError{lineNumber, "#STEP: comes before any header line"};
                stage = Stage::AfterStep;
                kind = ChartLine::Step;
            } else {
                return ChartTextError{lineNumber, "not a header line (#TAG:value; with one of the ten tags)"};
            }
        } else {
            if (!IsStepRowLine(line, true) && !IsRowCommandLine(line))
                return ChartTextError{lineNumber, "not a step row or row command"};
            stage = Stage::Steps;
            kind = ChartLine::Item;
        }
        onLine(offset, line, kind);
    }
    switch (stage) {
        case Stage::BeforeHeader: return ChartTextError{0, "no header line"};
        case Stage::Header: return ChartTextError{0, "no #STEP: line"};
        case Stage::AfterStep: return ChartTextError{0, "no step row or row command after #STEP:"};
        case Stage::Steps: break;
    }
    return std::nullopt;
}

}  // namespace stepwright
