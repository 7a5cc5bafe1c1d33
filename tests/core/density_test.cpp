/*
 * Checks how a chart is cut into measures with an arrow count and a rate each, where tempo changes
 * and pauses are marked, and how the measures are spread over a strip of pixels. Update brings a
 * profile in step with a chart; its results are then compared with times worked out by hand or
 * with a profile built from nothing. A profile kept across edits is told of them through
 * InvalidateArrows or Invalidate before the next Update; cutting rows off the end is the one edit
 * tested without such a call. The strip tests start from a profile already updated.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/stats/density_profile.h"
#include "core/stats/density_strip.h"
#include "stats_charts.h"

namespace stepwright {
namespace {

using Kind = TimingMarker::Kind;

// 120 BPM, tick 4: 125 ms a row until the tempo doubles at row 16; a 500 ms
// delay at row 20 and a delay of two rows (125 ms) at row 36.
ChartData TempoAndDelayChart() {
    std::vector<std::wstring> rows;
    AddRows(rows, 16);
    rows[0] = L"1010000000";  // a jump: two arrows
    rows[4] = L"0001000000";
    AddRows(rows, 16, 2);
    AddRows(rows, 4, 2, L'4');  // one long note: one arrow at its head
    // The counts above place this note: 16 + 16 + 4 rows come before it, so it stands at row 36,
    // the row of the second delay.
    AddRows(rows, 1, 0);
    AddRows(rows, 3);
    return StatsChart(rows, {{16, {L"|B240|"}}, {20, {L"|D500|"}}, {36, {L"|E2|"}}});
}

TEST(Density, MeasuresTimesAndMarkersOfTempoAndDelays) {
    const ChartData chart = TempoAndDelayChart();
    DensityProfile profile;
    profile.Update(chart);
    // The second measure lasts 16 rows of 62.5 ms plus the 500 ms delay, so it has 16 arrows in
    // 1.5 s. The third ends with the chart after 8 rows: 8 x 62.5 + 125 = 625 ms, with one arrow
    // for the whole long note and one for row 36.
    const std::vector<DensityBin> expected = {
        {0, 0, 15, 0, 2000, 3, 1.5},
        {1, 16, 31, 2000, 3500, 16, 16 / 1.5},
        {2, 32, 39, 3500, 4125, 2, 2 / 0.625},
    };
    EXPECT_EQ(profile.Bins(), expected);
    // A pause is marked at the time its row is reached, before the delay is added: row 20 at 2000
    // + 4 x 62.5 = 2250, row 36 at 3500 + 4 x 62.5 = 3750.
    const std::vector<TimingMarker> markers = {
        {Kind::Tempo, 16, 2000, 240.0, 0.0},
        {Kind::Pause, 20, 2250, 0.0, 500.0},
        {Kind::Pause, 36, 3750, 0.0, 125.0},
    };
    EXPECT_EQ(profile.Markers(), markers);
    EXPECT_EQ(profile.HeardMs(21), 2812);  // 2250 + 500 + 62.5, floored
    EXPECT_EQ(profile.StartMs(), 0);
    EXPECT_EQ(profile.EndMs(), 4125);
}

TEST(Density, TickChangeInsideMeasureCutsByBeat) {
    // Rows 0-2 a quarter beat apart, then a third: beat 4 falls between
    // row 12 (3 5/6) and row 13 (4 1/6).
    std::vector<std::wstring> rows;
    AddRows(rows, 20, 1);
    DensityProfile profile;
    profile.Update(StatsChart(rows, {{2, {L"|T3|"}}}));
    ASSERT_GE(profile.Bins().size(), 2u);
    // Counting 16 rows a measure would end it at row 15; by beats, row 12 lies at 0.5 + 10/3 and
    // is the last one before beat 4.
    EXPECT_EQ(profile.Bins()[0].lastRow, 12);
    EXPECT_EQ(profile.Bins()[1].firstRow, 13);
    EXPECT_EQ(profile.Bins()[0].arrows, 13);
}

TEST(Density, DoublesCountsTheSecondPad) {
    const ChartData chart = StatsChart({L"1000010000", L"0000000001"});
    DensityProfile profile;
    profile.Update(chart);
    EXPECT_EQ(profile.Bins()[0].arrows, 1);
    // No Invalidate follows, so the next Update has to count again because of the setting alone.
    // The second pad adds panels 5 and 9: 1 arrow becomes 3.
    profile.SetDoubles(true);
    profile.Update(chart);
    EXPECT_EQ(profile.Bins()[0].arrows, 3);
}

// A long chart (past the position table's checkpoints) with commands.
ChartData LongChart() {
    std::vector<std::wstring> rows;
    for (int r = 0; r < 3000; ++r) {
        std::wstring row(10, L'0');
        if (r % 3 == 0) row[static_cast<size_t>(r % 5)] = L'1';
        // Six-row long notes start at every fiftieth row. They lie on the second pad, apart from
        // the single notes, which keep to panels 0 to 4.
        if (r % 50 < 6) row[7] = L'4';
        rows.push_back(row);
    }
    return StatsChart(rows, {{100, {L"|B180|"}},
                             {700, {L"|T8|"}},
                             {1500, {L"|D250|"}},
                             {2100, {L"#DELAYBEAT:3;"}},
                             {2600, {L"|T4|", L"|B95.5|"}}});
}

// The edits run in order on one chart, so each row number refers to the chart the earlier edits
// left: once rows 690 to 710 are deleted, the delay first put at row 1500 stands at 1479.
struct Edit {
    const char* name;
    // Changes the chart and tells the profile what changed.
    std::function<void(ChartData&, DensityProfile&)> apply;
};

// Anchor and cursor on the same row flip that panel between empty and note. Row times stay as they
// are, so InvalidateArrows is enough; edits that move rows or change the tempo call Invalidate
// instead.
void Toggle(ChartData& chart, DensityProfile& profile, int32_t row, int panel) {
    chart.TogglePanel(panel, row, static_cast<uint32_t>(row));
    profile.InvalidateArrows(row, row);
}

TEST(Density, IncrementalUpdateEqualsFullRebuild) {
    const std::vector<Edit> edits = {
        {"note near the end", [](auto& c, auto& p) { Toggle(c, p, 2990, 3); }},
        {"note near the start", [](auto& c, auto& p) { Toggle(c, p, 5, 4); }},
        {"long-note piece makes a head below",
         [](auto& c, auto& p) {
             c.StepRows[1210][7] = L'4';
             c.StepRows[1211][7] = L'4';
             p.InvalidateArrows(1210, 1211);
         }},
        {"piece removed inside a long note",
         [](auto& c, auto& p) {
             // The long note covers rows 1200 to 1205. Without row 1202 it falls in two and row
             // 1203 becomes a head, although it lies outside the range reported.
             c.StepRows[1202][7] = L'0';
             p.InvalidateArrows(1202, 1202);
         }},
        {"long note across a measure line",
         [](auto& c, auto& p) {
             const int32_t last = p.Bins()[90].lastRow;
             c.StepRows[static_cast<size_t>(last)][9] = L'4';
             c.StepRows[static_cast<size_t>(last) + 1][9] = L'4';
             p.InvalidateArrows(last, last + 1);
         }},
        {"its piece before the line removed: a head after it",
         [](auto& c, auto& p) {
             // Only the last row of this measure is reported, yet the arrow passes to the next
             // measure, whose first row is now the head.
             const int32_t last = p.Bins()[90].lastRow;
             c.StepRows[static_cast<size_t>(last)][9] = L'0';
             p.InvalidateArrows(last, last);
         }},
        {"rows inserted mid-chart",
         [](auto& c, auto& p) {
             c.InsertEmptyRows(1800, 7);
             p.Invalidate(1800);
         }},
        {"rows deleted across a command",
         [](auto& c, auto& p) {
             c.DeleteRows(690, 710);
             p.Invalidate(690);
         }},
        {"tempo set in the middle",
         [](auto& c, auto& p) {
             c.SetRowCommands(1333, L"|B200|");
             p.Invalidate(1333);
         }},
        {"rows appended",
         [](auto& c, auto& p) {
             c.AppendEmptyRows(30);
             p.Invalidate(c.RowCount() - 30);
         }},
        {"last rows deleted",
         [](auto& c, auto& p) {
             // The count is read again after the deletion, so Invalidate gets the row just past
             // the last one left.
             c.DeleteRows(c.RowCount() - 45, c.RowCount() - 1);
             p.Invalidate(c.RowCount());
         }},
        {"header tempo and start time",
         [](auto& c, auto& p) {
             c.Song.BPM = L"160";
             c.Song.STARTTIME = 35;
             p.Invalidate(0);
         }},
        {"row count changed without a word (rows cut at the end)",
         [](auto& c, auto&) { c.StepRows.resize(c.StepRows.size() - 5); }},
    };
    ChartData chart = LongChart();
    DensityProfile kept(true);
    kept.Update(chart);
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.apply(chart, kept);
        kept.Update(chart);
        DensityProfile fresh(true);
        fresh.Update(chart);
        ASSERT_EQ(kept.Bins(), fresh.Bins());
        ASSERT_EQ(kept.Markers(), fresh.Markers());
        ASSERT_EQ(kept.RowCount(), chart.RowCount());
        // The bound takes in the row after the last, so the time at which the chart ends is
        // compared too.
        for (int32_t row = 0; row <= chart.RowCount(); ++row)
            ASSERT_EQ(kept.HeardMs(row), fresh.HeardMs(row)) << "row " << row;
    }
}

TEST(Density, EmptyChartHasNoBins) {
    ChartData chart = StatsChart({L"1000000000"});
    DensityProfile profile;
    profile.Update(chart);
    EXPECT_EQ(profile.Bins().size(), 1u);
    chart.StepRows.clear();
    profile.Invalidate(0);
    profile.Update(chart);
    EXPECT_TRUE(profile.Bins().empty());
    EXPECT_EQ(profile.RowCount(), 0);
    EXPECT_EQ(ResampleDensity(profile.Bins(), StripOfProfile(profile, 10)),
              std::vector<double>(10, 0.0));
}

// 60 quiet measures (one arrow each) and one dense measure (16 arrows), the
// 41st, at 120 BPM: every measure two seconds.
TEST(DensityStrip, OneMeasurePeakSurvivesEveryWidth) {
    std::vector<std::wstring> rows;
    for (int measure = 0; measure < 60; ++measure) {
        AddRows(rows, 1, 0);
        // Panel -1 leaves the rows empty, so a quiet measure has one arrow in two seconds, 0.5 a
        // second.
        AddRows(rows, 15, measure == 40 ? 3 : -1);
    }
    DensityProfile profile;
    profile.Update(StatsChart(rows));
    ASSERT_EQ(profile.Bins().size(), 60u);
    const double peak = profile.Bins()[40].arrowsPerSecond;
    ASSERT_DOUBLE_EQ(peak, 8.0);
    // At width 2 the second pixel spans 30 measures with 45 arrows in 60 s, on average 0.75 a
    // second, but 8.0 is expected: a pixel shows the highest rate it touches. Widths above 60 give
    // a measure more than one pixel's width.
    for (int width : {1, 2, 3, 7, 59, 60, 61, 97, 120, 1000, 4099}) {
        SCOPED_TRACE(width);
        const StripScale scale = StripOfProfile(profile, width);
        const std::vector<double> pixels = ResampleDensity(profile.Bins(), scale);
        ASSERT_EQ(pixels.size(), static_cast<size_t>(width));
        EXPECT_EQ(pixels[static_cast<size_t>(scale.PixelOfTime(profile.Bins()[40].startMs))], peak);
        EXPECT_EQ(*std::max_element(pixels.begin(), pixels.end()), peak);
        // Pixels far from the peak keep the quiet measures' rate.
        EXPECT_EQ(pixels.front(), width == 1 ? peak : 0.5);
    }
}

TEST(DensityStrip, RowsAndPixelsMapBothWays) {
    const ChartData chart = TempoAndDelayChart();
    DensityProfile profile;
    profile.Update(chart);
    const StripScale scale = StripOfProfile(profile, 4125);  // a millisecond a pixel
    for (int32_t row : {0, 5, 16, 20, 21, 33, 39}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(PixelOfRow(profile, scale, row), profile.HeardMs(row));
        // The half goes to the middle of the pixel. Row 21 begins at 2812.5 ms but has pixel 2812,
        // whose left edge still lies before the row.
        EXPECT_EQ(RowAtStripX(profile, scale, PixelOfRow(profile, scale, row) + 0.5), row);
    }
    // The delay after row 20 belongs to row 20; beyond the strip's ends, the end rows.
    EXPECT_EQ(RowAtStripX(profile, scale, 2700), 20);
    EXPECT_EQ(RowAtStripX(profile, scale, -50), 0);
    EXPECT_EQ(RowAtStripX(profile, scale, 9999), 39);
    const StripScale narrow = StripOfProfile(profile, 33);  // 125 ms a pixel
    EXPECT_EQ(narrow.PixelOfTime(0), 0);
    EXPECT_EQ(narrow.PixelOfTime(124), 0);
    EXPECT_EQ(narrow.PixelOfTime(125), 1);
    // The end time divides to 33, one past the last pixel, and is held to 32.
    EXPECT_EQ(narrow.PixelOfTime(4125), 32);
    EXPECT_DOUBLE_EQ(narrow.XOfTime(2000), 16.0);
    EXPECT_EQ(narrow.TimeAtX(16.0), 2000);
}

}  // namespace
}  // namespace stepwright
