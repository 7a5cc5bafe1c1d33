#include <gtest/gtest.h>

#include <optional>

#include "chart_pattern.h"
#include "core/play/recording.h"

namespace stepwright {
namespace {

// 120 BPM from 0 ms: rows 0 - 8 four a beat, 125 ms apart (row 8 at 1000
// ms); from row 8 three a beat, 166.67 ms apart (row 9 at 1166, whole ms),
// so beats fall on rows 0, 4, 8, 11 and 14 (at 2000 ms).
ChartData GridChart() {
    ChartData chart = MakeChart(4, 16, {{8, {L"|T3|"}}});
    chart.Song.BPM = L"120";
    chart.Song.STARTTIME = 0;
    return chart;
}

TEST(RecordGrid, PressesLandOnTheNearestGridRow) {
    const PlayTimeline timeline(GridChart());
    struct Case {
        RecordGrid grid;
        double ms;
        std::optional<int32_t> row;
    };
    const Case cases[] = {
        {RecordGrid::EveryRow, 60, 0},
        {RecordGrid::EveryRow, 62.5, 0},  // a tie goes to the earlier row
        {RecordGrid::EveryRow, 63, 1},
        {RecordGrid::EveryRow, 1080, 8},
        {RecordGrid::EveryRow, 1090, 9},
        {RecordGrid::EveryRow, -62, 0},
        {RecordGrid::EveryRow, -63, std::nullopt},  // before the chart
        {RecordGrid::EveryRow, 2249, 15},
        {RecordGrid::EveryRow, 2260, std::nullopt},  // after it
        // Rows 0, 2, 4, 6, 8, 10, then from the beat on row 11: 11, 13, 14.
        {RecordGrid::EverySecondRow, 120, 0},
        {RecordGrid::EverySecondRow, 130, 2},
        {RecordGrid::EverySecondRow, 1400, 10},
        {RecordGrid::EverySecondRow, 1450, 11},
        {RecordGrid::EverySecondRow, 1900, 13},
        {RecordGrid::EverySecondRow, 1950, 14},
        // Rows 0, 4, 8, 11, 14.
        {RecordGrid::EveryBeat, 240, 0},
        {RecordGrid::EveryBeat, 260, 4},
        {RecordGrid::EveryBeat, 1240, 8},
        {RecordGrid::EveryBeat, 1260, 11},
        {RecordGrid::EveryBeat, 1760, 14},
        {RecordGrid::EveryBeat, 2240, 14},
        {RecordGrid::EveryBeat, 2260, std::nullopt},
    };
    for (const Case& c : cases) {
        const RecordGridRows grid(timeline, c.grid);
        EXPECT_EQ(grid.NearestRow(c.ms), c.row)
            << "grid " << static_cast<int>(c.grid) << " at " << c.ms << " ms";
    }
}

// Key times are 30 ms late; the recording takes them back.
TEST(Recording, PressesBecomeOnePatch) {
    ChartData chart = GridChart();
    chart.Song.PLAYER = L"DOUBLE";
    const ChartData before = chart;
    Recording recording(PlayTimeline(chart), RecordGrid::EveryRow, 30);
    recording.Press(0, 30 + 10);  // row 0, let go on the same row: a tap
    recording.Release(0, 30 + 60);
    recording.Press(2, 30 + 240);  // rows 2 to 5: a long note
    recording.Press(2, 30 + 300);  // a repeat of the held key
    recording.Release(2, 30 + 640);
    recording.Press(7, 30 + 1170);  // row 9, doubles, still down at the end
    recording.Finish(30 + 1180);
    const std::vector<RecordedNote> expected = {{0, 0, 0}, {2, 2, 5}, {7, 9, 9}};
    EXPECT_EQ(recording.Notes(), expected);

    std::optional<RowPatch> patch = RecordedNotesPatch(chart, recording.Notes());
    ASSERT_TRUE(patch);
    EXPECT_EQ(patch->first, 0);
    EXPECT_EQ(patch->rows.size(), 10u);
    SwapRowPatch(chart, *patch);
    EXPECT_EQ(PatternOf(chart), L"A.MMMM...H......");
    // One swap back undoes the whole run.
    SwapRowPatch(chart, *patch);
    EXPECT_EQ(chart, before);
}

// At 120 BPM half a beat is 250 ms, longer than the 200 ms a press must at
// least be held to make a long note; a longer setting rules where it is the
// larger.
TEST(Recording, AKeyHeldClearlyLongerThanATapMakesALongNote) {
    const PlayTimeline timeline(GridChart());
    struct Case {
        RecordGrid grid;
        double pressMs, releaseMs;
        RecordedNote expected;
        double longNoteMs = Recording::kLongNoteMsDefault;
    };
    const Case cases[] = {
        {RecordGrid::EveryBeat, 0, 200, {1, 0, 0}},
        {RecordGrid::EveryBeat, 0, 300, {1, 0, 4}},
        {RecordGrid::EverySecondRow, 240, 300, {1, 2, 2}},
        {RecordGrid::EverySecondRow, 240, 400, {1, 2, 2}},  // past a grid row, but a tap
        {RecordGrid::EverySecondRow, 240, 500, {1, 2, 4}},
        {RecordGrid::EveryRow, 240, 9999, {1, 2, 15}},  // let go after the chart
        // Taps of every length a hand makes, on the finest grid.
        {RecordGrid::EveryRow, 250, 305, {1, 2, 2}},
        {RecordGrid::EveryRow, 250, 420, {1, 2, 2}},
        {RecordGrid::EveryRow, 250, 495, {1, 2, 2}},
        {RecordGrid::EveryRow, 250, 505, {1, 2, 4}},
        // Under three to the beat, half a beat is still 250 ms.
        {RecordGrid::EveryRow, 1166, 1400, {1, 9, 9}},
        {RecordGrid::EveryRow, 1166, 1420, {1, 9, 11}},
        // The setting, where it is longer than half a beat.
        {RecordGrid::EveryRow, 250, 505, {1, 2, 2}, 400},
        {RecordGrid::EveryRow, 250, 660, {1, 2, 5}, 400},
    };
    for (const Case& c : cases) {
        Recording recording(timeline, c.grid, 0, c.longNoteMs);
        recording.Press(1, c.pressMs);
        recording.Release(1, c.releaseMs);
        EXPECT_EQ(recording.Notes(), std::vector<RecordedNote>{c.expected})
            << c.pressMs << " to " << c.releaseMs;
    }
}

// At 240 BPM half a beat is 125 ms: the 200 ms least hold rules.
TEST(Recording, AFastTempoStillNeedsTheLeastHold) {
    ChartData chart = GridChart();
    chart.Song.BPM = L"240";
    const PlayTimeline timeline(chart);  // rows 62.5 ms apart
    Recording recording(timeline, RecordGrid::EveryRow, 0);
    recording.Press(0, 125);  // row 2
    recording.Release(0, 310);
    recording.Press(1, 125);
    recording.Release(1, 330);  // row 5 is at 312.5 ms
    const std::vector<RecordedNote> expected = {{0, 2, 2}, {1, 2, 5}};
    EXPECT_EQ(recording.Notes(), expected);
}

// A tap inside a long note of its lane leaves the long note whole; taps
// where notes already are change nothing.
TEST(Recording, ExistingNotesStay) {
    const ChartData chart = ChartFromPattern(L"AKKK");
    EXPECT_FALSE(RecordedNotesPatch(chart, {{0, 0, 0}, {0, 2, 2}}));
    std::optional<RowPatch> patch = RecordedNotesPatch(chart, {{0, 2, 2}, {1, 2, 2}});
    ASSERT_TRUE(patch);
    EXPECT_EQ(patch->first, 2);
    EXPECT_EQ(patch->rows, std::vector<StepRow>{L"4100000000000"});
}

}  // namespace
}  // namespace stepwright
