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

// Fitted, a note's tile never reaches the next note of its panel in its
// column, unless that is the same long note going on; a note with room
// below keeps a whole tile, however close the rows.
TEST(Layout, FittedNotesNeverCoverTheNextNoteOfTheirPanel) {
    struct Note {
        int row, panel;
        wchar_t code;
    };
    struct Case {
        const char* name;
        int tick;
        uint32_t speed;
        std::vector<Note> notes;
        std::vector<std::pair<Note, int>> expected;  // a note and its size
    };
    const std::vector<Case> cases = {
        {"taps two pixels apart",
         8,
         1,
         {{0, 0, L'1'}, {1, 0, L'1'}, {0, 1, L'1'}},
         {{{0, 0}, 2}, {{1, 0}, 16}, {{0, 1}, 16}}},
        {"taps a half tile apart", 4, 2, {{0, 2, L'1'}, {1, 2, L'1'}}, {{{0, 2}, 8}, {{1, 2}, 16}}},
        {"taps a tile apart", 4, 2, {{0, 2, L'1'}, {2, 2, L'1'}}, {{{0, 2}, 16}}},
        {"a long note's pieces may overlap, not the tap after it",
         8,
         1,
         {{0, 3, L'4'}, {1, 3, L'4'}, {2, 3, L'4'}, {3, 3, L'1'}},
         {{{0, 3}, 16}, {{1, 3}, 16}, {{2, 3}, 2}, {{3, 3}, 16}}},
        {"rows sharing a pixel", 64, 1, {{0, 4, L'1'}, {1, 4, L'1'}}, {{{0, 4}, 1}}},
        {"the second pad", 8, 1, {{5, 9, L'1'}, {6, 9, L'1'}}, {{{5, 9}, 2}}},
        // 32 rows a column at tick 8, speed 1 and height 70: row 31 ends
        // the first column, row 32 opens the next.
        {"the next note in the next column", 8, 1, {{31, 0, L'1'}, {32, 0, L'1'}}, {{{31, 0}, 16}}},
    };
    for (const Case& c : cases) {
        ChartData chart = MakeChart(c.tick, 80);
        for (const Note& note : c.notes) {
            std::wstring row = chart.StepRows[static_cast<size_t>(note.row)].str();
            row[static_cast<size_t>(note.panel)] = note.code;
            chart.StepRows[static_cast<size_t>(note.row)] = StepRow(row);
        }
        std::set<uint32_t> ends;
        RowLayout layout;
        ASSERT_TRUE(BuildRowLayout(chart, {c.speed, true, 70 * c.speed}, ends, layout)) << c.name;
        const std::vector<uint8_t> sizes = FittedNoteSizes(chart, layout);
        ASSERT_EQ(sizes.size(), layout.size() * kPanelCount) << c.name;
        for (const auto& [note, size] : c.expected)
            EXPECT_EQ(sizes[static_cast<size_t>(note.row * kPanelCount + note.panel)], size)
                << c.name << ": row " << note.row << " panel " << note.panel;
    }
}

// A band marks its own row: down to the next row of its column, at most a
// tile; a column's last row keeps a whole tile.
TEST(Layout, RowBandsReachTheNextRowOfTheirColumnAtMost) {
    struct Case {
        const char* name;
        int tick;
        uint32_t speed;
        size_t row;
        int height;
    };
    for (const Case& c : {Case{"tick 8, speed 1", 8, 1, 0, 2}, Case{"tick 4, speed 2", 4, 2, 3, 8},
                          Case{"tick 4, speed 4", 4, 4, 3, 16}, Case{"tick 1, speed 1", 1, 1, 0, 16},
                          Case{"tick 64, speed 1", 64, 1, 0, 1},
                          Case{"a column's last row", 8, 1, 31, 16}}) {
        const ChartData chart = MakeChart(c.tick, 80);
        std::set<uint32_t> ends;
        RowLayout layout;
        ASSERT_TRUE(BuildRowLayout(chart, {c.speed, false, 70 * c.speed}, ends, layout)) << c.name;
        EXPECT_EQ(RowBandHeight(layout, c.row), c.height) << c.name;
    }
}

}  // namespace
}  // namespace stepwright
