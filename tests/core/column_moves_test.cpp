/*
 * Checks the cursor moves between neighbouring columns of the chart view. Each case builds a chart
 * of empty rows, lays it out at a given height and asks NextColumnRow or PreviousColumnRow for the
 * target row. The moves read positions from the layout, so it has to be built from the same chart
 * that is passed with it.
 */
#include "core/column_moves.h"

#include <gtest/gtest.h>

#include "chart_pattern.h"

namespace stepwright {
namespace {

// The set of ends starts empty and the other settings are fixed, so cases differ only by tick, row
// count and height.
RowLayout Layout(const ChartData& chart, uint32_t height) {
    std::set<uint32_t> ends;
    RowLayout layout;
    BuildRowLayout(chart, {1, false, height}, ends, layout);
    return layout;
}

enum class Move { Previous, Next };

struct Case {
    const char* name;
    int32_t tick;
    int rows;
    Move move;
    uint32_t from;
    uint32_t expected;
};

// Rows are matched by height on screen, not by their index in the column: row 1 is second in its
// column, yet it moves to row 25, the first of the next. With no column on that side, the move
// goes to the chart's first or last row.
TEST(ColumnMoves, LandOnTheLevelRowOfTheNeighbouringColumn) {
    // Height 600, tick 4: 144 rows a column, 4 px apart.
    const Case cases[] = {
        {"next, level row", 4, 400, Move::Next, 2, 146},
        {"next from a column's first row", 4, 400, Move::Next, 0, 144},
        {"next from a column's last row", 4, 400, Move::Next, 143, 287},
        {"next, the last column too short", 4, 150, Move::Next, 10, 149},
        {"next from the last column", 4, 400, Move::Next, 300, 399},
        {"next on the last row", 4, 400, Move::Next, 399, 399},
        {"previous, level row", 4, 400, Move::Previous, 146, 2},
        {"previous from a column's first row", 4, 400, Move::Previous, 288, 144},
        {"previous from the first column", 4, 400, Move::Previous, 100, 0},
        {"previous on row 0", 4, 400, Move::Previous, 0, 0},
        // Tick 6, height 70: column 2 starts at y 2 (row 25) instead of 0.
        // Rows 1 and 2 are at y 2 and 5, rows 25 and 26 likewise.
        {"next, overshooting column", 6, 60, Move::Next, 1, 25},
        {"next from a later row", 6, 60, Move::Next, 2, 26},
        {"previous from an overshooting column", 6, 60, Move::Previous, 26, 2},
    };
    for (const Case& c : cases) {
        const ChartData chart = MakeChart(c.tick, c.rows);
        // The height follows from the tick: a new case with tick 6 gets 70, any other 600.
        const RowLayout layout = Layout(chart, c.tick == 6 ? 70 : 600);
        const uint32_t row = c.move == Move::Next ? NextColumnRow(chart, layout, c.from)
                                                  : PreviousColumnRow(chart, layout, c.from);
        EXPECT_EQ(row, c.expected) << c.name;
    }
}

TEST(ColumnMoves, StayWithoutPositions) {
    const ChartData chart = MakeChart(4, 10);
    const RowLayout none = Layout(chart, 64);
    EXPECT_EQ(NextColumnRow(chart, none, 3), 3u);
    EXPECT_EQ(PreviousColumnRow(chart, none, 3), 3u);
    // With no rows there is no last row to stop at, and an unsigned count minus one would wrap, so
    // row 0 must come back unchanged.
    const ChartData empty = MakeChart(4, 0);
    EXPECT_EQ(NextColumnRow(empty, Layout(empty, 600), 0), 0u);
    EXPECT_EQ(PreviousColumnRow(empty, Layout(empty, 600), 0), 0u);
}

}  // namespace
}  // namespace stepwright
