// The line-by-line validators and the reader's field extraction hold against
// the whole-text regular expressions of the file format, on many generated
// texts short enough for the regular-expression library to match whole.

#include <gtest/gtest.h>

#include <boost/regex.hpp>
#include <random>

#include "core/chart_data.h"
#include "core/chart_syntax.h"
#include "core/codepage.h"
#include "core/numbers.h"

namespace stepwright {
namespace {

// Boost lets ^ match after a line feed, a carriage return or a form feed, so each item must start
// a line. A header value needs at least one character before its closing semicolon: "#TITLE:;" is
// refused, "#TITLE:;;" is accepted. Numbers match as "5", "12" or "1.5", while "5.", ".5" and "-5"
// are refused.
const boost::wregex kChartPattern(
    LR"(\n*(^(#TITLE|#PLAYER|#BPM|#STARTTIME|#TICKCOUNT|#INTROFILE|#TITLEFILE|#SONGFILE|#DISCFILE|#DIFFICULTY):[^\n]+;\n*)+^#STEP:\n+(^([0124]{13}|\|[BTDE](\d+\.?\d+|\d+)\||^#(BPM|TICKCOUNT|DELAY|DELAYBEAT):(\d+\.?\d+|\d+);)\n*)+)");
// Pasted rows may not hold a 2, which chart rows may, and lines break with CR LF here instead of a
// lone LF.
const boost::wregex kPastePattern(
    LR"((\r\n)*(^([014]{13}|\|[BTDE](\d+\.?\d+|\d+)\||^#(BPM|TICKCOUNT|DELAY|DELAYBEAT):(\d+\.?\d+|\d+);)(\r\n)*)+)");
const boost::wregex kCommandPattern(
    LR"((\r\n)*(^(\|[BTDE](\d+\.?\d+|\d+)\||^#(BPM|TICKCOUNT|DELAY|DELAYBEAT):(\d+\.?\d+|\d+);)(\r\n)*)+)");

// Builds texts that are mostly well formed, with defects mixed in at low rates so that both
// verdicts come up often. All draws come from one seeded engine, so an added or removed draw
// shifts the later texts, and the count limits in the tests must then be checked again.
class TextGenerator {
public:
    explicit TextGenerator(unsigned seed) : random_(seed) {}

    // Gives 0 to n - 1; n must be positive, since the remainder by zero is undefined.
    int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    bool Chance(int percent) { return Pick(100) < percent; }

    // A trailing dot, a leading dot and a minus sign are the three defects, and one of them is
    // enough for refusal. About 89 percent of the numbers have none (0.95 * 0.97 * 0.97).
    std::wstring Number() {
        std::wstring n = Digits();
        if (Chance(30)) n += L"." + Digits();
        if (Chance(5)) n += L".";
        if (Chance(3)) n = L"." + n;
        if (Chance(3)) n = L"-" + n;
        return n;
    }
    std::wstring Command() {
        static const wchar_t* names[] = {L"BPM",       L"TICKCOUNT", L"DELAY",
                                         L"DELAYBEAT", L"BPMX",      L"bpm"};
        // Indexes 0 to 3 are the letters the patterns accept; 4 and 5, taken in 5 percent of the
        // cases, are the refused X and b. The names below are laid out in the same way.
        if (Chance(50))
            return std::wstring(L"|") + L"BTDEXb"[Chance(95) ? Pick(4) : 4 + Pick(2)] + Number() +
                   L"|";
        return std::wstring(L"#") + names[Chance(95) ? Pick(4) : 4 + Pick(2)] + L":" + Number() +
               L";";
    }
    std::wstring StepRow(const wchar_t* codes) {
        std::wstring row;
        // A faulty row has 12 or 14 panels, just beside the required 13.
        int length = Chance(95) ? 13 : 12 + 2 * Pick(2);
        // Repeating a character in the codes makes it more frequent: "00001124" gives 0 half the
        // time.
        for (int i = 0; i < length; ++i) row += codes[Pick(static_cast<int>(wcslen(codes)))];
        return row;
    }
    std::wstring HeaderLine() {
        // The readable tags, then a field refused when read and two tags that are none.
        static const std::vector<std::wstring> tags = [] {
            std::vector<std::wstring> all;
            for (size_t i = 0; i < kReadableFieldCount; ++i)
                all.emplace_back(kSongInfoFields[i].tag,
                                 kSongInfoFields[i].tag + strlen(kSongInfoFields[i].tag));
            all.insert(all.end(), {L"BPM2", L"title", L"STEP"});
            return all;
        }();
        // No line feed here, since that would end the header line. CR and FF are included because
        // the patterns see a line start after them.
        static const std::wstring valueChars = L"ab1 ;:#|-\r\f가";
        std::wstring value;
        // Zero to four characters; an empty value that stays empty makes the whole chart invalid.
        for (int i = Pick(5); i > 0; --i)
            value += valueChars[static_cast<size_t>(Pick(static_cast<int>(valueChars.size())))];
        // Hides a second field inside the value of the first, where a search anchored with ^ still
        // finds it.
        if (Chance(20))
            value += (Chance(50) ? L"\r#" : L"\f#") + std::wstring(tags[Pick(10)]) + L":x";
        if (Chance(10)) value += L"\r#STEP:";
        // Picking from 10 and then 3 relies on the list holding ten readable tags followed by the
        // three extra ones; a change to kReadableFieldCount must be carried over here.
        return std::wstring(L"#") + tags[Chance(95) ? Pick(10) : 10 + Pick(3)] + L":" + value +
               L";";
    }
    std::wstring Breaks(const std::wstring& separator, int max) {
        std::wstring s;
        for (int i = Pick(max + 1); i > 0; --i) s += separator;
        return s;
    }

