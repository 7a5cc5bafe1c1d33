#include <gtest/gtest.h>

#include <cmath>

#include "chart_pattern.h"
#include "core/play/judgement_session.h"
#include "core/play/offset_stats.h"
#include "core/play/start_time_correction.h"

namespace stepwright {
namespace {

TEST(OffsetStats, MeanSpreadAndHistogram) {
    const std::vector<double> offsets = {10, 20, 30, -20, 5, -5};
    const OffsetStats stats = ComputeOffsetStats(offsets);
    EXPECT_EQ(stats.count, 6u);
    EXPECT_NEAR(stats.meanMs, 40.0 / 6, 1e-12);
    double squares = 0;
    for (double offset : offsets) squares += std::pow(offset - 40.0 / 6, 2);
    EXPECT_NEAR(stats.deviationMs, std::sqrt(squares / 6), 1e-12);

    // Bins of 10 ms reaching 25 ms: centred on -20, -10, 0, 10, 20; 30 ms
    // falls into the last, 5 ms starts the bin of 10, -5 ms is in the middle one.
    const OffsetHistogram histogram = MakeOffsetHistogram(offsets, 10, 25);
    EXPECT_EQ(histogram.counts, (std::vector<int>{1, 0, 1, 2, 2}));
    EXPECT_EQ(histogram.BinCentreMs(0), -20);
    EXPECT_EQ(histogram.BinCentreMs(2), 0);

    EXPECT_EQ(ComputeOffsetStats({}).count, 0u);
}

TEST(OffsetStats, MeanText) {
    const std::pair<double, std::wstring> cases[] = {
        {12.4, L"평균 12 ms 늦음"}, {-12.4, L"평균 12 ms 빠름"}, {-12.6, L"평균 13 ms 빠름"},
        {0.5, L"평균 1 ms 늦음"},   {0.49, L"평균 0 ms"},        {-0.4, L"평균 0 ms"},
    };
    for (const auto& [mean, text] : cases) EXPECT_EQ(MeanOffsetText(mean), text) << mean;
}

// 120 BPM, four rows a beat, a tempo change and a pause, starting at 1000 ms.
ChartData SyncChart() {
    ChartData chart = ChartFromPattern(L"A.B.C.D.E.A.B.", {{4, {L"|B150|"}}, {7, {L"|D250|"}}});
    chart.Song.BPM = L"120";
    chart.Song.TICKCOUNT = 4;
    chart.Song.STARTTIME = 100;
    return chart;
}

std::vector<PlayNote> NotesOf(const ChartData& chart) {
    return CollectPlayNotes(chart, PlayTimeline(chart), false);
}

// A player 30 ms late on every note: the correction moves the notes 30 ms
// later, to where the presses were.
TEST(StartTimeCorrection, LatePressesMoveTheNotesLater) {
    const ChartData chart = SyncChart();
    const std::vector<PlayNote> notes = NotesOf(chart);
    JudgementSession late(notes, PlayMode::Keyboard, 0);
    for (const PlayNote& note : notes) {
        late.Advance(note.startMs + 30);
        late.Press(note.lane, note.startMs + 30);
        late.Release(note.lane, note.startMs + 60);
    }
    const double mean = ComputeOffsetStats(late.Offsets()).meanMs;
    EXPECT_DOUBLE_EQ(mean, 30);

    ChartData corrected = chart;
    const StartTimeCorrection correction = CorrectedStartTime(chart.Song.STARTTIME, mean);
    EXPECT_EQ(correction.shiftMs, 30);
    corrected.Song.STARTTIME = correction.startTime;
    const std::vector<PlayNote> moved = NotesOf(corrected);
    ASSERT_EQ(moved.size(), notes.size());
    for (size_t i = 0; i < notes.size(); ++i) EXPECT_EQ(moved[i].startMs, notes[i].startMs + 30);
}

TEST(StartTimeCorrection, StepsOfTenMilliseconds) {
    struct Case {
        int32_t startTime;
        double mean;
        int32_t expected;
    };
    const Case cases[] = {
        {100, 23, 102},  {100, -23, 98}, {100, 4, 100},
        {100, -5.1, 99}, {1, -40, 0},  // never below 0
        {-1, 0, -1},                   // no step leaves an unset start time alone
        {-1, 20, 1},
    };
    for (const Case& c : cases) {
        const StartTimeCorrection correction = CorrectedStartTime(c.startTime, c.mean);
        EXPECT_EQ(correction.startTime, c.expected) << c.startTime << " " << c.mean;
        EXPECT_EQ(correction.shiftMs, 10.0 * (c.expected - c.startTime));
    }
}

}  // namespace
}  // namespace stepwright
