#include <gtest/gtest.h>

#include "chart_pattern.h"
#include "core/assist_ticks.h"
#include "timing_reference.h"

namespace stepwright {
namespace {

// Rows with a note or the start of a long note tick, at the time the exact
// reference gives them; long-note bodies, empty rows and codes past the
// panels do not. Tempo and tick changes and a pause move the later ticks.
TEST(AssistTicks, NoteRowsAtTheirTimes) {
    // Rows 0 A, 2 K (3 its body), 5 past the panels, 6 B, 7 K, 8 C, 9 L (10 its body).
    ChartData chart =
        ChartFromPattern(L"A.KK.-BKCLL", {{4, {kTempo}}, {6, {kDelay, kTick}}, {8, {kBeat}}});
    chart.Song.BPM = L"120";
    chart.Song.TICKCOUNT = 4;
    chart.Song.STARTTIME = 50;
    chart.BuildRowTimes();
    const std::vector<double> reference = reference::ReferenceTimes(chart);
    ASSERT_EQ(chart.RowTimes, reference);
    const std::vector<double> expected = {500.0,        reference[3], reference[7],
                                          reference[8], reference[9], reference[10]};
    EXPECT_EQ(AssistTickTimes(chart), expected);
    // Rows added since the table was built have no time yet.
    chart.StepRows.push_back(PatternRow(L'A'));
    EXPECT_EQ(AssistTickTimes(chart), expected);
}

TEST(AssistTicks, ALongNoteFromTheFirstRowTicksOnce) {
    ChartData chart = ChartFromPattern(L"KK.");
    chart.Song.STARTTIME = 0;
    chart.BuildRowTimes();
    EXPECT_EQ(AssistTickTimes(chart), std::vector<double>{0.0});
}

}  // namespace
}  // namespace stepwright