    std::wstring Chart() {
        std::wstring text = Breaks(L"\n", 2);
        for (int i = 1 + Pick(3); i > 0; --i) text += HeaderLine() + L"\n" + Breaks(L"\n", 1);
        text += L"#STEP:\n" + Breaks(L"\n", 1);
        // One item in twenty gets no break at all (10 percent, then half of those). Unless it is
        // the last, the next item no longer starts a line and the text is refused.
        for (int i = 1 + Pick(5); i > 0; --i)
            text += (Chance(60) ? StepRow(L"00001124") : Command()) + (Chance(90) ? L"\n" : L"") +
                    Breaks(L"\n", 1);
        return Mutate(text, L"\n");
    }
    std::wstring Clipboard(bool withRows) {
        std::wstring text = Breaks(L"\r\n", 1);
        // The 2 among the codes spoils a pasted row: about one 13-panel row in six comes out
        // without it.
        for (int i = 1 + Pick(4); i > 0; --i)
            text += (withRows && Chance(60) ? StepRow(L"00001142") : Command()) +
                    (Chance(90) ? L"\r\n" : L"") + Breaks(L"\r\n", 1);
        return Mutate(text, L"\r\n");
    }

private:
    std::wstring Digits() {
        // One digit repeated one to three times, such as "7" or "777".
        return std::wstring(static_cast<size_t>(1 + Pick(3)), L"0123456789"[Pick(10)]);
    }

    // Half the texts stay as generated; the rest get one small change.
    std::wstring Mutate(std::wstring text, const std::wstring& lineBreak) {
        static const std::wstring noise = L"0124|#;:\n\r BT.x";
        // The test for empty text also keeps Pick from being called with zero below.
        if (Chance(50) || text.empty()) return text;
        size_t at = static_cast<size_t>(Pick(static_cast<int>(text.size())));
        wchar_t c = noise[static_cast<size_t>(Pick(static_cast<int>(noise.size())))];
        switch (Pick(5)) {
            case 0: text[at] = c; break;
            case 1: text.insert(at, 1, c); break;
            case 2: text.erase(at, 1); break;
            case 3: text.insert(at, 1, L'\r'); break;
            default: {  // swap two lines
                std::vector<std::wstring> lines;
                size_t start = 0, end;
                while ((end = text.find(lineBreak, start)) != std::wstring::npos) {
                    lines.push_back(text.substr(start, end - start));
                    start = end + lineBreak.size();
                }
                // The rest after the last break is kept even when empty, so there is at least one
                // line to pick and joining restores the text exactly. Both picks may name the same
                // line, which leaves the text unchanged.
                lines.push_back(text.substr(start));
                std::swap(lines[static_cast<size_t>(Pick(static_cast<int>(lines.size())))],
                          lines[static_cast<size_t>(Pick(static_cast<int>(lines.size())))]);
                text.clear();
                for (size_t i = 0; i < lines.size(); ++i) text += (i ? lineBreak : L"") + lines[i];
            }
        }
        return text;
    }

