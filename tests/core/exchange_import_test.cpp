// Hand-written .ssc and .ucs files open with the notes where the file puts
// them and at the times the other format's rules give, worked out here by
// hand.

#include <gtest/gtest.h>

#include <cmath>

#include "core/exchange/exchange_files.h"
#include "exchange_reference.h"

namespace stepwright {
namespace {

using namespace exchange;

const std::string kFixtures = std::string(STEPWRIGHT_FIXTURES) + "/exchange/";

struct Expected {
    int row;
    const wchar_t* panels;  // the first five panels
    long double ms;
};

void ExpectRows(const ChartData& chart, int rowCount, const std::vector<Expected>& expected) {
    ASSERT_EQ(chart.RowCount(), rowCount);
    const std::vector<long double> times = exchange_reference::ExactTimes(chart);
    int withNotes = 0;
    for (const StepRow& row : chart.StepRows) withNotes += !row.AllEmpty(0, kPanelCount);
    EXPECT_EQ(withNotes, static_cast<int>(expected.size()));
    for (const Expected& e : expected) {
        SCOPED_TRACE("row " + std::to_string(e.row));
        EXPECT_EQ(chart.StepRows[static_cast<size_t>(e.row)].str().substr(0, 5), e.panels);
        EXPECT_LE(std::fabs(times[static_cast<size_t>(e.row)] - e.ms), 0.5L);
    }
}

bool Says(const std::vector<exchange::Notice>& warnings, const std::string& part) {
    for (const std::string& warning : exchange::EnglishTexts(warnings))
        if (warning.find(part) != std::string::npos) return true;
    return false;
}

TEST(ExchangeImport, SscHoldStopDelayAndTwoTempos) {
    const ImportResult read = ImportChartFile(kFixtures + "holds-stops.ssc");
    ASSERT_TRUE(read.ok) << read.error;
    // Beat 0 at 0.5 s; a beat lasts 500 ms at 120 BPM and 250 ms at 240 from
    // beat 4; the stop at beat 2 comes after the tap there, the delay at beat
    // 6 before the note there. Quarter beats give one row each.
    const long double stop = 250, delay = 100;
    ExpectRows(read.chart, 29,
               {{0, L"10000", 500},
                {4, L"04000", 500 + 500},
                {5, L"04000", 500 + 1.25L * 500},
                {6, L"04000", 500 + 1.5L * 500},
                {7, L"04000", 500 + 1.75L * 500},
                {8, L"04100", 500 + 2 * 500},
                {9, L"04000", 500 + 2.25L * 500 + stop},
                {10, L"04000", 500 + 2.5L * 500 + stop},
                {12, L"00001", 500 + 3 * 500 + stop},
                {16, L"11000", 500 + 4 * 500 + stop},
                {24, L"00010", 500 + 4 * 500 + stop + 2 * 250 + delay},
                {28, L"00100", 500 + 4 * 500 + stop + 3 * 250 + delay}});
    EXPECT_EQ(read.chart.Song.TITLE, L"Holds and Stops");
    EXPECT_EQ(read.chart.Song.SONGFILE, L"holds.ogg");
    EXPECT_EQ(read.chart.Song.PLAYER, L"SINGLE");
    EXPECT_EQ(read.chart.Song.DIFFICULTY, 9);
    EXPECT_EQ(read.chart.Song.STARTTIME, 50);
    EXPECT_TRUE(Says(read.warnings, "chart 1 of the file's 2 pump charts"));
    EXPECT_TRUE(Says(read.warnings, "1 charts of other steps types"));
    EXPECT_TRUE(Says(read.warnings, "ARTIST"));

    const ImportResult second = ImportChartFile(kFixtures + "holds-stops.ssc", 2);
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(second.chart.Song.PLAYER, L"DOUBLE");
    EXPECT_EQ(second.chart.Song.DIFFICULTY, 21);
    EXPECT_EQ(second.chart.StepRows[0].str(), L"1000000001000");
}

TEST(ExchangeImport, SscNegativeOffsetAndTempoOffTheRowGrid) {
    const ImportResult read = ImportChartFile(kFixtures + "offsets-and-kinds.ssc");
    ASSERT_TRUE(read.ok) << read.error;
    // Beat 0 at -0.1 s; 150.5 BPM to beat 3, then 133.33 (533.32 rows a
    // minute at four rows a beat, not whole: mended); beat 8 warps to 9, on
    // one row.
    const long double first = 60000 / 150.5L, then = 60000 / 133.33L;
    ExpectRows(read.chart, 38,
               {{0, L"10000", -100},
                {4, L"01000", -100 + first},
                {9, L"01000", -100 + 2.25L * first},
                {20, L"00400", -100 + 3 * first + 2 * then},
                {21, L"00400", -100 + 3 * first + 2.25L * then},
                {22, L"00400", -100 + 3 * first + 2.5L * then},
                {23, L"00400", -100 + 3 * first + 2.75L * then},
                {24, L"00400", -100 + 3 * first + 3 * then},
                {25, L"00400", -100 + 3 * first + 3.25L * then},
                {26, L"00400", -100 + 3 * first + 3.5L * then},
                {27, L"00400", -100 + 3 * first + 3.75L * then},
                {28, L"00400", -100 + 3 * first + 4 * then},
                {37, L"00001", -100 + 3 * first + 6 * then}});
    EXPECT_EQ(read.chart.Song.STARTTIME, -10);
    for (const char* said : {"1 mines are left out", "1 rolls become holds", "1 lifts become taps",
                             "faster than a chart of ours holds", "speed changes are left out",
                             "within half a millisecond"})
        EXPECT_TRUE(Says(read.warnings, said)) << said;
}

TEST(ExchangeImport, UcsBlocksWithDelayInALaterBlock) {
    const ImportResult read = ImportChartFile(kFixtures + "blocks.ucs");
    ASSERT_TRUE(read.ok) << read.error;
    // Block 1: lead-in 250 ms, rows of 60000 / (120 x 2) = 250 ms; block 2:
    // rows of 100 ms; block 3: 172.5 ms after block 2's four rows.
    const long double block2 = 250 + 4 * 250, block3 = block2 + 4 * 100 + 172.5L;
    ExpectRows(read.chart, 10,
               {{0, L"10000", 250},
                {1, L"04000", 500},
                {2, L"04000", 750},
                {3, L"04000", 1000},
                {4, L"00100", block2},
                {5, L"00040", block2 + 100},
                {6, L"00040", block2 + 200},
                {7, L"10000", block2 + 300},
                {8, L"00001", block3},
                {9, L"10000", block3 + 100}});
    EXPECT_EQ(read.chart.Song.TITLE, L"blocks");
    EXPECT_EQ(read.chart.Song.STARTTIME, 25);
    EXPECT_TRUE(Says(read.warnings, "within half a millisecond"));
}

}  // namespace
}  // namespace stepwright
