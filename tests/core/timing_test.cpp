/*
 * Checks how a chart's tempo, tick count, start time and row commands become RowTimes, and how
 * RowAtTime and TimeOfRow read that table back. The tests build small charts with MakeChart and
 * compare the whole table with literal values, so a change in rounding, order or table length
 * shows up. BuildRowTimes has to run before TimingMap, RowTimes or the lookups are read. Entries 0
 * and 1 are 0; from there, entry i is the time at which row i - 1 is reached, before that row's
 * own pauses.
 */
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "core/chart_data.h"

namespace stepwright {
namespace {

// The start is in units of 10 ms: 100 puts the first row at 1,000 ms. Commands are keyed by the
// row they stand before, and nothing is built yet, so a test can still change the chart.
ChartData MakeChart(std::wstring bpm, int32_t tick, int32_t start, int rows,
                    RowCommandMap commands = {}) {
    ChartData chart;
    chart.Song.BPM = std::move(bpm);
    chart.Song.TICKCOUNT = tick;
    chart.Song.STARTTIME = start;
    chart.StepRows.assign(static_cast<size_t>(rows), std::wstring(kEmptyStepRow));
    chart.RowCommands = std::move(commands);
    return chart;
}

// Takes the chart by value, so the const charts in the case tables can be passed and stay unbuilt.
std::vector<double> BuiltTimes(ChartData chart) {
    chart.BuildRowTimes();
    return chart.RowTimes;
}

// floor(a / b) for b > 0, also for negative a.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

TEST(Timing, WorkedExamples) {
    struct Case {
        const char* name;
        ChartData chart;
        std::vector<double> times;
    };
    // BPM 150 at tick 4 gives a product of 600, so a row lasts 60000 / 600 = 100 ms. In the second
    // case row 2 adds 500, making entry 4 1300 + 500 = 1800; row 3 adds two beats of 100, making
    // entry 5 1800 + 200 + 100 = 2100. The product 533.32 of the third case is cut to 533 before
    // dividing.
    const Case cases[] = {
        {"plain", MakeChart(L"150", 4, 100, 6), {0, 0, 1100, 1200, 1300, 1400, 1500}},
        {"delay and delay beat",
         MakeChart(L"150", 4, 100, 6, {{2, {L"|D500|"}}, {3, {L"|E2|"}}}),
         {0, 0, 1100, 1200, 1800, 2100, 2200}},
        {"fractional interval", MakeChart(L"133.33", 4, 0, 6), {0, 0, 112, 225, 337, 450, 562}},
    };
    for (const Case& c : cases) EXPECT_EQ(BuiltTimes(c.chart), c.times) << c.name;
}

TEST(Timing, BucketsHoldTheFractionsInTheOrderAdded) {
    ChartData chart = MakeChart(L"150", 4, 100, 6, {{2, {L"|D500|"}}, {3, {L"|E2|"}}});
    chart.BuildRowTimes();
    // Bucket k closes entry k + 1 and holds row k - 1's pauses followed by its interval. The start
    // time goes into bucket 1, which is why entry 1 stays 0 whatever the start.
    const TimingBuckets expected = {
        {0, {{0, 1}}},
        {1, {{1000, 1}, {60000, 600}}},
        {2, {{60000, 600}}},
        {3, {{500, 1}, {60000, 600}}},
        {4, {{120000, 600}, {60000, 600}}},
        {5, {{60000, 600}}},
    };
    EXPECT_EQ(chart.TimingMap, expected);
    EXPECT_EQ(chart.RowTimes.size(), chart.TimingMap.size() + 1);
}

TEST(Timing, WithoutCommandsEachEntryIsTheFloorOfTheExactSum) {
    // 60000/533 is not whole: flooring each interval would drift behind.
    for (int32_t start : {0, 37, -1, -100}) {
        // The negative starts need a true floor: at start -100, entry 2 is -473000 / 533 = -887.4,
        // which must give -888, where truncation would give -887.
        const std::vector<double> times = BuiltTimes(MakeChart(L"133.33", 4, start, 50));
        ASSERT_EQ(times.size(), 51u);
        EXPECT_EQ(times[0], 0);
        EXPECT_EQ(times[1], 0);
        for (int64_t j = 2; j <= 50; ++j)
            EXPECT_EQ(times[j], FloorDiv(10 * start * 533 + (j - 1) * 60000, 533))
                << start << " " << j;
    }
}

TEST(Timing, StartTimeOfMinusOneIsTenMillisecondsEarlier) {
    const std::vector<double> zero = BuiltTimes(MakeChart(L"150", 4, 0, 8));
    const std::vector<double> minusOne = BuiltTimes(MakeChart(L"150", 4, -1, 8));
    ASSERT_EQ(zero.size(), minusOne.size());
    EXPECT_EQ(minusOne[1], 0);
    // The comparison begins at entry 2 because entry 1 does not include the start time. A start of
    // -1 is an ordinary value here, not a marker for "unset".
    for (size_t j = 2; j < zero.size(); ++j) EXPECT_EQ(minusOne[j], zero[j] - 10);
}

TEST(Timing, CommandsWithinARow) {
    // BPM 150, tick 4: rows 100 ms apart; the commands stand before row 2.
    struct Case {
        const char* name;
        std::vector<std::wstring> lines;
        std::vector<double> times;
    };
    // Lines act in order on a delay beat, while the row's interval uses the final values. In the
    // first case E1 is taken at 300 x 4, so 50 ms, and the interval at 600 x 4, so 25 ms: 200 + 50
    // + 25 = 275. A final T0 leaves the tick of the earlier rows in force, not the T8 before it.
    const Case cases[] = {
        {"later tempo wins, delay beat uses the earlier",
         {L"|B300|", L"|E1|", L"|B600|"},
         {0, 0, 100, 200, 275, 300, 325}},
        {"tick then delay beat", {L"|T8|", L"|E1|"}, {0, 0, 100, 200, 300, 350, 400}},
        {"delay beat then tick", {L"|E1|", L"|T8|"}, {0, 0, 100, 200, 350, 400, 450}},
        {"hash forms",
         {L"#TICKCOUNT:8;", L"#DELAY:7;", L"#DELAYBEAT:2;"},
         {0, 0, 100, 200, 357, 407, 457}},
        {"last tick of 0 cancels", {L"|T8|", L"|T0|"}, {0, 0, 100, 200, 300, 400, 500}},
        {"not whole-line commands",
         {L"|T4.5|", L"|D10.5|", L" |B300|", L"|B300| ", L"#BPM:300; ", L"|E1.0|"},
         {0, 0, 100, 200, 300, 400, 500}},
        // Floors of the exact prefix sums 200 + k * 60000/533, not sums of floors.
        {"decimal tempo", {L"|B133.33|"}, {0, 0, 100, 200, 312, 425, 537}},
        // The delay-beat product is formed in 64 bits: 100000 x 60000 > 2^31.
        {"large delay beat", {L"|E100000|"}, {0, 0, 100, 200, 10'000'300, 10'000'400, 10'000'500}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuiltTimes(MakeChart(L"150", 4, 0, 6, {{2, c.lines}})), c.times) << c.name;
}

TEST(Timing, TempoProductsBelowOneUseOne) {
    // M5: the row interval becomes a whole minute instead of a division by
    // zero; a tick count below 1 counts as 1.
    struct Case {
        const wchar_t* bpm;
        int32_t tick;
        double interval;
    };
    // The product is cut to a whole number, so 0.3 x 4 = 1.2 also counts as 1. Infinity goes the
    // other way: the product saturates and the interval is too small to reach 1 ms.
    const Case cases[] = {
        {L"", 4, 60000},    {L"0", 4, 60000},   {L"-150", 4, 60000}, {L"nan", 4, 60000},
        {L"abc", 4, 60000}, {L"0.1", 4, 60000}, {L"0.25", 4, 60000}, {L"0.3", 4, 60000},
        {L"150", 0, 400},   {L"150", -3, 400},  {L"inf", 4, 0},      {L"-inf", 4, 60000},
    };
    for (const Case& c : cases) {
        const std::vector<double> times = BuiltTimes(MakeChart(c.bpm, c.tick, 1, 4));
        EXPECT_EQ(times, (std::vector<double>{0, 0, 10 + c.interval, 10 + 2 * c.interval,
                                              10 + 3 * c.interval}))
            << "BPM '" << std::string(c.bpm, c.bpm + std::wcslen(c.bpm)) << "' tick " << c.tick;
    }
    // Within a row, a tick of 0 or a tempo of 0 reaches the delay beat.
    EXPECT_EQ(BuiltTimes(MakeChart(L"150", 4, 0, 4, {{1, {L"|T0|", L"|E1|"}}})),
              (std::vector<double>{0, 0, 100, 100 + 400 + 100, 700}));
    // The zero tempo holds just for the delay beat, a full 60000 ms; the row's interval falls back
    // to 150 BPM and stays 100 ms.
    EXPECT_EQ(BuiltTimes(MakeChart(L"150", 4, 0, 4, {{1, {L"|B0|", L"|E1|"}}})),
              (std::vector<double>{0, 0, 100, 100 + 60000 + 100, 60300}));
}

TEST(Timing, ReadersOfOneRow) {
    const ChartData chart =
        MakeChart(L"150", 4, 0, 4, {{1, {L"|T8|", L"|T0|"}}, {2, {L"#BPM:97.5;", L"|T3|"}}});
    int32_t tick = 4;
    double bpm = 150;
    EXPECT_FALSE(chart.ReadRowTickCount(0, tick));
    // T8 followed by T0 reports no change and must leave the caller's value alone, so the 4 passed
    // in survives.
    EXPECT_FALSE(chart.ReadRowTickCount(1, tick));
    EXPECT_EQ(tick, 4);
    EXPECT_TRUE(chart.ReadRowTickCount(2, tick));
    EXPECT_EQ(tick, 3);
    EXPECT_FALSE(chart.ReadRowTempo(1, bpm));
    EXPECT_TRUE(chart.ReadRowTempo(2, bpm));
    EXPECT_EQ(bpm, 97.5);
}

TEST(Timing, DelaysShiftLaterEntriesAndTheLastRowAddsOne) {
    EXPECT_EQ(BuiltTimes(MakeChart(L"150", 4, 100, 6, {{0, {L"|D5|"}}})),
              (std::vector<double>{0, 0, 1105, 1205, 1305, 1405, 1505}));
    // The last row has no interval after it, so its pause needs an entry of its own: 1500 + 500 =
    // 2000. Without a pause that entry is absent.
    EXPECT_EQ(BuiltTimes(MakeChart(L"150", 4, 100, 6, {{5, {L"|D500|"}}})),
              (std::vector<double>{0, 0, 1100, 1200, 1300, 1400, 1500, 2000}));
    // Lines after the last row take no part.
    EXPECT_EQ(BuiltTimes(MakeChart(L"150", 4, 100, 6, {{6, {L"|D500|", L"|B300|"}}})),
              (std::vector<double>{0, 0, 1100, 1200, 1300, 1400, 1500}));
}

TEST(Timing, OneRowAndNoRows) {
    ChartData oneRow = MakeChart(L"150", 4, 100, 1, {{0, {L"|D5|"}}});
    oneRow.BuildRowTimes();
    EXPECT_EQ(oneRow.RowTimes, (std::vector<double>{0, 0, 1005}));
    // With one row there is no interval to search, so every time falls back to row 0.
    for (int ms : {-1, 0, 500, 1005, 5000}) EXPECT_EQ(oneRow.RowAtTime(ms), 0);

    // M9: without rows the lines after the last row stand under key 0.
    ChartData noRows = MakeChart(L"150", 4, 100, 0, {{0, {L"|D5|"}}});
    noRows.BuildRowTimes();
    EXPECT_EQ(noRows.RowTimes, (std::vector<double>{0, 0, 1005}));
    EXPECT_EQ(noRows.RowAtTime(0), 0);
    EXPECT_EQ(noRows.TimeOfRow(0), 0);
    EXPECT_EQ(noRows.TimeOfRow(7), 0);
    EXPECT_EQ(BuiltTimes(MakeChart(L"150", 4, 100, 0)), (std::vector<double>{0, 0, 1000}));
}

TEST(Timing, RowAtTimeScansTheIntervals) {
    ChartData chart = MakeChart(L"150", 4, 100, 6);  // 0, 0, 1100, 1200, 1300, 1400, 1500
    chart.BuildRowTimes();
    // An interval includes its lower end and excludes its upper one, and the answer is the lower
    // entry's index. With six rows the search ends at entry 5, so 1400 and later find nothing and
    // give 0.
    const std::pair<int, int> cases[] = {{-1, 0},   {0, 1},    {1099, 1}, {1100, 2},
                                         {1250, 3}, {1399, 4}, {1400, 0}, {99999, 0}};
    for (auto [ms, row] : cases) EXPECT_EQ(chart.RowAtTime(ms), row) << ms;

    // Rows added after the build are examined only as far as the table goes.
    chart.StepRows.resize(10, std::wstring(kEmptyStepRow));
    // Ten rows let the search reach entry 6, the table's end, so 1400 to 1500 now gives row 5.
    // With three rows it stops at entry 2, and 1250 is out of reach.
    EXPECT_EQ(chart.RowAtTime(1450), 5);
    EXPECT_EQ(chart.RowAtTime(1500), 0);
    chart.StepRows.resize(3);
    EXPECT_EQ(chart.RowAtTime(1250), 0);
    EXPECT_EQ(chart.RowAtTime(1050), 1);
}

TEST(Timing, TimeOfRowAndRowAtTimeAgree) {
    ChartData chart =
        MakeChart(L"133.33", 4, 100, 12, {{2, {L"|D500|"}}, {3, {L"|E2|", L"|B97|"}}});
    chart.BuildRowTimes();
    // Row 0 is left out because its time, 0, belongs to row 1's interval; row 11 because twelve
    // rows end the search at entry 11, making 10 the highest answer.
    for (int row = 1; row <= 10; ++row) EXPECT_EQ(chart.RowAtTime(chart.TimeOfRow(row)), row);
}

TEST(Timing, EqualEndsAreNeverChosenAndTimeOfRowSaturates) {
    ChartData flat = MakeChart(L"1e300", 4, 100, 5);  // the product saturates
    flat.BuildRowTimes();
    EXPECT_EQ(flat.RowTimes, (std::vector<double>{0, 0, 1000, 1000, 1000, 1000}));
    // Every interval from 1000 on is empty, so no row matches and the result is 0; 500 still lies
    // between entries 1 and 2.
    EXPECT_EQ(flat.RowAtTime(1000), 0);
    EXPECT_EQ(flat.RowAtTime(500), 1);

    ChartData late = MakeChart(L"150", 4, INT32_MAX, 3);
    late.BuildRowTimes();
    // The table holds doubles, so ten times INT32_MAX fits there; the clamp to int happens in
    // TimeOfRow.
    EXPECT_EQ(late.RowTimes[2], 21474836470.0 + 100);
    EXPECT_EQ(late.TimeOfRow(2), INT32_MAX);
}

}  // namespace
}  // namespace stepwright
