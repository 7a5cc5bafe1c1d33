#pragma once
// The line syntax of charts, clipboard text and the row-command editor, and
// the validators of whole texts. The validators accept exactly the language of
// the format's whole-text patterns but work line by line, so they stay fast
// and never exhaust the stack on long charts.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stepwright {

// Thirteen panel codes; the end code '2' only where the file allows it.
bool IsStepRowLine(std::wstring_view line, bool allowEndCode);
// "|" B/T/D/E number "|" or "#" BPM/TICKCOUNT/DELAY/DELAYBEAT ":" number ";",
// number = digits, optionally with one point between digits.
bool IsRowCommandLine(std::wstring_view line);
// "#" one of the ten header tags ":" at least one character ";" (the value may
// hold ';'; nothing may follow the last one).
bool IsHeaderLine(std::wstring_view line);
// One of the ten tags with nothing before the ";" ("#SONGFILE:;"): no header
// line, but what a hand author writes for a field without a value.
bool IsEmptyHeaderLine(std::wstring_view line);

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

// Validates a chart text line by line (line breaks already LF, each line
// given without its line break), so that a reader can check and take a text
// as it decodes it.
class ChartLineValidator {
public:
    // The kind of the next line, or the fault that makes the text no chart.
    std::optional<ChartTextError> Line(std::wstring_view line, ChartLine& kind);
    // After the last line: whether the text ended as a chart.
    std::optional<ChartTextError> Finish() const;

private:
    enum class Stage { BeforeHeader, Header, AfterStep, Steps } stage_ = Stage::BeforeHeader;
    size_t lineNumber_ = 0;
};

// Validates a whole chart text (line breaks already LF). Nothing when valid.
std::optional<ChartTextError> ValidateChartText(std::wstring_view text);

// The pieces of a text between CR and LF characters; empty pieces are
// dropped. Clipboard and row-command texts are taken apart this way.
std::vector<std::wstring_view> SplitAtLineBreaks(std::wstring_view text);
// Whether a non-empty line of such a text is meant as a row command.
inline bool StartsRowCommand(std::wstring_view line) {
    return line.front() == L'|' || line.front() == L'#';
}

// Clipboard text: CR LF separated step rows (codes 0, 1, 4) and row commands.
bool IsValidPasteText(std::wstring_view text);
// Row-command editor text: CR LF separated row commands only.
bool IsValidCommandText(std::wstring_view text);

}  // namespace stepwright