    std::mt19937 random_;
};

// Spells out LF and CR so that a failure message shows where the lines break.
std::string Visible(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text)
        out += c == L'\n' ? std::string("\\n") : c == L'\r' ? std::string("\\r") : ToUtf8({&c, 1});
    return out;
}

TEST(ValidatorDifferential, ChartTexts) {
    TextGenerator generate(1);
    int valid = 0;
    for (int i = 0; i < 20000; ++i) {
        std::wstring text = generate.Chart();
        bool expected = boost::regex_match(text, kChartPattern);
        ASSERT_EQ(!ValidateChartText(text).has_value(), expected) << Visible(text);
        valid += expected;
    }
    // Agreement would prove little if nearly every text had the same verdict, so between 20 and 80
    // percent must be valid.
    EXPECT_GT(valid, 4000);
    EXPECT_LT(valid, 16000);
}

TEST(ValidatorDifferential, PasteAndCommandTexts) {
    TextGenerator generate(2);
    int valid[2] = {0, 0};
    for (int i = 0; i < 20000; ++i) {
        std::wstring paste = generate.Clipboard(true);
        bool expected = boost::regex_match(paste, kPastePattern);
        ASSERT_EQ(IsValidPasteText(paste), expected) << Visible(paste);
        valid[0] += expected;
        std::wstring commands = generate.Clipboard(false);
        expected = boost::regex_match(commands, kCommandPattern);
        ASSERT_EQ(IsValidCommandText(commands), expected) << Visible(commands);
        valid[1] += expected;
    }
    for (int v : valid) {
        EXPECT_GT(v, 1000);
        EXPECT_LT(v, 19000);
    }
}

// On every valid generated chart, the reader takes the header fields the
// search patterns find and the step section that follows the first "#STEP:".
TEST(ValidatorDifferential, ReaderTakesWhatTheSearchPatternsFind) {
    TextGenerator generate(3);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        std::wstring text = generate.Chart();
        if (!boost::regex_match(text, kChartPattern)) continue;
        ++checked;
        ChartData chart;
        // The generated characters all exist in code page 949, so encoding loses nothing and the
        // reader sees the same text as the patterns.
        ASSERT_TRUE(chart.LoadChartBytes(EncodeCp949(text)));
        for (const SongInfoField& field : kSongInfoFields) {
            std::string tag = field.tag;
            // kChartPattern lists none of these tags, so they are left out of the comparison.
            if (tag == "BPM2" || tag == "BPM3" || tag.starts_with("BUNKI") ||
                tag.ends_with("TIME2") || tag.ends_with("TIME3"))
                continue;
            boost::wsmatch match;
            // The greedy match runs to the last semicolon before the line feed, so "#TITLE:a;b;"
            // yields "a;b".
            boost::wregex search(L"^#" + FromUtf8(tag) + L":([^\\n]*);");
            ChartData defaults;
            // The search covers the whole text, so "#BPM:150;" among the steps supplies the tempo
            // when no header does. If nothing is found, the field must keep the value of a fresh
            // chart.
            bool found = boost::regex_search(text, match, search);
            if (field.text) {
                EXPECT_EQ(chart.Song.*field.text,
                          found ? match[1].str() : defaults.Song.*field.text)
                    << tag << " in " << Visible(text);
            } else {
                EXPECT_EQ(chart.Song.*field.number,
                          found ? LeadingInteger(match[1].str()) : defaults.Song.*field.number)
                    << tag << " in " << Visible(text);
            }
        }
        boost::wsmatch step;
        ASSERT_TRUE(boost::regex_search(text, step, boost::wregex(LR"(^#STEP:(\n.*)*)")));
        // The dot matches line feeds too in Boost, so the group takes everything after the marker.
        // When the first "#STEP:" lies inside a header value, a semicolon follows it, the group
        // matches nothing and no rows are expected.
        std::wstring section = step[1].matched ? step[1].str() : L"";
        size_t rows = 0;
        for (size_t start = 0; start < section.size();) {
            size_t end = std::min(section.find(L'\n', start), section.size());
            std::wstring piece = section.substr(start, end - start);
            start = end + 1;
            // Commands and end rows, which start with 2, do not count as step rows.
            if (!piece.empty() && piece[0] != L'|' && piece[0] != L'#' && piece[0] != L'2') ++rows;
        }
        EXPECT_EQ(chart.StepRows.size(), rows) << Visible(text);
    }
    EXPECT_GT(checked, 2000);
}

}  // namespace
}  // namespace stepwright
