#include "core/row_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_pattern.h"

namespace stepwright {
namespace {

TEST(Layout, ColumnEndsAreTheMeasuresBelowTheHeight) {
    const std::pair<uint32_t, uint32_t> speedAndLength[] = {{1, 576}, {2, 512}, {3, 576},
                                                            {4, 512}, {5, 320}, {8, 512}};
    for (auto [speed, length] : speedAndLength) {
        std::set<uint32_t> ends;
        RowLayout layout;
        ASSERT_TRUE(BuildRowLayout(MakeChart(4, 3), {speed, false, 600}, ends, layout)) << speed;
        EXPECT_EQ(*ends.rbegin(), length) << speed;
        EXPECT_EQ(ends.size(), length / (64 * speed)) << speed;
        EXPECT_EQ(*ends.begin(), 64 * speed) << speed;
        EXPECT_EQ(layout.size(), 3u);
    }
}

TEST(Layout, RefusesHeightsWithoutAMeasureAndSpeedsBelowOne) {
    struct Case {
        uint32_t speed;
        uint32_t height;
        bool accepted;
    };
    const Case cases[] = {
        {1, 64, false},
        {1, 65, true},
        {8, 512, false},
        {8, 513, true},
        {0, 600, false},
        // 64-bit measures: these neither wrap to 0 nor loop.
        {1u << 26, UINT32_MAX, false},
        {UINT32_MAX, UINT32_MAX, false},
        {1u << 25, UINT32_MAX, true},
    };
    for (const Case& c : cases) {
        std::set<uint32_t> ends;
        RowLayout layout;
        EXPECT_EQ(BuildRowLayout(MakeChart(4, 5), {c.speed, false, c.height}, ends, layout),
                  c.accepted)
            << c.speed << " " << c.height;
        EXPECT_EQ(ends.empty(), !c.accepted);
        EXPECT_EQ(layout.size(), c.accepted ? 5u : 0u);
    }
}

// The height the view names when a window is too short for a measure.
TEST(Layout, MinimumLayoutHeightIsTheFirstHeightThatHoldsAMeasure) {
    for (uint32_t speed : {1u, 2u, 3u, 4u, 5u, 8u}) {
        const uint32_t height = MinimumLayoutHeight(speed);
        std::set<uint32_t> ends;
        RowLayout layout;
        EXPECT_TRUE(BuildRowLayout(MakeChart(4, 5), {speed, false, height}, ends, layout)) << speed;
        EXPECT_FALSE(BuildRowLayout(MakeChart(4, 5), {speed, false, height - 1}, ends, layout))
            << speed;
    }
    EXPECT_EQ(MinimumLayoutHeight(8), 513u);
}

TEST(Layout, RowPositions) {
    struct Case {
        const char* name;
        ChartData chart;
        LayoutOptions options;
        std::vector<std::pair<size_t, RowPosition>> expected;
    };
    const Case cases[] = {
        {"tick 4",
         MakeChart(4, 300),
         {1, false, 600},
         {{0, {0, 0}}, {1, {0, 4}}, {143, {0, 572}}, {144, {96, 0}}, {288, {192, 0}}}},
        {"tick 4 doubles", MakeChart(4, 300), {1, true, 600}, {{143, {0, 572}}, {144, {176, 0}}}},
        {"speed 2", MakeChart(4, 100), {2, false, 600}, {{63, {0, 504}}, {64, {96, 0}}}},
        // 24 x 16/6 falls a fraction short of 64: row 24 stays in the column.
        {"tick 6",
         MakeChart(6, 30),
         {1, false, 70},
         {{22, {0, 58}}, {23, {0, 61}}, {24, {0, 63}}, {25, {96, 2}}}},
        {"tick 3", MakeChart(3, 20), {1, false, 70}, {{11, {0, 58}}, {12, {96, 0}}}},
        {"tick command",
         MakeChart(4, 20, {{10, {L"|T8|"}}}),
         {1, false, 600},
         {{9, {0, 36}}, {10, {0, 40}}, {11, {0, 42}}, {12, {0, 44}}}},
        {"hash tick command",
         MakeChart(4, 20, {{10, {L"#TICKCOUNT:8;"}}}),
         {1, false, 600},
         {{10, {0, 40}}, {11, {0, 42}}}},
        {"blank before the bar",
         MakeChart(4, 20, {{10, {L" |T8|"}}}),
         {1, false, 600},
         {{11, {0, 44}}}},
        {"last tick line wins",
         MakeChart(4, 20, {{10, {L"|T8|", L"|T2|", L"|D5|"}}}),
         {1, false, 600},
         {{11, {0, 48}}}},
        // M5: a zero or negative tick spaces rows as tick 1 does.
        {"tick command 0",
         MakeChart(4, 20, {{10, {L"|T8|", L"|T0|"}}}),
         {1, false, 600},
         {{11, {0, 56}}, {12, {0, 72}}}},
        {"header tick 0",
         MakeChart(0, 60),
         {1, false, 600},
         {{1, {0, 16}}, {35, {0, 560}}, {36, {96, 0}}}},
        {"header tick -3", MakeChart(-3, 60), {1, false, 600}, {{1, {0, 16}}, {36, {96, 0}}}},
        // 72 measures: nine to a column.
        {"height 590",
         MakeChart(4, 1152),
         {1, false, 590},
         {{143, {0, 572}}, {144, {96, 0}}, {1008, {672, 0}}, {1151, {672, 572}}}},
    };
    for (const Case& c : cases) {
        std::set<uint32_t> ends;
        RowLayout layout;
        ASSERT_TRUE(BuildRowLayout(c.chart, c.options, ends, layout)) << c.name;
        ASSERT_EQ(layout.size(), c.chart.StepRows.size()) << c.name;
        for (const auto& [row, position] : c.expected) {
            EXPECT_EQ(layout[row].x, position.x) << c.name << " row " << row;
            EXPECT_EQ(layout[row].y, position.y) << c.name << " row " << row;
        }
    }
}

TEST(Layout, ChartWithoutRows) {
    // M9
    std::set<uint32_t> ends;
    RowLayout layout;
    EXPECT_TRUE(BuildRowLayout(MakeChart(4, 0, {{0, {L"|T8|"}}}), {1, false, 600}, ends, layout));
    EXPECT_TRUE(layout.empty());
    EXPECT_EQ(ends.size(), 9u);
    EXPECT_EQ(GetContentWidth(MakeChart(4, 0), {1, false, 600}), 16 + 96);
    EXPECT_EQ(GetContentWidth(MakeChart(4, 0), {1, true, 600}), 16 + 176);
    EXPECT_EQ(BeatLineCount(MakeChart(4, 0)), 0u);
}

TEST(Layout, ContentWidth) {
    struct Case {
        const char* name;
        ChartData chart;
        LayoutOptions options;
        int width;
    };
    const Case cases[] = {
        // 72 measures: nine to a column at 600, but only eight counted at 590.
        {"height 600", MakeChart(4, 1152), {1, false, 600}, 16 + 8 * 96},
        {"height 590", MakeChart(4, 1152), {1, false, 590}, 16 + 9 * 96},
        {"height 590 doubles", MakeChart(4, 1152), {1, true, 590}, 16 + 9 * 176},
        {"one measure more", MakeChart(4, 1153), {1, false, 600}, 16 + 9 * 96},
        // Below one measure the walk never starts a new column.
        {"height below a measure", MakeChart(4, 1000), {1, false, 50}, 16 + 96},
        {"height of one measure, one measure", MakeChart(4, 16), {1, false, 64}, 16 + 96},
        {"height of one measure, two measures", MakeChart(4, 32), {1, false, 64}, 16 + 2 * 96},
        {"speed 2", MakeChart(4, 1152), {2, false, 600}, 16 + 18 * 96},
        {"tick command", MakeChart(4, 1152, {{576, {L"|T8|"}}}), {1, false, 600}, 16 + 6 * 96},
        // M5: tick 0 counts as 1; a refused speed is drawn as an empty chart.
        {"header tick 0", MakeChart(0, 320), {1, false, 600}, 16 + 9 * 96},
        {"speed 0", MakeChart(4, 1152), {0, false, 600}, 16 + 96},
        // One measure to a column; nothing wraps.
        {"huge speed", MakeChart(4, 1152), {1u << 25, false, UINT32_MAX}, 16 + 72 * 96},
    };
    for (const Case& c : cases) EXPECT_EQ(GetContentWidth(c.chart, c.options), c.width) << c.name;
}

TEST(Layout, BeatLineCountIsTheExactBeatTotalRoundedUp) {
    struct Case {
        const char* name;
        ChartData chart;
        uint64_t lines;
    };
    const Case cases[] = {
        {"tick 4", MakeChart(4, 16), 4},
        {"tick 4, one row more", MakeChart(4, 17), 5},
        {"tick 3", MakeChart(3, 4), 2},
        {"thirds and sixths make one", MakeChart(3, 4, {{2, {L"|T6|"}}}), 1},
        {"tick command 0 counts as 1", MakeChart(4, 4, {{2, {L"|T0|"}}}), 3},
        {"header tick -2", MakeChart(-2, 3), 3},
    };
    for (const Case& c : cases) EXPECT_EQ(BeatLineCount(c.chart), c.lines) << c.name;
}

// The drawing compares with the beat total as a double: where the fraction
// fits in 64 bits, a total a hair above six (78496567990020181 over
// 13082761331670030) is six, and six lines are drawn.
TEST(Layout, BeatLineCountRoundsTheFractionAsADouble) {
    const std::pair<int32_t, int> rowsPerTick[] = {{2, 1},  {3, 2},   {5, 1},   {7, 3},   {11, 5},
                                                   {13, 1}, {17, 5},  {19, 18}, {23, 11}, {29, 18},
                                                   {31, 7}, {37, 15}, {41, 24}, {43, 5}};
    ChartData chart = MakeChart(2, 0);
    for (auto [tick, rows] : rowsPerTick) {
        chart.RowCommands[chart.RowCount()] = {L"|T" + std::to_wstring(tick) + L"|"};
        chart.StepRows.resize(chart.StepRows.size() + static_cast<size_t>(rows));
    }
    EXPECT_EQ(BeatLineCount(chart), 6u);
}

TEST(Layout, BeatLineCountWithManyDistinctTickCounts) {
    // M8: p rows at tick p for thirty primes p: exactly thirty beats, though
    // the product of the tick counts far exceeds 128 bits.
    ChartData chart = MakeChart(4, 0);
    int prime = 100, primes = 0;
    while (primes < 30) {
        ++prime;
        bool isPrime = true;
        for (int d = 2; d * d <= prime; ++d) isPrime = isPrime && prime % d != 0;
        if (!isPrime) continue;
        chart.RowCommands[chart.RowCount()] = {L"|T" + std::to_wstring(prime) + L"|"};
        chart.StepRows.resize(chart.StepRows.size() + static_cast<size_t>(prime),
                              std::wstring(kEmptyStepRow));
        ++primes;
    }
    EXPECT_EQ(BeatLineCount(chart), 30u);
    chart.StepRows.emplace_back(kEmptyStepRow);
    EXPECT_EQ(BeatLineCount(chart), 31u);
}

// Rows closer than a tile get tiles no taller than their gap, so that no tile
// covers the next row's; rows a tile or more apart keep whole tiles.
TEST(Layout, FittedTilesNeverReachTheNextRowOfTheirColumn) {
    struct Case {
        const char* name;
        ChartData chart;
        uint32_t speed;
        uint8_t firstSize;  // the size of row 0's tiles
    };
    const std::vector<Case> cases = {
        {"tick 4, speed 1", MakeChart(4, 300), 1, 4},
        {"tick 4, speed 2", MakeChart(4, 300), 2, 8},
        {"tick 4, speed 4", MakeChart(4, 300), 4, 16},
        {"tick 4, speed 8", MakeChart(4, 300), 8, 16},
        {"tick 6, speed 1", MakeChart(6, 300), 1, 2},
        {"tick 3, speed 2", MakeChart(3, 300), 2, 10},
        {"tick 2, speed 1", MakeChart(2, 300), 1, 8},
        {"tick 1, speed 1", MakeChart(1, 40), 1, 16},
        {"tick 64, speed 1", MakeChart(64, 300), 1, 1},
        {"tick 4 then 16 from row 10", MakeChart(4, 300, {{10, {L"|T16|"}}}), 1, 4},
        {"tick 0 counts as 1", MakeChart(0, 40), 2, 16},
    };
    for (const Case& c : cases) {
        std::set<uint32_t> ends;
        RowLayout layout;
        ASSERT_TRUE(BuildRowLayout(c.chart, {c.speed, false, 600}, ends, layout)) << c.name;
        const std::vector<uint8_t> sizes = FittedTileSizes(c.chart, layout, c.speed);
        ASSERT_EQ(sizes.size(), layout.size()) << c.name;
        EXPECT_EQ(sizes[0], c.firstSize) << c.name;
        for (size_t row = 0; row < sizes.size(); ++row) {
            EXPECT_GE(sizes[row], 1) << c.name << " row " << row;
            EXPECT_LE(sizes[row], kTileSize) << c.name << " row " << row;
            if (row + 1 < layout.size() && layout[row + 1].x == layout[row].x &&
                layout[row + 1].y > layout[row].y) {
                EXPECT_LE(layout[row].y + sizes[row], layout[row + 1].y)
                    << c.name << " row " << row;
            }
        }
    }
    // After the tick change the rows are a pixel apart: one-pixel tiles.
    const ChartData changed = MakeChart(4, 300, {{10, {L"|T16|"}}});
    std::set<uint32_t> ends;
    RowLayout layout;
    ASSERT_TRUE(BuildRowLayout(changed, {1, false, 600}, ends, layout));
    const std::vector<uint8_t> sizes = FittedTileSizes(changed, layout, 1);
    EXPECT_EQ(sizes[9], 4);
    EXPECT_EQ(sizes[10], 1);
    EXPECT_EQ(sizes[200], 1);
}

}  // namespace
}  // namespace stepwright
