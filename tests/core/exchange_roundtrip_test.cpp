// Generated charts through .ssc and .ucs and back: every note and long note
// stays, every row keeps its time, and the file itself, read by the other
// format's rules, puts every note at our time.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/chart_data.h"
#include "core/exchange/ssc_format.h"
#include "core/exchange/ucs_format.h"
#include "exchange_reference.h"

namespace stepwright {
namespace {

using namespace exchange;
using exchange_reference::ExactTimes;

// Taps, long notes of 2 to 8 rows, and every kind of timing command: tempos
// with and without decimals, tick counts that divide 48 and some that do
// not, delays and delay beats (on rows of their own, so that a delay beat
// counts rows of the row's own tempo).
ChartData GeneratedChart(uint32_t seed, bool doubles, int32_t start) {
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    ChartData chart;
    chart.Song.PLAYER = doubles ? L"DOUBLE" : L"SINGLE";
    chart.Song.BPM = L"150";
    chart.Song.TICKCOUNT = 4;
    chart.Song.STARTTIME = start;
    const int panels = doubles ? 10 : 5, rows = 600;
    chart.StepRows.assign(rows, StepRow());
    for (int r = 0; r < rows; ++r)
        if (pick(3) == 0)
            chart.StepRows[static_cast<size_t>(r)][static_cast<size_t>(pick(panels))] = L'1';
    for (int from = 3; from + 10 < rows; from += 20) {
        const int panel = pick(panels), length = 2 + pick(7);
        for (int r = from; r < from + length; ++r)
            chart.StepRows[static_cast<size_t>(r)][static_cast<size_t>(panel)] = L'4';
    }
    chart.StepRows.back()[0] = L'1';
    const wchar_t* const tempos[] = {L"|B97.5|",   L"|B133.33|", L"|B180|",
                                     L"|B200.25|", L"|B150|",    L"|B61|"};
    const wchar_t* const ticks[] = {L"|T4|", L"|T8|", L"|T6|",  L"|T3|", L"|T12|",
                                    L"|T5|", L"|T7|", L"|T20|", L"|T1|"};
    const wchar_t* const pauses[] = {L"|D250|", L"#DELAY:1000;", L"|E2|", L"#DELAYBEAT:3;",
                                     L"|D7|"};
    for (int r = 1; r < rows; r += 7 + pick(20)) {
        switch (pick(4)) {
            case 0: chart.RowCommands[r] = {tempos[pick(6)]}; break;
            case 1: chart.RowCommands[r] = {ticks[pick(9)]}; break;
            case 2: chart.RowCommands[r] = {ticks[pick(9)], tempos[pick(6)]}; break;
            default: chart.RowCommands[r] = {pauses[pick(5)]}; break;
        }
    }
    return chart;
}

std::vector<std::wstring> ShownPanels(const ChartData& chart) {
    std::vector<std::wstring> rows;
    const size_t panels = chart.Song.PLAYER == L"SINGLE" ? 5 : 10;
    for (const StepRow& row : chart.StepRows) rows.push_back(row.str().substr(0, panels));
    return rows;
}

long double LargestGap(const std::vector<long double>& a, const std::vector<long double>& b) {
    EXPECT_EQ(a.size(), b.size());
    long double largest = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::fabs(a[i] - b[i]));
    return largest;
}

struct Direction {
    const char* name;
    ExportResult (*write)(const ChartData&);
    ImportResult (*read)(std::string_view);
    std::vector<exchange_reference::TimedLine> (*fileTimes)(const std::string&);
    bool holdBodies;  // whether the file has a line for every row of a hold
};

ImportResult ReadFirstSsc(std::string_view bytes) { return ReadSsc(bytes); }

const Direction kDirections[] = {
    {"ssc", WriteSsc, ReadFirstSsc, exchange_reference::SscNoteTimes, false},
    {"ucs", WriteUcs, ReadUcs, exchange_reference::UcsNoteTimes, true},
};

TEST(ExchangeRoundTrip, KeepsNotesLongNotesAndRowTimes) {
    struct Case {
        uint32_t seed;
        bool doubles;
        int32_t start;
    };
    const Case cases[] = {
        {1, false, 25}, {2, true, 0}, {3, false, -12}, {4, true, 137}, {5, false, 3}};
    for (const Direction& direction : kDirections) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(direction.name) + " seed " + std::to_string(c.seed));
            ChartData original = GeneratedChart(c.seed, c.doubles, c.start);
            const ExportResult written = direction.write(original);
            const ImportResult read = direction.read(written.bytes);
            ASSERT_TRUE(read.ok) << read.error;
            EXPECT_EQ(ShownPanels(read.chart), ShownPanels(original));
            EXPECT_EQ(read.chart.Song.PLAYER, original.Song.PLAYER);
            EXPECT_LT(LargestGap(ExactTimes(read.chart), ExactTimes(original)), 1.0L);
            // Whole tempo products and whole or row-counted pauses come back
            // exactly, so the model's own table is the same.
            original.BuildRowTimes();
            ChartData back = read.chart;
            back.BuildRowTimes();
            EXPECT_EQ(back.RowTimes, original.RowTimes);

