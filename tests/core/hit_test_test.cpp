#include "core/hit_test.h"

#include <gtest/gtest.h>

#include "chart_pattern.h"

namespace stepwright {
namespace {

RowLayout Layout(const ChartData& chart, const LayoutOptions& options) {
    std::set<uint32_t> ends;
    RowLayout layout;
    BuildRowLayout(chart, options, ends, layout);
    return layout;
}

struct Case {
    const char* name;
    int32_t tick;
    int rows;
    uint32_t height;
    int64_t drawingX;
    int64_t y;
    PointerAction action;
    uint32_t expected;
};

TEST(HitTest, RowUnderThePoint) {
    constexpr auto Press = PointerAction::Press;
    constexpr auto Drag = PointerAction::Drag;
    // Tick 4, height 600: rows 4 px apart, nine measures (144 rows) a column.
    const Case cases[] = {
        {"row 2 between y 8 and 12", 4, 200, 600, 40, 10, Press, 2},
        {"second column", 4, 200, 600, 136, 10, Press, 146},
        {"scrolled by one column", 4, 200, 600, 96 + 40, 10, Press, 146},
        {"on a row's top edge", 4, 200, 600, 40, 80, Press, 20},
        {"one pixel above it", 4, 200, 600, 40, 79, Press, 19},
        {"in the left margin", 4, 200, 600, 0, 10, Press, 2},
        {"drag finds the same row", 4, 200, 600, 40, 10, Drag, 2},
        {"last row of a column opening the next at y 0", 4, 200, 600, 40, 590, Press, 143},
        {"below the last row", 4, 200, 600, 136, 300, Press, 199},
        {"right of the last column", 4, 200, 600, 5000, 10, Press, 146},
        // Tick 6, height 70: rows 22..24 at y 58, 61, 63, row 25 at y 2 of column 2.
        {"above the column's last row", 6, 40, 70, 40, 62, Press, 23},
        {"on a column's last row when the next starts below y 0", 6, 40, 70, 40, 64, Press, 39},
        {"the same by drag", 6, 40, 70, 40, 64, Drag, 39},
        // Tick 3, height 70: row 12 opens column 2 at y 0, so row 11 is reachable.
        {"last row of the column, next at y 0", 3, 40, 70, 40, 69, Press, 11},
        // Tick 32: rows half a pixel apart, rows 0 and 1 both at y 0.
        {"tick 32 press at y 0", 32, 300, 600, 40, 0, Press, 1},
        {"tick 32 drag at y 0", 32, 300, 600, 40, 0, Drag, 0},
        {"tick 32 drag lower in the column", 32, 300, 600, 40, 300, Drag, 0},
        {"tick 32 press takes the second row of a pair", 32, 300, 600, 40, 100, Press, 201},
    };
    for (const Case& c : cases) {
        const ChartData chart = MakeChart(c.tick, c.rows);
        const RowLayout layout = Layout(chart, {1, false, c.height});
        EXPECT_EQ(RowAtPoint(chart, layout, c.drawingX, c.y, c.action), c.expected) << c.name;
    }
}

TEST(HitTest, NoRowWithoutPositions) {
    const ChartData rows = MakeChart(4, 10);
    EXPECT_EQ(RowAtPoint(rows, Layout(rows, {1, false, 64}), 40, 10, PointerAction::Press),
              std::nullopt)
        << "height without a measure";
    const ChartData empty = MakeChart(4, 0);
    EXPECT_EQ(RowAtPoint(empty, Layout(empty, {1, false, 600}), 40, 10, PointerAction::Drag),
              std::nullopt)
        << "chart without rows";
}

TEST(HitTest, DoublesColumnsAreWider) {
    const ChartData chart = MakeChart(4, 200);
    const RowLayout layout = Layout(chart, {1, true, 600});
    EXPECT_EQ(RowAtPoint(chart, layout, 136, 10, PointerAction::Press), 2u);
    EXPECT_EQ(RowAtPoint(chart, layout, 176 + 40, 10, PointerAction::Press), 146u);
}

}  // namespace
}  // namespace stepwright

namespace stepwright {
namespace {

// Rows 4 pixels apart at speed 1 and four rows a beat: the 16-pixel strips of
// rows 1 and 3 overlap, and row 3's lies on top.
TEST(HitTest, CommandRowUnderThePoint) {
    const ChartData chart = MakeChart(4, 6, {{1, {kTempo}}, {3, {kDelay}}, {9, {kTick}}});
    std::set<uint32_t> ends;
    RowLayout layout;
    ASSERT_TRUE(BuildRowLayout(chart, {1, false, 600}, ends, layout));
    const int width = ColumnWidth(false);
    struct Case {
        int64_t x, y;
        std::optional<int32_t> row;
    };
    const Case cases[] = {
        {0, 4, 1},    // row 1's check mark
        {50, 11, 1},  // row 1's band above row 3's
        {50, 12, 3},
        {95, 27, 3},
        {96, 15, std::nullopt},  // right of the column
        {-1, 15, std::nullopt},
        {10, 3, std::nullopt},
        {10, 28, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandRowAtPoint(chart, layout, width, c.x, c.y), c.row) << c.x << "," << c.y;
    // Entries past the last row have no band.
    EXPECT_EQ(CommandRowAtPoint(chart, layout, width, 10, 36), std::nullopt);
}

}  // namespace
}  // namespace stepwright
