// The chart reader: which texts are charts, and what is taken from them.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>

#include "core/chart_data.h"
#include "core/codepage.h"
#include "core/file_io.h"

namespace stepwright {
namespace {

// Feeds chart texts to ChartData and checks what is accepted, what is taken from it and what a
// refusal says. The table cases hold wide text, which is encoded to code page 949 and loaded into
// a fresh chart, and a check then looks at the result where one is given. Later tests pass raw
// bytes instead, so that the choice between code page 949 and UTF-8, and the save that must read
// back the same, can be tested byte by byte. The last ones use long texts, from memory and from a
// file, to show that neither the result nor the place of a reported fault depends on size.
struct ReaderCase {
    const char* name;
    std::wstring text;  // encoded to code page 949 before reading
    bool valid;
    // An empty function tests false, so refused cases, which have nothing to look at, leave this
    // out and the loop skips the call.
    std::function<void(const ChartData&)> check = nullptr;
};

// The two iterators in braces pick the vector's range constructor, which converts each literal
// into a StepRow of its own.
std::vector<StepRow> Rows(std::initializer_list<const wchar_t*> rows) {
    return {rows.begin(), rows.end()};
}

// A valid row of 13 codes. It completes most of the texts below, so that a refused case fails for
// the one thing it changes and not for want of steps.
const std::wstring kZero = L"0000000000000";

std::vector<ReaderCase> ReaderCases() {
    return {
        {"smallest chart: a header line, #STEP: and the end row",
         L"#TITLE:x;\n#STEP:\n2222222222222", true,
         [](const ChartData& c) {
             // The row of 2s meets the need for something after #STEP: but is not stored, so a
             // chart can be valid and still have no rows.
             EXPECT_TRUE(c.StepRows.empty());
             EXPECT_EQ(c.Song.TITLE, L"x");
             EXPECT_EQ(c.Song.PLAYER, L"SINGLE");  // defaults kept
             EXPECT_EQ(c.Song.TICKCOUNT, 4);
         }},
        {"empty header value", L"#TITLE:;\n#STEP:\n" + kZero, false},
        {"value runs to the last semicolon", L"#TITLE:a;b;\n#STEP:\n" + kZero, true,
         [](const ChartData& c) { EXPECT_EQ(c.Song.TITLE, L"a;b"); }},
        {"value of one semicolon", L"#TITLE:;;\n#STEP:\n" + kZero, true,
         [](const ChartData& c) { EXPECT_EQ(c.Song.TITLE, L";"); }},
        {"blank after the final semicolon", L"#TITLE:x; \n#STEP:\n" + kZero, false},
        {"step row with a trailing blank", L"#TITLE:x;\n#STEP:\n" + kZero + L" ", false},
        {"lower-case tag", L"#title:x;\n#STEP:\n" + kZero, false},
        {"tag outside the ten", L"#ARTIST:x;\n#STEP:\n" + kZero, false},
        {"second tempo tag", L"#TITLE:x;\n#BPM2:150;\n#STEP:\n" + kZero, false},
        {"comment line", L"#TITLE:x;\n// steps\n#STEP:\n" + kZero, false},
        {"step row of 12", L"#TITLE:x;\n#STEP:\n000000000000", false},
        {"step row of 14", L"#TITLE:x;\n#STEP:\n00000000000000", false},
        {"step row with a 3", L"#TITLE:x;\n#STEP:\n0000000000003", false},
        {"empty text", L"", false},
        {"#STEP: without a header", L"#STEP:\n" + kZero, false},
        {"header without #STEP:", L"#TITLE:x;\n", false},
        {"#STEP: with nothing after it", L"#TITLE:x;\n#STEP:\n\n", false},
        {"#STEP: and a row on one line", L"#TITLE:x;\n#STEP:" + kZero, false},
        {"empty lines anywhere",
         L"\n\n#TITLE:x;\n\n#BPM:90;\n\n#STEP:\n\n\n1000000000000\n\n|B120|\n\n0100000000000\n\n",
         true,
         [](const ChartData& c) {
             EXPECT_EQ(c.StepRows, Rows({L"1000000000000", L"0100000000000"}));
             // The key is the number of step rows read before the command: one row comes before
             // |B120|, and the empty lines around it do not count.
             EXPECT_EQ(c.RowCommands, (RowCommandMap{{1, {L"|B120|"}}}));
             // The |B120| among the steps leaves the header's tempo as it was.
             EXPECT_EQ(c.Song.BPM, L"90");
         }},
        {"CR LF line ends", L"#TITLE:x;\r\n#STEP:\r\n|T8|\r\n1000000000000\r\n2222222222222", true,
         [](const ChartData& c) {
             EXPECT_EQ(c.StepRows, Rows({L"1000000000000"}));
             // No row comes before |T8|, hence key 0. The CR of the line end must not become part
             // of the command's text.
             EXPECT_EQ(c.RowCommands, (RowCommandMap{{0, {L"|T8|"}}}));
             EXPECT_EQ(c.Song.TITLE, L"x");
         }},
        {"lone CR in the step section", L"#TITLE:x;\n#STEP:\n" + kZero + L"\r", false},
        {"lone CR stays in a header value", L"#TITLE:a\rb;\n#STEP:\n" + kZero, true,
         [](const ChartData& c) { EXPECT_EQ(c.Song.TITLE, L"a\rb"); }},
        {"rows after the end row", L"#TITLE:x;\n#STEP:\n1000000000000\n2222222222222\n" + kZero,
         true,
         [](const ChartData& c) {
             // The row of 2s does not stop the reading. It is left out itself, and the row after
             // it is stored directly behind the one before it.
             EXPECT_EQ(c.StepRows, Rows({L"1000000000000", L"0000000000000"}));
         }},
        {"a row starting with 2 is dropped", L"#TITLE:x;\n#STEP:\n2000000000000\n0010000000000",
         true, [](const ChartData& c) { EXPECT_EQ(c.StepRows, Rows({L"0010000000000"})); }},
        {"command numbers", L"#TITLE:x;\n#STEP:\n|B150.5|\n#DELAY:12;\n|E1.5|\n" + kZero, true,
         [](const ChartData& c) { EXPECT_EQ(c.RowCommands.at(0).size(), 3u); }},
        {"trailing point", L"#TITLE:x;\n#STEP:\n|B150.|\n" + kZero, false},
        {"leading point", L"#TITLE:x;\n#STEP:\n#BPM:.5;\n" + kZero, false},
        {"signed number", L"#TITLE:x;\n#STEP:\n|D-5|\n" + kZero, false},
        {"lower-case command letter", L"#TITLE:x;\n#STEP:\n|b150|\n" + kZero, false},
        {"unknown command letter", L"#TITLE:x;\n#STEP:\n|X150|\n" + kZero, false},
        {"tempo and tick count from step commands",
         L"#TITLE:x;\n#STEP:\n#BPM:140;\n#TICKCOUNT:8;\n" + kZero, true,
         [](const ChartData& c) {
             // The header has no #BPM: here, so the line among the steps supplies the value. It is
             // the same for the tick count.
             EXPECT_EQ(c.Song.BPM, L"140");
             EXPECT_EQ(c.Song.TICKCOUNT, 8);
         }},
        {"first title wins", L"#TITLE:first;\n#TITLE:second;\n#STEP:\n" + kZero, true,
         [](const ChartData& c) { EXPECT_EQ(c.Song.TITLE, L"first"); }},
        {"negative difficulty", L"#TITLE:x;\n#DIFFICULTY:-3;\n#STEP:\n" + kZero, true,
         [](const ChartData& c) { EXPECT_EQ(c.Song.DIFFICULTY, -3); }},
        {"integer conversion",
         L"#STARTTIME: 12x;\n#TICKCOUNT:1.5;\n#DIFFICULTY:x;\n#STEP:\n" + kZero, true,
         [](const ChartData& c) {
             // Conversion takes the leading integer: the blank before 12 is skipped and the x ends
             // the number.
             EXPECT_EQ(c.Song.STARTTIME, 12);
             // Reading stops at the point, so 1.5 gives 1. The header tag is not held to the
             // strict number form that step commands must have.
             EXPECT_EQ(c.Song.TICKCOUNT, 1);
             // A value without digits becomes 0 and does not make the chart invalid.
             EXPECT_EQ(c.Song.DIFFICULTY, 0);
         }},
        {"integers beyond 32 bits saturate",
         L"#STARTTIME:99999999999;\n#DIFFICULTY:-99999999999;\n#STEP:\n" + kZero, true,
         [](const ChartData& c) {
             // The value is clamped to the nearest end of the 32-bit range. Wrapping round would
             // give an unrelated number, possibly with the other sign.
             EXPECT_EQ(c.Song.STARTTIME, 2147483647);
             // Written as a subtraction because 2147483648 does not fit in an int, so the minus
             // sign would be applied to a wider type.
             EXPECT_EQ(c.Song.DIFFICULTY, -2147483647 - 1);
         }},
        {"commands keyed by the rows before them",
         L"#TITLE:x;\n#STEP:\n|B100|\n#BPM:110;\n1000000000000\n|T8|\n0100000000000\n|D10|\n2222222222222",
         true,
         [](const ChartData& c) {
             // Two commands come before any row and share key 0 in text order, |T8| follows one
             // row and |D10| follows two. Key 2 equals the row count, so commands behind the last
             // row are kept as well.
             EXPECT_EQ(
                 c.RowCommands,
                 (RowCommandMap{{0, {L"|B100|", L"#BPM:110;"}}, {1, {L"|T8|"}}, {2, {L"|D10|"}}}));
         }},
        {"Korean title", L"#TITLE:사랑해요;\n#STEP:\n" + kZero, true,
         [](const ChartData& c) { EXPECT_EQ(c.Song.TITLE, L"사랑해요"); }},
        {"NUL inside a value", std::wstring(L"#TITLE:a\0b;\n#STEP:\n", 19) + kZero, true,
         [](const ChartData& c) { EXPECT_EQ(c.Song.TITLE, std::wstring(L"a\0b", 3)); }},
        // After a lone CR the regular-expression "^" matches again, so a tag
        // inside a value is found when no earlier line holds it.
        {"tag after a CR inside a value", L"#TITLE:a\r#PLAYER:DOUBLE;\n#STEP:\n" + kZero, true,
         [](const ChartData& c) {
             // A header value ends at the last semicolon before the LF, and the CR does not end
             // it. The same characters therefore serve as part of the title and as a tag of their
             // own.
             EXPECT_EQ(c.Song.TITLE, L"a\r#PLAYER:DOUBLE");
             EXPECT_EQ(c.Song.PLAYER, L"DOUBLE");
         }},
        {"#STEP: after a CR inside a value hides the steps", L"#TITLE:a\r#STEP:;\n#STEP:\n" + kZero,
         true,
         [](const ChartData& c) {
             // The text is accepted although its row of zeros is not stored, so acceptance alone
             // does not promise any rows.
             EXPECT_TRUE(c.StepRows.empty());
             EXPECT_TRUE(c.RowCommands.empty());
         }},
    };
}

TEST(Reader, TableOfTexts) {
    for (const ReaderCase& test : ReaderCases()) {
        SCOPED_TRACE(test.name);
        ChartData chart;
        std::string why;
        // ASSERT leaves the test at the first wrong verdict, since the check below makes sense
        // only for a chart that was loaded as expected. The trace names the case.
        ASSERT_EQ(chart.LoadChartBytes(EncodeCp949(test.text), &why), test.valid) << why;
        if (!test.valid) {
            // The string starts out empty, so any text in it was put there by the loader.
            EXPECT_FALSE(why.empty());
        }
        if (test.check) test.check(chart);
    }
}

// The header of this text is sound and the fault, a number ending in a point, comes only in the
// steps. A title of x would show that the header had been taken before the whole text was
// accepted.
TEST(Reader, RefusalKeepsHeaderAndCommandsButNotRows) {
    ChartData chart;
    chart.Song.TITLE = L"kept";
    chart.RowCommands[0] = {L"|B1|"};
    // The reason is not asked for here: the argument may be left out even when the text is
    // refused.
    EXPECT_FALSE(chart.LoadChartBytes("#TITLE:x;\n#STEP:\n|B1.|\n"));
    EXPECT_TRUE(chart.StepRows.empty());
    EXPECT_EQ(chart.Song.TITLE, L"kept");
    EXPECT_EQ(chart.RowCommands.size(), 1u);
}

// Code page 949 first; bytes that are not, but are UTF-8, are read as UTF-8;
// bytes that are neither are refused and the reason names the first bad byte.
TEST(Reader, ReadsCodePage949ElseUtf8) {
    const std::string korean = ToUtf8(L"한글 제목");
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<ChartEncoding> readAs;  // nothing: refused
        std::wstring title;
        std::string why;  // a part of the refusal
    };
    const Case cases[] = {
        {"code page 949", "#TITLE:" + EncodeCp949(L"한글 제목") + ";\r\n#STEP:\r\n0000000000000",
         ChartEncoding::Cp949, L"한글 제목", ""},
        {"UTF-8 with CR LF", "#TITLE:" + korean + ";\r\n#STEP:\r\n0000000000000",
         ChartEncoding::Utf8, L"한글 제목", ""},
        // Its bytes pair up into code page 949 ("遊꾨궇") through the extension.
        {"UTF-8 that is also code page 949",
         "#TITLE:" + ToUtf8(L"봄날") + ";\n#STEP:\n0000000000000", ChartEncoding::Utf8, L"봄날",
         ""},
        // Also strict UTF-8 ("창" is C3 A2, "â"), but no extension pair.
        {"code page 949 that is also UTF-8",
         "#TITLE:" + EncodeCp949(L"창") + ";\n#STEP:\n0000000000000", ChartEncoding::Cp949, L"창",
         ""},
        {"UTF-8 with a byte order mark",
         "\xEF\xBB\xBF#TITLE:" + korean + ";\n#STEP:\n0000000000000", ChartEncoding::Utf8,
         L"한글 제목", ""},
        {"invalid byte", "#TITLE:\xFF\xFF;\n#STEP:\n0000000000000", std::nullopt, L"",
         "byte 7 is not code page 949 text (nor is it UTF-8)"},
        {"lone lead byte at the end", "#TITLE:x\xB0;\n#STEP:\n0000000000000\n\xB0", std::nullopt,
         L"", "is not code page 949 text (nor is it UTF-8)"},
        {"UTF-8 surrogate", "#TITLE:\xED\xA0\x80;\n#STEP:\n0000000000000", std::nullopt, L"",
         "nor is it UTF-8"},
        {"UTF-8 but not a chart", "#TITLE:" + korean + ";\n#STEP:\n00000\n", std::nullopt, L"",
         "line 3: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartData chart;
        std::string why;
        // Starts as Cp949 so that the UTF-8 cases pass only if the loader sets it.
        ChartEncoding readAs = ChartEncoding::Cp949;
        EXPECT_EQ(chart.LoadChartBytes(c.bytes, &why, &readAs), c.readAs.has_value());
        if (c.readAs) {
            EXPECT_EQ(readAs, *c.readAs);
            EXPECT_EQ(chart.Song.TITLE, c.title);
            EXPECT_EQ(chart.RowCount(), 1);
            // Saving writes code page 949 whatever was read.
            EXPECT_EQ(chart.SaveChartBytes().find(korean), std::string::npos);
            // Looks for the title itself, since the absence of UTF-8 bytes would also be true of a
            // save that had lost it.
            EXPECT_NE(chart.SaveChartBytes().find(EncodeCp949(c.title)), std::string::npos);
        } else {
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
            EXPECT_TRUE(chart.StepRows.empty());
        }
    }
}

// Whatever a chart was read as, its save reads back as the chart saved: the
// encoding is decided by what a save writes again, never by bytes it drops
// (here the junk of a number field, which alone made the text not UTF-8).
TEST(Reader, SavedChartsReadBackInTheirOwnEncoding) {
    const std::string springDay = ToUtf8(L"봄날");  // also code page 949, through its extension
    // The two syllables take six bytes in UTF-8, which read as three double-byte characters of
    // code page 949. Encoding those three again gives the same six bytes, and the last case below
    // is built on that.
    const std::wstring springDayMisread = *DecodeCp949(springDay);
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<ChartEncoding> readAs;  // nothing: refused
        std::wstring title;
    };
    // The first literal needs its length because it holds a NUL: 7 bytes of tag, 3 control
    // characters, a comma, 3 bytes of mark and 8 up to the line end make 22. It is split before
    // the E because that is a hex digit and would be read as part of the escape.
    const Case cases[] = {
        // Found by fuzzing: a title holding a byte order mark among control
        // characters, and bytes in STARTTIME that are no UTF-8.
        {"byte order mark in a title",
         std::string("#TITLE:\x17\x0C\x00,\xEF\xBB\xBF"
                     "E:a\rP;\r\n",
                     22) +
             "#STARTTIME:99\xC7\xC7\xB2\xE9;\n#STEP:\n0000000000000\n",
         ChartEncoding::Utf8,
         std::wstring(L"\x17\x0C", 2) + std::wstring(1, L'\0') + L",\uFEFFE:a\rP"},
        {"UTF-8 title, junk in a number",
         "#TITLE:" + springDay + ";\n#STARTTIME:5\xC7\xC7;\n#STEP:\n0000000000000",
         ChartEncoding::Utf8, L"봄날"},
        // UTF-8 whose title, saved in code page 949, would be the UTF-8 of
        // "봄날" and read back as that.
        {"UTF-8 that would come back as other UTF-8",
         "#TITLE:" + ToUtf8(springDayMisread) + ";\n#STARTTIME:" + ToUtf8(L"가") +
             ";\n#STEP:\n0000000000000",
         std::nullopt, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartData chart;
        std::string why;
        ChartEncoding readAs = ChartEncoding::Cp949;
        ASSERT_EQ(chart.LoadChartBytes(c.bytes, &why, &readAs), c.readAs.has_value()) << why;
        if (!c.readAs) {
            EXPECT_NE(why.find("would read back as other text"), std::string::npos) << why;
            // A refused text has no save to compare, so the round trip below is for accepted ones
            // only.
            continue;
        }
        EXPECT_EQ(readAs, *c.readAs);
        EXPECT_EQ(chart.Song.TITLE, c.title);
        size_t replaced = 0;
        const std::string saved = chart.SaveChartBytes(&replaced);
        ChartData again;
        ASSERT_TRUE(again.LoadChartBytes(saved, &why, &readAs)) << why;
        EXPECT_EQ(readAs, ChartEncoding::Cp949);
        // Where the save had to replace something, the title cannot be expected to come back
        // unchanged, so it is compared only at a count of 0.
        if (replaced == 0) {
            EXPECT_EQ(again.Song.TITLE, chart.Song.TITLE);
        }
        // Holds even after replacements: whatever the first save lost, a second one must change
        // nothing more.
        EXPECT_EQ(again.SaveChartBytes(), saved);
    }
}

TEST(Reader, RefusalSaysWhichLine) {
    ChartData chart;
    std::string why;
    EXPECT_FALSE(chart.LoadChartBytes("#TITLE:x;\n#STEP:\n0000000000000\nnot a row\n", &why));
    EXPECT_NE(why.find("line 4"), std::string::npos) << why;
}

TEST(Reader, MissingFileIsRefusedWithItsReason) {
    ChartData chart;
    std::string why;
    EXPECT_FALSE(chart.LoadChart("/nonexistent/chart.ptn", &why));
    EXPECT_NE(why.find("No such file"), std::string::npos) << why;
    // A directory exists but is no chart file. Only some reason is required here, not a particular
    // wording.
    EXPECT_FALSE(chart.LoadChart("/", &why));
    EXPECT_FALSE(why.empty());
}

// Long charts are decoded a piece at a time, and a file is read through a
// small buffer: what they hold, and where a fault lies, must not depend on
// where the pieces end or on whether the text comes from memory or a file
// (the title line alone is longer than the file reader's buffer).
TEST(Reader, LongChartsReadAlikeAcrossPieces) {
    // Each syllable takes two bytes and the tag seven, so the pairs start at odd offsets, and a
    // piece that ends at an even offset within the title cuts a pair in half.
    std::string text = "#TITLE:" + EncodeCp949(std::wstring(40'000, L'가')) + ";\r\n#STEP:\r\n";
    for (int row = 0; row < 20'000; ++row)
        text += (row % 100 == 0 ? "|T8|\r\n" : "") + std::string("0100000000000\r\n");
    // The process id keeps test runs at the same time from writing each other's file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("reader-test-" + std::to_string(::getpid()) + ".ptn");
    for (bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "from a file" : "from memory");
        // Gives both sources one signature, writing the file anew for each text. EXPECT is used
        // because ASSERT returns without a value, which a lambda returning bool does not allow.
        auto load = [&](const std::string& bytes, ChartData& chart, std::string& why) {
            if (!fromFile) return chart.LoadChartBytes(bytes, &why);
            EXPECT_EQ(WriteFileAtomically(path, bytes), "");
            return chart.LoadChart(path, &why);
        };
        ChartData chart;
        std::string why;
        ASSERT_TRUE(load(text, chart, why)) << why;
        EXPECT_EQ(chart.Song.TITLE, std::wstring(40'000, L'가'));
        EXPECT_EQ(chart.RowCount(), 20'000);
        EXPECT_EQ(chart.RowCommands.size(), 200u);
        // A command comes before every hundredth row, at 0, 100 and so on up to 19,900, which
        // makes 200 keys.
        EXPECT_EQ(chart.RowCommands.rbegin()->first, 19'900);

        ChartData badLine;
        EXPECT_FALSE(load(text + "0000\r\n", badLine, why));
        EXPECT_EQ(why, "line 20203: not a step row or row command");
        ChartData badByte;
        EXPECT_FALSE(load(text + "#TITLE:\xFF\xFF;\r\n0000000000000\r\n", badByte, why));
        // The position is counted from the start of the whole text, not of a piece: everything
        // before the added line, then the 7 bytes of its tag.
        EXPECT_EQ(why, "byte " + std::to_string(text.size() + 7) +
                           " is not code page 949 text (nor is it UTF-8)");
        EXPECT_TRUE(badByte.StepRows.empty());
    }
    std::filesystem::remove(path);
}

// Any matching that recursed once for each line or character would run out of stack at a million
// rows.
TEST(Reader, ManyRowsDoNotExhaustTheStack) {
    std::string text = "#TITLE:long;\n#STEP:\n";
    for (int i = 0; i < 1'000'000; ++i)
        text += (i % 7 == 0) ? "|T4|\n1000000000000\n" : "0000000000000\n";
    ChartData chart;
    ASSERT_TRUE(chart.LoadChartBytes(text));
    EXPECT_EQ(chart.RowCount(), 1'000'000);
    // Commands come before rows 0, 7, 14 and so on up to 999,999, which is 142,857 times 7. With
    // row 0 that makes 142,858.
    EXPECT_EQ(chart.RowCommands.size(), 142'858u);
}

}  // namespace
}  // namespace stepwright
