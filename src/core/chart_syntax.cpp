/*
 * Judges single lines as header lines, step rows or row commands, and builds the checks of whole
 * texts on those judgements. ChartLineValidator takes a chart's lines in order, moves through its
 * stages as they come, and needs Finish after the last one to find what is absent. Chart lines end
 * at LF alone, so a CR left at a line's end gets it refused, while pasted and command texts are
 * cut at CR LF pairs.
 */
#include "core/chart_syntax.h"

#include "core/chart_refusals.h"
#include "core/codepage.h"
#include "core/song_info.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace stepwright {
namespace {

// The colon is part of each name, so "#DELAY:" cannot match a "#DELAYBEAT:" line and the order
// here does not matter.
constexpr std::array<std::wstring_view, 4> kHashCommands = {L"#BPM:", L"#TICKCOUNT:", L"#DELAY:",
                                                            L"#DELAYBEAT:"};

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Takes "120" and "12.5" but not "", ".5", "5." or "-1": digits are required on both sides of a
// point, and there is no sign.
bool IsNumber(std::wstring_view s) {
    size_t i = 0;
    while (i < s.size() && IsDigit(s[i])) ++i;
    if (i == 0) return false;
    if (i == s.size()) return true;
    if (s[i] != L'.') return false;
    size_t fraction = ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i > fraction && i == s.size();
}

bool StartsWith(std::wstring_view s, std::wstring_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Calls onPiece for every piece between CR LF pairs; stops early when it returns false.
template <typename F>
bool ForEachCrLfPiece(std::wstring_view text, F onPiece) {
    size_t start = 0;
    while (true) {
        // A lone CR or LF does not cut the text; it stays inside its piece, which the line checks
        // then refuse.
        size_t end = text.find(L"\r\n", start);
        if (!onPiece(text.substr(
                start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start)))
            return false;
        if (end == std::wstring_view::npos) return true;
        start = end + 2;
    }
}

template <typename IsItem>
bool IsValidCrLfText(std::wstring_view text, IsItem isItem) {
    bool anyItem = false;
    bool ok = ForEachCrLfPiece(text, [&](std::wstring_view piece) {
        if (piece.empty()) return true;
        anyItem = true;
        return isItem(piece);
    });
    // Empty pieces are passed over, so a closing CR LF does no harm, but a text of nothing but
    // line breaks is refused.
    return ok && anyItem;
}

}  // namespace

// With `allowEndCode` a '2' may stand at any place in the row; the reader leaves out only rows
// that begin with it.
bool IsStepRowLine(std::wstring_view line, bool allowEndCode) {
    if (line.size() != 13) return false;
    for (wchar_t c : line)
        if (!(c == L'0' || c == L'1' || c == L'4' || (allowEndCode && c == L'2'))) return false;
    return true;
}

bool IsRowCommandLine(std::wstring_view line) {
    // Four characters are the two bars, the kind and at least one digit. For "|T12.5|", of size 7,
    // the number is the 4 characters from index 2, "12.5".
    if (line.size() >= 4 && line.front() == L'|' && line.back() == L'|') {
        wchar_t kind = line[1];
        return (kind == L'B' || kind == L'T' || kind == L'D' || kind == L'E') &&
               IsNumber(line.substr(2, line.size() - 3));
    }
    if (line.empty() || line.back() != L';') return false;
    // The line ends in ';' and each name in ':', so something always follows the name and the
    // length below cannot wrap around. "#BPM:;" leaves an empty number, which IsNumber refuses.
    for (std::wstring_view name : kHashCommands)
        if (StartsWith(line, name))
            return IsNumber(line.substr(name.size(), line.size() - name.size() - 1));
    return false;
}

bool IsHeaderLine(std::wstring_view line) {
    for (size_t i = 0; i < kReadableFieldCount; ++i) {
        const std::wstring_view tag = kSongInfoFields[i].prefix;
        // The 2 stands for one character of value and the ';'. A tag with the ';' alone fails here
        // and is what IsEmptyHeaderLine picks out.
        if (StartsWith(line, tag)) return line.size() >= tag.size() + 2 && line.back() == L';';
    }
    return false;
}

bool IsEmptyHeaderLine(std::wstring_view line) {
    for (size_t i = 0; i < kReadableFieldCount; ++i) {
        const std::wstring_view tag = kSongInfoFields[i].prefix;
        if (line.size() == tag.size() + 1 && StartsWith(line, tag) && line.back() == L';')
            return true;
    }
    return false;
}

// Where wchar_t has 32 bits, 0x12028 counts as a separator too, as its low half is 0x2028; LF, CR
// and FF are compared whole.
bool IsLineSeparator(wchar_t c) {
    // The regular-expression library compares only the low 16 bits of a wide
    // character with the Unicode separators.
    auto low = static_cast<uint16_t>(c);
    return c == L'\n' || c == L'\r' || c == L'\f' || low == 0x2028 || low == 0x2029 || low == 0x85;
}

bool IsLineStart(std::wstring_view text, size_t pos) {
    if (pos == 0) return true;
    wchar_t before = text[pos - 1];
    if (!IsLineSeparator(before)) return false;
    // No line starts between the CR and LF of a pair; the next one starts after the LF.
    return !(before == L'\r' && pos < text.size() && text[pos] == L'\n');
}

std::optional<ChartTextError> ChartLineValidator::Line(std::wstring_view line, ChartLine& kind) {
    // Empty lines are counted as well, so that the number in an error fits the text as an editor
    // shows it.
    ++lineNumber_;
    kind = ChartLine::Empty;
    if (line.empty()) return std::nullopt;
    if (stage_ == Stage::BeforeHeader || stage_ == Stage::Header) {
        if (IsHeaderLine(line)) {
            stage_ = Stage::Header;
            kind = ChartLine::Header;
        } else if (line == L"#STEP:") {
            if (stage_ == Stage::BeforeHeader)
                return ChartTextError{lineNumber_, ChartFaultWords(ChartFault::StepBeforeHeader)};
            stage_ = Stage::AfterStep;
            kind = ChartLine::Step;
        } else if (IsEmptyHeaderLine(line)) {
            // Hand authors write these; the fault is the missing value, not the tag.
            return ChartTextError{lineNumber_,
                                  ChartFaultWords(ChartFault::EmptyHeaderValue, {ToUtf8(line)})};
        } else {
            return ChartTextError{lineNumber_, ChartFaultWords(ChartFault::NotHeaderLine)};
        }
        return std::nullopt;
    }
    // The stage never goes back, so a header line after "#STEP:" is refused here like any other
    // stray line.
    if (!IsStepRowLine(line, true) && !IsRowCommandLine(line))
        return ChartTextError{lineNumber_, ChartFaultWords(ChartFault::NotStepRowOrCommand)};
    // Only a row or command leads out of AfterStep; empty lines do not, which lets Finish report a
    // "#STEP:" with nothing after it.
    stage_ = Stage::Steps;
    kind = ChartLine::Item;
    return std::nullopt;
}

std::optional<ChartTextError> ChartLineValidator::Finish() const {
    switch (stage_) {
        case Stage::BeforeHeader:
            return ChartTextError{0, ChartFaultWords(ChartFault::NoHeaderLine)};
        case Stage::Header: return ChartTextError{0, ChartFaultWords(ChartFault::NoStepLine)};
        case Stage::AfterStep:
            return ChartTextError{0, ChartFaultWords(ChartFault::NothingAfterStep)};
        case Stage::Steps: break;
    }
    return std::nullopt;
}

std::optional<ChartTextError> ValidateChartText(std::wstring_view text) {
    ChartLineValidator validator;
    ChartLine kind;
    // `<=` gives a text that is empty or ends in LF one last empty line, as the reader's own loop
    // does, so both count lines alike.
    for (size_t start = 0; start <= text.size();) {
        size_t end = std::min(text.find(L'\n', start), text.size());
        if (auto error = validator.Line(text.substr(start, end - start), kind)) return error;
        start = end + 1;
    }
    return validator.Finish();
}

bool IsValidPasteText(std::wstring_view text) {
    return IsValidCrLfText(text, [](std::wstring_view line) {
        // Unlike a chart, pasted text may not hold the end code '2'.
        return IsStepRowLine(line, false) || IsRowCommandLine(line);
    });
}

bool IsValidCommandText(std::wstring_view text) {
    return IsValidCrLfText(text, [](std::wstring_view line) { return IsRowCommandLine(line); });
}

std::vector<std::wstring_view> SplitAtLineBreaks(std::wstring_view text) {
    std::vector<std::wstring_view> pieces;
    size_t start = 0;
    // The step at text.size() acts as a closing break and brings out the last piece. CR and LF
    // each cut on their own, and the empty piece between them is dropped: "a\r\nb" gives "a" and
    // "b". The pieces are views into `text`, which must outlive them.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != L'\r' && text[i] != L'\n') continue;
        if (i > start) pieces.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return pieces;
}

}  // namespace stepwright
