// Re-spacing a range of rows: the kept rows, the empty rows between them and
// the command keys around them; and the edits refused for the chart's size.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "chart_pattern.h"
#include "core/chart_data.h"

namespace stepwright {
namespace {

// Checks how ChartData re-spaces a range of rows and how edits behave at the row limit. Charts are
// built from short patterns with one character for each row, edited, and turned back into a
// pattern for comparison, with the command keys compared beside it. A key counts the rows before a
// command, so an edit that changes the number of rows must also move the keys behind it. Refused
// edits are compared with a copy taken beforehand, because they must leave the whole chart as it
// was.
struct RespaceCase {
    const char* name;
    std::wstring rows;
    RowCommandMap commands;
    int32_t first;
    // Inclusive: 0 to 7 in A...B...Z takes in eight rows and leaves Z, row 8, outside.
    int32_t last;
    // Decides which codes make a row count as a note row. In A-B the middle row is dropped when
    // this is false and kept when it is true.
    bool doubles;
    // Empty rows go only between kept rows, not before the first or after the last, so two kept
    // rows at interval 3 take up five rows.
    uint32_t interval;
    std::wstring expectedRows;
    RowCommandMap expectedCommands;
};

// With fewer than two note rows in the range there is no gap to set, so the range keeps its empty
// rows and its commands too.
TEST(RespaceRows, KeepsNoteRowsWithIntervalEmptyRowsBetween) {
    // Commands before rows of the range go, even the one before the first
    // kept row; commands after the range stay before the same rows.
    const RowCommandMap commands = {{0, {kTempo}}, {2, {kTick}}, {8, {kDelay}}, {9, {kBeat}}};
    // In the first case eight rows become three, so everything behind the range moves up by five:
    // key 8 becomes 3 and key 9 becomes 4. Key 8 belongs to the first row after the range and
    // therefore survives.
    const RespaceCase cases[] = {
        {"interval 1: eight rows become three",
         L"A...B...Z",
         commands,
         0,
         7,
         false,
         1,
         L"A.BZ",
         {{3, {kDelay}}, {4, {kBeat}}}},
        {"interval 3",
         L"A...B...Z",
         commands,
         0,
         7,
         false,
         3,
         L"A...BZ",
         {{5, {kDelay}}, {6, {kBeat}}}},
        {"interval 0 packs",
         L"A...B...Z",
         commands,
         0,
         7,
         true,
         0,
         L"ABZ",
         {{2, {kDelay}}, {3, {kBeat}}}},
        {"rows outside the range untouched",
         L"ZA..B..Y",
         {{0, {kTempo}}, {2, {kTick}}, {7, {kDelay}}},
         1,
         6,
         false,
         1,
         L"ZA.BY",
         {{0, {kTempo}}, {4, {kDelay}}}},
        {"three kept rows, growing",
         L"A.BC",
         {{3, {kTick}}, {4, {kBeat}}},
         0,
         3,
         false,
         2,
         L"A..B..C",
         {{7, {kBeat}}}},
        {"one note row: nothing changes",
         L"..A..",
         {{1, {kTick}}},
         0,
         4,
         false,
         1,
         L"..A..",
         {{1, {kTick}}}},
        {"no note row: nothing changes",
         L".....",
         {{1, {kTick}}},
         0,
         4,
         true,
         0,
         L".....",
         {{1, {kTick}}}},
        {"single mode: codes past the panels count as empty",
         L"A-B",
         {},
         0,
         2,
         false,
         1,
         L"A.B",
         {}},
        {"doubles mode: codes past the panels keep the row",
         L"A-B",
         {},
         0,
         2,
         true,
         1,
         L"A.-.B",
         {}},
        {"single mode still sees the second pad", L"A.H", {}, 0, 2, false, 0, L"AH", {}},
        {"range past the end is cut",
         L"A..B",
         {{4, {kTick}}},
         0,
         99,
         false,
         0,
         L"AB",
         {{2, {kTick}}}},
        {"negative first is cut",
         L"A..B.",
         {{5, {kTick}}},
         -7,
         3,
         true,
         1,
         L"A.B.",
         {{4, {kTick}}}},
        {"first after last: nothing changes", L"A..B", {}, 3, 0, false, 0, L"A..B", {}},
        {"chart without rows", L"", {{0, {kTick}}}, 0, 0, false, 1, L"", {{0, {kTick}}}},
    };
    for (const RespaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChartData chart = ChartFromPattern(c.rows, c.commands);
        // True means not refused. It is also the answer when nothing changes, as for an empty
        // chart or a first row after the last.
        EXPECT_TRUE(chart.RespaceRows(c.first, c.last, c.doubles, c.interval));
        EXPECT_EQ(PatternOf(chart), c.expectedRows);
        EXPECT_EQ(chart.RowCommands, c.expectedCommands);
    }
}

TEST(RespaceRows, RefusesAResultPastTheRowLimit) {
    struct Case {
        std::wstring rows;
        uint32_t interval;
    };
    const Case cases[] = {
        {L"A.B", UINT32_MAX},                          // two rows plus 2^32 - 1
        {L"A.B.C", 2'147'483'648u},                    // 2 x 2^31 empty rows: zero in 32 bits
        {L"AB", static_cast<uint32_t>(kMaxRows - 1)},  // one row too many
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.rows));
        ChartData chart = ChartFromPattern(c.rows, {{1, {kTick}}});
        const ChartData before = chart;
        EXPECT_FALSE(
            chart.RespaceRows(0, static_cast<int32_t>(c.rows.size()) - 1, false, c.interval));
        // Key 1 lies inside the range and would be dropped by a successful edit, so the comparison
        // also shows a refusal that came after the commands were touched.
        EXPECT_EQ(chart, before);
    }
}

TEST(RespaceRows, ReachesTheRowLimitExactly) {
    ChartData chart = ChartFromPattern(L"AB", {{2, {kTick}}});
    // Two note rows and kMaxRows - 2 empty ones make exactly kMaxRows, the largest result allowed.
    ASSERT_TRUE(chart.RespaceRows(0, 1, false, static_cast<uint32_t>(kMaxRows - 2)));
    ASSERT_EQ(chart.RowCount(), kMaxRows);
    EXPECT_EQ(chart.StepRows.front(), PatternRow(L'A'));
    EXPECT_EQ(chart.StepRows.back(), PatternRow(L'B'));
    EXPECT_EQ(chart.StepRows[kMaxRows / 2], kEmptyStepRow);
    // The command stood behind both rows at key 2 and moves by the kMaxRows - 2 rows added, which
    // puts it behind the last row again.
    EXPECT_EQ(chart.RowCommands, (RowCommandMap{{static_cast<int32_t>(kMaxRows), {kTick}}}));
}

TEST(RowLimit, PasteStopsAtItInsertAndAppendDoNot) {
    ChartData chart = ChartFromPattern(L"A", {{1, {kTick}}});
    chart.AppendEmptyRows(kMaxRows - 1);
    ASSERT_EQ(chart.RowCount(), kMaxRows);
    // Appending moves no keys: the command that stood behind the only row now stands before the
    // first appended one.
    EXPECT_EQ(chart.RowCommands, (RowCommandMap{{1, {kTick}}}));

    // An empty optional means that the paste was refused, as distinct from 0, which is an accepted
    // paste that added no rows.
    EXPECT_EQ(chart.PasteRows(PatternText(L"B"), 0), std::nullopt);
    EXPECT_EQ(chart.RowCount(), kMaxRows);
    EXPECT_EQ(chart.StepRows.front(), PatternRow(L'A'));
    // Commands alone add no row.
    EXPECT_EQ(chart.PasteRows(kTempo + L"\r\n", 0), 0);
    EXPECT_EQ(chart.RowCommands, (RowCommandMap{{0, {kTempo}}, {1, {kTick}}}));

    // Inserting and appending take a count of rows the chart already spans.
    chart.AppendEmptyRows(1);
    // Adds one row at the top, so A moves to row 1 and the keys 0 and 1 become 1 and 2. With the
    // row appended above, that makes kMaxRows + 2.
    chart.InsertEmptyRows(0, 0);
    EXPECT_EQ(chart.RowCount(), kMaxRows + 2);
    EXPECT_EQ(chart.StepRows[1], PatternRow(L'A'));
    EXPECT_EQ(chart.RowCommands, (RowCommandMap{{1, {kTempo}}, {2, {kTick}}}));
}

// A chart read from a file may already be longer; re-spacing it into fewer
// rows is no growth.
TEST(RowLimit, RespacingALongerChartIntoFewerRows) {
    ChartData chart = ChartFromPattern(L"A........B");
    chart.AppendEmptyRows(kMaxRows);
    // The range is the ten rows of the pattern, which shrink to two. The chart goes from kMaxRows
    // + 10 rows to kMaxRows + 2, still over the limit but accepted.
    ASSERT_TRUE(chart.RespaceRows(0, 9, false, 0));
    EXPECT_EQ(chart.RowCount(), kMaxRows + 2);
    EXPECT_FALSE(chart.RespaceRows(0, 1, false, 1));  // growth past the limit
    EXPECT_EQ(chart.RowCount(), kMaxRows + 2);
}

TEST(RowLimit, AbsurdCountsChangeNothing) {
    ChartData chart = ChartFromPattern(L"AB", {{1, {kTick}}});
    const ChartData before = chart;
    // Adding the two existing rows to this count would overflow 64 bits, so a size check must not
    // depend on that sum.
    chart.AppendEmptyRows(INT64_MAX);
    chart.InsertEmptyRows(1, INT64_MAX);
    chart.InsertEmptyRows(1, kMaxIndexableRows);
    EXPECT_EQ(chart, before);
}

}  // namespace
}  // namespace stepwright