            // The file read by the other format's rules.
            const auto lines = direction.fileTimes(written.bytes);
            std::vector<long double> fileTimes;
            for (const auto& line : lines) fileTimes.push_back(line.ms);
            EXPECT_LT(LargestGap(fileTimes,
                                 exchange_reference::NoteRowTimes(original, direction.holdBodies)),
                      1.0L);
        }
    }
}

// Empty rows after the last note come back: the .ssc's tempo list ends with
// an entry on the last row, even at the tempo in force, for this.
TEST(ExchangeRoundTrip, EmptyRowsAfterTheLastNoteStay) {
    for (int rows : {2, 14, 17, 64}) {
        ChartData chart;
        chart.Song.BPM = L"137.5";
        chart.StepRows.assign(static_cast<size_t>(rows), StepRow());
        chart.StepRows[0][0] = L'1';
        for (const Direction& direction : kDirections) {
            const ImportResult read = direction.read(direction.write(chart).bytes);
            ASSERT_TRUE(read.ok) << direction.name << ": " << read.error;
            EXPECT_EQ(read.chart.RowCount(), rows) << direction.name;
        }
    }
}

// A chart that the reader gives without rows (only the end row) still makes
// files that read back.
TEST(ExchangeRoundTrip, ChartWithoutRows) {
    ChartData empty;
    empty.StepRows.clear();
    for (const Direction& direction : kDirections) {
        const ImportResult read = direction.read(direction.write(empty).bytes);
        EXPECT_TRUE(read.ok) << direction.name << ": " << read.error;
    }
}

// An hour of rows at a tempo whose product is not whole on the way in: no
// row drifts, however long the chart.
TEST(ExchangeRoundTrip, LongChartsDoNotDrift) {
    std::string ucs = ":Format=1\n:Mode=Single\n:BPM=133.33\n:Delay=172.5\n:Beat=4\n:Split=4\n";
    const int rows = 32000;  // an hour at 533.32 rows a minute
    for (int r = 0; r < rows; ++r) ucs += r % 4 == 0 ? "X....\n" : ".....\n";
    const ImportResult read = ReadUcs(ucs);
    ASSERT_TRUE(read.ok) << read.error;
    const std::vector<long double> ours = ExactTimes(read.chart);
    // One empty row goes first: 172.5 ms is off the 10 ms steps of the start.
    ASSERT_EQ(ours.size(), static_cast<size_t>(rows) + 1);
    long double largest = 0;
    for (int r = 0; r < rows; ++r)
        largest = std::max(largest, std::fabs(ours[static_cast<size_t>(r) + 1] -
                                              (172.5L + r * 60000.0L / 533.32L)));
    EXPECT_LE(largest, 0.5L + 1e-9L);
    EXPECT_EQ(read.chart.StepRows[0], kEmptyStepRow);
    ASSERT_EQ(read.warnings.size(), 2u);
    EXPECT_NE(exchange::EnglishText(read.warnings[0]).find("empty row goes before it"),
              std::string::npos);
    EXPECT_NE(exchange::EnglishText(read.warnings[1]).find("within half a millisecond"),
              std::string::npos);
}

}  // namespace
}  // namespace stepwright
