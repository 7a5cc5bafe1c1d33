#include <gtest/gtest.h>

#include <cmath>

#include "chart_pattern.h"
#include "core/assist_ticks.h"
#include "core/play/play_notes.h"
#include "core/play/play_timeline.h"

namespace stepwright {
namespace {

// 120 BPM, four rows a beat, starting at 1000 ms: 125 ms a row. Row 4
// doubles the tempo (62.5 ms a row), row 6 pauses 500 ms after it sounds,
// row 8 goes to two rows a beat (125 ms a row again, half a beat each).
ChartData TempoDelayChart() {
    ChartData chart =
        ChartFromPattern(L"A.B.K.KKC..A", {{4, {L"|B240|"}}, {6, {L"|D500|"}}, {8, {L"|T2|"}}});
    chart.Song.BPM = L"120";
    chart.Song.TICKCOUNT = 4;
    chart.Song.STARTTIME = 100;
    return chart;
}

// Notes sound when the assist tick plays them, as playback built the times.
TEST(PlayTimeline, RowsSoundWhenPlaybackReachesThem) {
    ChartData chart = TempoDelayChart();
    chart.BuildRowTimes();
    const PlayTimeline timeline(chart);
    for (int32_t row = 0; row < chart.RowCount(); ++row)
        EXPECT_EQ(timeline.TimeOfRow(row), *RowSoundTime(chart, row)) << "row " << row;
    std::vector<double> noteTimes;
    for (const PlayNote& note : CollectPlayNotes(chart, timeline, false))
        if (noteTimes.empty() || noteTimes.back() != note.startMs)
            noteTimes.push_back(note.startMs);
    EXPECT_EQ(noteTimes, AssistTickTimes(chart));
}

TEST(PlayTimeline, PositionMovesWithTempoAndHoldsInPauses) {
    const PlayTimeline timeline(TempoDelayChart());
    struct Case {
        double ms, row, beat;
    };
    const Case cases[] = {
        {875, -1, -0.25},      // before the start, at the first tempo
        {1000, 0, 0},          // row 0 at the start time
        {1062.5, 0.5, 0.125},  //
        {1500, 4, 1},          // the faster tempo from row 4 on
        {1531, 4.5, 1.125},    // row 5 at 1562 (whole ms)
        {1625, 6, 1.5},        // row 6 sounds, then 500 ms pause
        {1900, 6, 1.5},        //
        {2125, 6, 1.5},        //
        {2156, 6.5, 1.625},    // then 62 ms to row 7 at 2187
        {2312.5, 8.5, 2.25},   // two rows a beat from row 8
        {2750, 12, 4},         // one row past the end
        {2875, 13, 4.5},       // beyond, at the last tempo
    };
    for (const Case& c : cases) {
        const ChartPosition at = timeline.PositionAt(c.ms);
        EXPECT_NEAR(at.row, c.row, 1e-9) << c.ms << " ms";
        EXPECT_NEAR(at.beat, c.beat, 1e-9) << c.ms << " ms";
    }
}

// The time of a fractional row is where the position reaches it.
TEST(PlayTimeline, TimeOfFractionalRowInvertsRowAt) {
    const PlayTimeline timeline(TempoDelayChart());
    for (double row = -2; row <= 14; row += 0.25) {
        EXPECT_NEAR(timeline.RowAt(timeline.TimeOfRow(row)), row, 1e-9) << row;
        if (row == std::floor(row))
            EXPECT_EQ(timeline.TimeOfRow(row), timeline.TimeOfRow(static_cast<int32_t>(row)));
    }
}

// Single play shows five lanes, doubles ten; a run of long-note pieces is
// one long note, a run of one row a tap.
TEST(PlayNotes, TapsAndLongNotesPerLane) {
    // Rows: 0 A (lane 0) and G (lane 6), 1-3 K (lane 0), 4 M alone (lane 2).
    ChartData chart = ChartFromPattern(L"AKKKM");
    chart.StepRows[0][6] = L'1';
    chart.Song.STARTTIME = 0;
    const PlayTimeline timeline(chart);
    const std::vector<PlayNote> single = CollectPlayNotes(chart, timeline, false);
    const std::vector<PlayNote> expected = {
        {0, 0, 0, 0, 0, 0, 0},
        {0, 1, 125, 0.25, 3, 375, 0.75},
        {2, 4, 500, 1, 4, 500, 1},
    };
    EXPECT_EQ(single, expected);
    const std::vector<PlayNote> doubles = CollectPlayNotes(chart, timeline, true);
    ASSERT_EQ(doubles.size(), 4u);
    EXPECT_EQ(doubles[1].lane, 6);
    EXPECT_EQ(doubles[1].startRow, 0);
}

}  // namespace
}  // namespace stepwright
