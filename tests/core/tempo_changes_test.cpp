// Tempo changes written as row commands: each on the row heard nearest its
// time, by the timing the earlier changes leave; a tempo command already on
// the row is replaced; undoing the splices gives the chart back exactly.

#include <gtest/gtest.h>

#include "chart_pattern.h"
#include "core/tempo_changes.h"

namespace stepwright {
namespace {

// 120 BPM at four ticks a beat: a row every 125 ms, row 0 heard at 1,000 ms.
// Row 5 already changes the tempo twice around a delay.
ChartData TwentyRows() {
    ChartData chart = MakeChart(4, 20, {{5, {L"|B200|", L"|D30|", L"#BPM:90;"}}});
    chart.Song.BPM = L"120";
    chart.Song.STARTTIME = 100;
    return chart;
}

TEST(TempoChanges, EachChangeOnTheNearestRowByTheTimingBeforeIt) {
    const ChartData chart = TwentyRows();
    // 1,590 ms lies between row 4 (1,500) and row 5 (1,625), nearer row 5.
    // With 240 BPM from row 5 and its delay, row 10 is heard at 1,967 and row
    // 11 at 2,030: 2,010 ms is row 11's (row 7's by the chart's old timing). At 60
    // BPM from there the last row is heard at 4,030 ms, before 5,000.
    const TempoChangeSplices placed =
        PlaceTempoChanges(chart, {{1590, 240}, {2010, 60}, {5000, 150.5}});
    EXPECT_EQ(placed.rows, (std::vector<int32_t>{5, 11, -1}));
    ASSERT_EQ(placed.splices.size(), 2u);

    ChartData changed = chart;
    std::vector<RowSplice> undo;
    for (const RowSplice& splice : placed.splices) undo.push_back(ApplyRowSplice(changed, splice));
    // Replaced in the place of the first tempo line, the other lines kept.
    EXPECT_EQ(changed.RowCommands.at(5), (std::vector<std::wstring>{L"|B240|", L"|D30|"}));
    EXPECT_EQ(changed.RowCommands.at(11), (std::vector<std::wstring>{L"|B60|"}));
    EXPECT_EQ(changed.RowCommands.size(), 2u);
    EXPECT_EQ(changed.StepRows, chart.StepRows);
    changed.BuildRowTimes();
    EXPECT_EQ(changed.TimeOfRow(5 + 1), 1625);
    EXPECT_EQ(changed.TimeOfRow(11 + 1), 2030);

    for (auto splice = undo.rbegin(); splice != undo.rend(); ++splice)
        ApplyRowSplice(changed, std::move(*splice));
    changed.TimingMap.clear();
    changed.RowTimes.clear();
    EXPECT_EQ(changed, chart);
}

TEST(TempoChanges, CommandTextHasAtMostTwoDecimals) {
    EXPECT_EQ(TempoCommandText(180), L"|B180|");
    EXPECT_EQ(TempoCommandText(179.996), L"|B180|");
    EXPECT_EQ(TempoCommandText(150.25), L"|B150.25|");
    EXPECT_EQ(TempoCommandText(172.5), L"|B172.5|");
}

}  // namespace
}  // namespace stepwright
