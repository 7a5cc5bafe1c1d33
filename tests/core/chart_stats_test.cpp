/*
 * Checks ComputeChartStats on small charts whose figures can be worked out by hand, and the Korean
 * text made from those figures. Step-row strings go through StatsChart into ComputeChartStats,
 * whose last argument chooses between ten panels and the first five. One doubles chart serves the
 * counting tests in both modes and the full-text test, so changing a row of it moves the expected
 * values in all three. Stream breakdowns are tested from bare measure flags and again from rows,
 * so a failure in the second test alone points to how rows become flags.
 */
#include <gtest/gtest.h>

#include "core/stats/chart_stats.h"
#include "core/stats/chart_stats_text.h"
#include "stats_charts.h"

namespace stepwright {
namespace {

// Doubles, 120 BPM at tick 4 (125 ms a row), 240 BPM from row 8, a 250 ms
// delay at row 12. Pads of the step rows: L R L both R L R R.
ChartData DoublesChart() {
    return StatsChart(
        {
            L"1000000000",  // 0  tap, left
            L"0000010000",  // 1  tap, right: crossing
            L"1100000000",  // 2  jump, left: crossing
            L"0000000000",  // 3
            L"1000100001",  // 4  triple on both pads: breaks the chain
            L"0000010000",  // 5  tap, right
            L"0040000000",  // 6  long note head, left: crossing
            L"0040000000",  // 7
            L"0040000000",  // 8  its last piece
            L"0000001000",  // 9  tap, right: crossing
            L"0000000000",  // 10
            L"0000000040",  // 11 a long note of one row, right
            L"0000000000",  // 12
            L"0000000000",  // 13
        },
        {{8, {L"|B240|"}}, {12, {L"|D250|"}}});
}

TEST(ChartStats, CountsTimesAndTemposOfDoublesChart) {
    const ChartStats stats = ComputeChartStats(DoublesChart(), true);
    EXPECT_EQ(stats.panelCount, 10);
    EXPECT_EQ(stats.rowCount, 14);
    // The step rows give 1 + 1 + 2 + 3 + 1 + 1 + 1 + 1. A long note counts once, at its head, so
    // rows 7 and 8 add no arrow and are no step rows.
    EXPECT_EQ(stats.arrows, 11);
    EXPECT_EQ(stats.stepRows, 8);
    EXPECT_EQ(stats.singleTapRows, 6);
    EXPECT_EQ(stats.jumpRows, 1);
    EXPECT_EQ(stats.tripleOrMoreRows, 1);
    EXPECT_EQ(stats.arrowsPerPanel, (std::vector<int64_t>{3, 1, 1, 0, 1, 2, 1, 0, 1, 1}));
    // The pad changes between rows 0-1, 1-2, 5-6 and 6-9. Row 4 uses both pads, so neither the
    // step into it nor the step out of it counts, and 9 to 11 stays on the right.
    EXPECT_EQ(stats.padCrossings, 4);
    EXPECT_EQ(stats.longNotes, 2);
    // A long note is measured from its head to its last piece: rows 6 to 8 are two rows, half a
    // beat at tick 4, or 750 to 1000 ms. The one-row note therefore has length zero and adds only
    // to the count.
    EXPECT_DOUBLE_EQ(stats.longNoteBeats, 0.5);
    EXPECT_EQ(stats.longNoteMs, 250);
    EXPECT_EQ(stats.firstArrowMs, 0);
    // Row 11 is at 8 x 125 + 3 x 62.5 = 1187.5 ms, and the fraction is dropped.
    EXPECT_EQ(stats.lastArrowMs, 1187);  // 8 rows of 125 ms, 3.5 of 62.5
    EXPECT_EQ(stats.lastNoteMs, 1187);
    EXPECT_EQ(stats.lastRowMs, 1562);  // and the delay
    EXPECT_EQ(stats.minBpm, 120.0);
    EXPECT_EQ(stats.maxBpm, 240.0);
    // The divisor is the truncated 1187, not 1187.5, so a change in rounding shows here too.
    EXPECT_DOUBLE_EQ(stats.averageNps, 11 * 1000.0 / 1187);
    // Fourteen rows do not fill a 16-row measure, so the peak covers the whole chart. It ends
    // where row 13 ends, 1562.5 + 62.5 = 1625 ms.
    EXPECT_EQ(stats.peak, (PeakStretch{0, 13, 0, 1625, 11 / 1.625}));
}

// Arrows on panels 5 to 9 are ignored before rows are classified: row 4 loses its right-pad arrow
// and turns from a triple into a jump, and rows 1, 5, 9 and 11 count as empty. With one pad left
// there is nothing to cross.
TEST(ChartStats, SingleModeCountsTheFirstPadOnly) {
    const ChartStats stats = ComputeChartStats(DoublesChart(), false);
    EXPECT_EQ(stats.panelCount, 5);
    EXPECT_EQ(stats.arrows, 6);
    EXPECT_EQ(stats.jumpRows, 2);  // rows 2 and 4
    EXPECT_EQ(stats.arrowsPerPanel, (std::vector<int64_t>{3, 1, 1, 0, 1}));
    EXPECT_EQ(stats.longNotes, 1);
    EXPECT_EQ(stats.padCrossings, 0);
}

TEST(ChartStats, PeakIsTheDensestMeasureAndHistogramSpansTheArrows) {
    // Measures of 16 rows, two seconds each: none, 2, 12, 5 arrows, none.
    std::vector<std::wstring> rows;
    AddRows(rows, 16);
    // Each pass adds exactly 16 rows, which keeps the following measures on their boundaries.
    for (int arrows : {2, 12, 5}) {
        AddRows(rows, arrows, 1);
        AddRows(rows, 16 - arrows);
    }
    AddRows(rows, 16);
    const ChartStats stats = ComputeChartStats(StatsChart(rows, {}, L"120"), false);
    EXPECT_EQ(stats.peak, (PeakStretch{32, 47, 4000, 6000, 6.0}));
    // Bands are 2 NPS wide and include their lower edge: 2, 12 and 5 arrows in two seconds are 1,
    // 6 and 2.5 NPS, and 6 goes to the band starting at 6. The empty first and last measures are
    // left out; otherwise the first band would hold three.
    const std::vector<DensityBand> bands = {{0.0, 1}, {2.0, 1}, {4.0, 0}, {6.0, 1}};
    EXPECT_EQ(stats.histogram, bands);
    EXPECT_EQ(stats.minBpm, stats.maxBpm);
}

TEST(ChartStats, HistogramOfAnAbsurdTempoStopsAtItsLastBand) {
    // 16 arrows in a measure of a few milliseconds: thousands per second.
    std::vector<std::wstring> rows;
    AddRows(rows, 16, 0);
    AddRows(rows, 16, 1);
    // Four beats at 100000 BPM last 2.4 ms, about 6,667 arrows a second, which without a limit
    // would need thousands of bands. Row 16 drops to 1 BPM, so the second measure lasts 240
    // seconds and lands in the first band.
    const ChartStats stats =
        ComputeChartStats(StatsChart(rows, {{16, {L"|B1|"}}}, L"100000"), false);
    ASSERT_EQ(stats.histogram.size(), kMaxDensityBands);
    EXPECT_EQ(stats.histogram.back().measures, 1);
    EXPECT_EQ(stats.histogram.front().measures, 1);  // the measure at 1 BPM
    EXPECT_NE(ChartStatsText(stats).find(L"  58+ NPS: 1마디\n"), std::wstring::npos);
}

TEST(ChartStats, TempoOnRowZeroReplacesTheHeader) {
    std::vector<std::wstring> rows;
    AddRows(rows, 8, 0);
    const ChartStats stats =
        ComputeChartStats(StatsChart(rows, {{0, {L"|B90|"}}, {4, {L"|B150|"}}}), false);
    EXPECT_EQ(stats.minBpm, 90.0);
    EXPECT_EQ(stats.maxBpm, 150.0);
}

// Runs of stream measures are written as their lengths, with the breaks between them in
// parentheses. Breaks before the first run and after the last are dropped, and the total leaves
// out all breaks: "-SSS--SS-" gives 3 + 2 = 5.
TEST(StreamBreakdown, MeasureFlagsToText) {
    struct Case {
        const char* flags;  // 'S' a stream measure, '-' any other
        const char* text;
        int32_t streamMeasures;
    };
    const Case cases[] = {
        {"", "", 0},
        {"---", "", 0},
        {"S", "1", 1},
        {"-SSS--SS-", "3 (2) 2", 5},
        {"S-S-S", "1 (1) 1 (1) 1", 3},
        {"SSSS----SS", "4 (4) 2", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        std::vector<bool> flags;
        for (const char* flag = c.flags; *flag; ++flag) flags.push_back(*flag == 'S');
        const StreamBreakdown breakdown = BreakdownOfMeasures(flags);
        EXPECT_EQ(StreamBreakdownText(breakdown), c.text);
        EXPECT_EQ(breakdown.streamMeasures, c.streamMeasures);
    }
}

// A measure is four beats, so its row count follows the tick: 16 rows at tick 4, 32 at tick 8, 8
// at tick 2. In the case across measure lines the taps fill rows 8 to 47, but only rows 16-31 and
// 32-47 are whole measures, hence 2.
TEST(StreamBreakdown, RowsOfChartsToText) {
    struct Case {
        const char* name;
        int32_t tick;
        std::string rows;  // 'x' a tap, 'j' a jump, '.' an empty row
        const char* text;
    };
    const auto repeat = [](const std::string& part, int times) {
        std::string whole;
        for (int i = 0; i < times; ++i) whole += part;
        return whole;
    };
    const std::string measure16 = repeat("x", 16);
    const Case cases[] = {
        {"16ths, a break, 16ths", 4, measure16 + measure16 + repeat(".", 16) + measure16,
         "2 (1) 1"},
        {"one 16th missing", 4, measure16 + repeat("x", 4) + "." + repeat("x", 11) + measure16,
         "1 (1) 1"},
        {"32nds count as stream", 8, repeat("x", 64), "2"},
        {"8ths are no stream", 2, repeat("x", 64), ""},
        {"a run across measure lines counts whole measures", 4,
         repeat(".", 8) + repeat("x", 40) + repeat(".", 8), "2"},
        {"jumps count like taps", 4, repeat("j", 16), "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::wstring> rows;
        for (char symbol : c.rows)
            rows.push_back(symbol == 'x'   ? L"0100000000"
                           : symbol == 'j' ? L"1001000000"
                                           : L"0000000000");
        // Single mode is enough because the taps and both arrows of a jump lie on the first five
        // panels.
        const ChartStats stats = ComputeChartStats(StatsChart(rows, {}, L"150", c.tick), false);
        EXPECT_EQ(StreamBreakdownText(stats.stream), c.text);
    }
}

// The average (11 / 1.187) exceeds the peak (11 / 1.625) because it runs only from first to last
// arrow, while the peak stretch includes the delay and the final row. The histogram lists the
// empty bands below the last one as well.
TEST(ChartStatsText, AllFiguresOfDoublesChart) {
    const std::wstring expected =
        L"행: 14\n"
        L"화살표: 11\n"
        L"스텝: 8 (단타 6, 점프 1, 트리플 이상 1)\n"
        L"롱노트: 2 (0.5박, 0:00.250)\n"
        L"패널별: 3 1 1 0 1 | 2 1 0 1 1\n"
        L"패드 건너기: 4\n"
        L"길이: 0:01.187 (마지막 노트), 0:01.562 (마지막 행)\n"
        L"BPM: 120 ~ 240\n"
        L"평균 NPS: 9.27\n"
        L"최고 NPS: 6.77 (행 0-13, 0:00.000)\n"
        L"스트림: 없음\n"
        L"밀도 분포:\n"
        L"  0-2 NPS: 0마디\n"
        L"  2-4 NPS: 0마디\n"
        L"  4-6 NPS: 0마디\n"
        L"  6-8 NPS: 1마디\n";
    EXPECT_EQ(ChartStatsText(ComputeChartStats(DoublesChart(), true)), expected);
}

TEST(ChartStatsText, StreamLineAndDecimals) {
    ChartStats stats;
    stats.stream = BreakdownOfMeasures({true, true, false, true});
    EXPECT_NE(ChartStatsText(stats).find(L"스트림: 2 (1) 1 (모두 3마디)\n"), std::wstring::npos);
    // At most two decimals are kept, and trailing zeros go together with a bare point, so 2.999
    // rounds to 3.00 and shows as 3.
    EXPECT_EQ(DecimalText(150), L"150");
    EXPECT_EQ(DecimalText(133.333), L"133.33");
    EXPECT_EQ(DecimalText(7.5), L"7.5");
    EXPECT_EQ(DecimalText(2.999), L"3");
    EXPECT_EQ(DecimalText(0), L"0");
}

}  // namespace
}  // namespace stepwright
