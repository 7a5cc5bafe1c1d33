#include <gtest/gtest.h>

#include <limits>

#include <random>
#include <string>
#include <vector>

#include "core/assist_ticks.h"
#include "core/chart_data.h"
#include "core/row_positions.h"

namespace stepwright {
namespace {

// Tempo 120 at 4 rows a beat, start time 0.5 s; two rows a beat from row 4,
// a pause of 300 ms after row 6, tempo 60 from row 8.
ChartData ChangingChart() {
    ChartData chart;
    chart.Song.BPM = L"120";
    chart.Song.TICKCOUNT = 4;
    chart.Song.STARTTIME = 50;
    chart.StepRows.assign(12, StepRow());
    chart.RowCommands = {{4, {L"|T2|"}}, {6, {L"#DELAY:300;"}}, {8, {L"|B60|"}}};
    return chart;
}

std::wstring TextAt(RowPositionTable& table, const ChartData& chart, int32_t row,
                    int64_t selected = 1) {
    return PositionText(row, table.At(chart, row).beat, table.SoundTimeOf(chart, row), selected);
}

TEST(RowPositions, BeatAndTimeThroughTempoTickAndPause) {
    const ChartData chart = ChangingChart();
    RowPositionTable table;
    const std::pair<int32_t, std::wstring> cases[] = {
        {0, L"행 0  박 0  0:00.500"},     {1, L"행 1  박 1/4  0:00.625"},
        {3, L"행 3  박 3/4  0:00.875"},   {5, L"행 5  박 1 1/2  0:01.250"},
        {6, L"행 6  박 2  0:01.500"},     {8, L"행 8  박 3  0:02.300"},
        {9, L"행 9  박 3 1/2  0:02.800"}, {11, L"행 11  박 4 1/2  0:03.800"},
    };
    // Asked out of order: later rows first, then earlier ones from the table.
    for (auto it = std::rbegin(cases); it != std::rend(cases); ++it)
        EXPECT_EQ(TextAt(table, chart, it->first), it->second) << "row " << it->first;
}

TEST(RowPositions, TimesAreTheTimingModelsAndFollowAnEdit) {
    ChartData chart = ChangingChart();
    RowPositionTable table;
    EXPECT_EQ(TextAt(table, chart, 11), L"행 11  박 4 1/2  0:03.800");
    // Eight rows a beat from row 2 until row 4's own tick line.
    chart.RowCommands[2] = {L"|T8|"};
    table.InvalidateFrom(2);
    EXPECT_EQ(TextAt(table, chart, 3), L"행 3  박 5/8  0:00.812");
    EXPECT_EQ(TextAt(table, chart, 4, 3), L"행 4  박 3/4  0:00.875  선택 3행");
    EXPECT_EQ(TextAt(table, chart, 5), L"행 5  박 1 1/4  0:01.125");
    chart.BuildRowTimes();
    for (int32_t row = 0; row < chart.RowCount(); ++row)
        EXPECT_EQ(table.At(chart, row).timeMs, chart.TimeOfRow(row)) << "row " << row;
}

// The waveform places rows where playback reaches them, as the assist tick
// does: the last row included, commands after it too.
TEST(RowPositions, SoundTimesAreThePlaybackTimesOfEveryRow) {
    ChartData chart = ChangingChart();
    chart.RowCommands[12] = {L"|D500|"};
    RowPositionTable table;
    chart.BuildRowTimes();
    for (int32_t row = chart.RowCount() - 1; row >= 0; --row)
        EXPECT_EQ(table.SoundTimeOf(chart, row), RowSoundTime(chart, row).value()) << "row " << row;
    EXPECT_EQ(table.SoundTimeOf(chart, 0), 500);
    EXPECT_EQ(table.SoundTimeOf(chart, 11),
              3800);  // row 10 at 3,300 ms, then half a beat at 60 BPM

    // Past the int range that TimeOfRow narrows to (found by the soak).
    chart.Song.STARTTIME = 300'000'000;
    chart.BuildRowTimes();
    table = RowPositionTable();
    for (int32_t row = 0; row < chart.RowCount(); ++row)
        EXPECT_EQ(table.SoundTimeOf(chart, row), RowSoundTime(chart, row).value()) << "row " << row;
    EXPECT_EQ(table.SoundTimeOf(chart, 0), 3'000'000'000);
}

TEST(RowPositions, WithoutATimeTheTextSaysNone) {
    ChartData chart;
    chart.StepRows.assign(20, StepRow());
    RowPositionTable table;
    EXPECT_EQ(PositionText(14, table.At(chart, 14).beat, std::nullopt, 1),
              L"행 14  박 3 1/2  -:--.---");
    EXPECT_EQ(PositionText(14, table.At(chart, 14).beat, std::nullopt, 3),
              L"행 14  박 3 1/2  -:--.---  선택 3행");
}

TEST(RowPositions, TimeTextCases) {
    const std::pair<int64_t, std::wstring> cases[] = {
        {0, L"0:00.000"}, {62'345, L"1:02.345"}, {3'600'000, L"60:00.000"}, {-10, L"-0:00.010"}};
    for (const auto& [ms, text] : cases) EXPECT_EQ(TimeText(ms), text);
}

// Tick lines read as the drawing reads them: a last |T0| counts as one row
// a beat, while the timing model keeps the tick count it had.
TEST(RowPositions, ZeroTickCountsAsOneForTheBeat) {
    ChartData chart;
    chart.Song.TICKCOUNT = 4;
    chart.StepRows.assign(4, StepRow());
    chart.RowCommands = {{1, {L"|T0|"}}};
    RowPositionTable table;
    EXPECT_EQ(BeatText(table.At(chart, 3).beat), L"2 1/4");
}

// Tick counts of many distinct large primes leave the exact range; the
// beat goes on in millionths instead of overflowing.
TEST(RowPositions, BeatBeyondExactRangeStaysClose) {
    const int32_t primes[] = {999'983, 999'979, 999'961, 999'959, 999'953, 999'931};
    ChartData chart;
    chart.StepRows.assign(std::size(primes) * 2 + 1, StepRow());
    long double expected = 0;
    for (size_t i = 0; i < std::size(primes); ++i) {
        chart.RowCommands[static_cast<int32_t>(2 * i)] = {L"|T" + std::to_wstring(primes[i]) +
                                                          L"|"};
        expected += 2.0L / primes[i];
    }
    RowPositionTable table;
    const BeatCount beat = table.At(chart, chart.RowCount() - 1).beat;
    EXPECT_FALSE(beat.exact);
    EXPECT_NEAR(static_cast<double>(beat.whole + beat.numerator / 1e6L),
                static_cast<double>(expected), 1e-5);
    EXPECT_EQ(BeatText(beat).front(), L'\u2248');
}

// A long chart with commands of every kind: after an edit deep inside, the
// table carried on from its checkpoint equals a table built afresh, and both
// equal the timing model's row times.
TEST(RowPositions, EditDeepInsideLongChartMatchesFreshTable) {
    std::mt19937 random(13);
    const std::wstring kinds[] = {L"|B150|",  L"|B97.5|",      L"|T3|", L"|T8|",
                                  L"|T0|",    L"|D40|",        L"|E2|", L"#DELAYBEAT:1;",
                                  L"#BPM:0;", L"#TICKCOUNT:6;"};
    ChartData chart;
    chart.Song.BPM = L"133.33";
    chart.Song.TICKCOUNT = 4;
    chart.Song.STARTTIME = -3;
    chart.StepRows.assign(5000, StepRow());
    for (int i = 0; i < 60; ++i)
        chart.RowCommands[static_cast<int32_t>(random() % 5000)].push_back(
            kinds[random() % std::size(kinds)]);

    RowPositionTable table;
    table.At(chart, 4999);
    chart.RowCommands[3100] = {L"|B200|", L"|T12|", L"|D7|"};
    table.InvalidateFrom(3100);
    EXPECT_LT(table.KnownRows(), 3101u);
    EXPECT_GE(table.KnownRows(), 3100u - 1024u);

    RowPositionTable fresh;
    chart.BuildRowTimes();
    for (int32_t row = 4999; row >= 0; --row) {
        ASSERT_EQ(table.At(chart, row), fresh.At(chart, row)) << "row " << row;
        ASSERT_EQ(table.At(chart, row).timeMs, chart.TimeOfRow(row)) << "row " << row;
    }
    // The playing row from the table is the one playback's own table finds,
    // also on the edges of each row's time and before a negative start.
    for (int32_t row = 0; row < 5000; row += 7) {
        for (int64_t ms : {int64_t{chart.TimeOfRow(row)} - 1, int64_t{chart.TimeOfRow(row)},
                           int64_t{chart.TimeOfRow(row)} + 1})
            ASSERT_EQ(table.RowAt(chart, ms), chart.RowAtTime(static_cast<int>(ms)))
                << "row " << row << " at " << ms;
    }
    EXPECT_EQ(table.RowAt(chart, -100000), chart.RowAtTime(-100000));
    EXPECT_EQ(table.RowAt(chart, 1LL << 40), chart.RowAtTime(std::numeric_limits<int>::max()));
}

}  // namespace
}  // namespace stepwright
