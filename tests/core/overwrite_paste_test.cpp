// Pasting over rows: the clipboard's rows replace the rows from the cursor
// on, with their notes and commands, nothing after them moves, the chart
// grows only past its end, and applying what the splice returns undoes it.

#include <gtest/gtest.h>

#include <string>

#include "chart_pattern.h"
#include "core/edit_splices.h"
#include "core/row_splice.h"

namespace stepwright {
namespace {

struct Case {
    const char* name;
    std::wstring pattern;
    RowCommandMap commands;
    std::wstring text;
    int32_t pos;
    std::wstring expectedPattern;
    RowCommandMap expectedCommands;
    int32_t expectedNextRow;
};

TEST(OverwritePaste, ReplacesTheRowsFromTheCursorOn) {
    const Case cases[] = {
        {"inside the chart", L"ABCDEFGH", {}, PatternText(L"JJ"), 2, L"ABJJEFGH", {}, 4},
        {"long-note pieces over notes", L"AAAA", {}, PatternText(L"KK"), 1, L"AKKA", {}, 3},
        {"past the end", L"ABCD", {}, PatternText(L"EEE"), 2, L"ABEEE", {}, 5},
        {"at the end", L"AB", {}, PatternText(L"CC"), 2, L"ABCC", {}, 4},
        {"beyond the end", L"AB", {}, PatternText(L"CC"), 9, L"ABCC", {}, 4},
        {"into an empty chart", L"", {}, PatternText(L"AB"), 0, L"AB", {}, 2},
        {"the overwritten rows' commands go, the next row keeps its own",
         L"........",
         {{2, {kTempo}}, {3, {kTick}}, {4, {kDelay}}, {6, {kBeat}}},
         kTick + L"\r\n" + PatternText(L"AB"),
         2,
         L"..AB....",
         {{2, {kTick}}, {4, {kDelay}}, {6, {kBeat}}},
         4},
        {"commands after the last row stay after it",
         L"...",
         {{1, {kTempo}}, {3, {kBeat}}},
         PatternText(L"AA"),
         2,
         L"..AA",
         {{1, {kTempo}}, {4, {kBeat}}},
         4},
        {"the clipboard's closing commands join the next row's",
         L"....",
         {{2, {kBeat}}},
         PatternText(L"A") + kTempo + L"\r\n",
         1,
         L".A..",
         {{2, {kBeat, kTempo}}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChartData original = ChartFromPattern(c.pattern, c.commands);
        int32_t nextRow = -1;
        std::optional<RowSplice> splice = OverwriteRowsSplice(original, c.text, c.pos, &nextRow);
        ASSERT_TRUE(splice);
        EXPECT_EQ(nextRow, c.expectedNextRow);
        ChartData chart = original;
        const RowSplice undo = ApplyRowSplice(chart, *splice);
        EXPECT_EQ(PatternOf(chart), c.expectedPattern);
        EXPECT_EQ(chart.RowCommands, c.expectedCommands);
        ApplyRowSplice(chart, undo);
        EXPECT_EQ(chart, original);
    }
}

TEST(OverwritePaste, RefusesWhatInsertingRefuses) {
    const ChartData chart = ChartFromPattern(L"AB");
    EXPECT_FALSE(OverwriteRowsSplice(chart, L"not a row\r\n", 0));
    EXPECT_FALSE(OverwriteRowsSplice(chart, L"|B150\r\n" + PatternText(L"A"), 0));
}

// Only rows past the end count towards the limit: a chart at the limit can
// still be pasted over, but not grown.
TEST(OverwritePaste, GrowsPastTheLimitNever) {
    ChartData chart = MakeChart(4, static_cast<int>(kMaxRows));
    EXPECT_TRUE(OverwriteRowsSplice(chart, PatternText(L"AB"), 10));
    EXPECT_TRUE(OverwriteRowsSplice(chart, PatternText(L"AB"), static_cast<int32_t>(kMaxRows - 2)));
    EXPECT_FALSE(
        OverwriteRowsSplice(chart, PatternText(L"AB"), static_cast<int32_t>(kMaxRows - 1)));
}

}  // namespace
}  // namespace stepwright
