// Charts as the community writes them: timing tricks, close holds, wide and
// bracketed lines, a chart's own offset, .sm files. Every note's time is
// worked out by hand from the file and must come within half a millisecond.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "core/exchange/exchange_files.h"
#include "core/exchange/simfile.h"
#include "core/exchange/ssc_format.h"
#include "core/exchange/timed_rows.h"
#include "exchange_reference.h"

namespace stepwright {
namespace {

using namespace exchange;

const std::string kFixtures = std::string(STEPWRIGHT_FIXTURES) + "/exchange/";

struct NoteRow {
    std::wstring panels;
    long double ms;
};

// The rows with notes, in order, against the times expected for them.
void ExpectNotes(const ChartData& chart, const std::vector<NoteRow>& expected) {
    const std::vector<long double> times = exchange_reference::ExactTimes(chart);
    const size_t panels = chart.Song.PLAYER == L"DOUBLE" ? 10 : 5;
    std::vector<NoteRow> found;
    for (size_t r = 0; r < chart.StepRows.size(); ++r)
        if (!chart.StepRows[r].AllEmpty(0, kPanelCount))
            found.push_back({chart.StepRows[r].str().substr(0, panels), times[r]});
    ASSERT_EQ(found.size(), expected.size());
    for (size_t k = 0; k < found.size(); ++k) {
        SCOPED_TRACE("note row " + std::to_string(k));
        EXPECT_EQ(found[k].panels, expected[k].panels);
        EXPECT_LE(std::fabs(found[k].ms - expected[k].ms), 0.5L)
            << "at " << static_cast<double>(found[k].ms);
    }
}

bool Says(const std::vector<exchange::Notice>& warnings, const std::string& part) {
    for (const std::string& warning : exchange::EnglishTexts(warnings))
        if (warning.find(part) != std::string::npos) return true;
    return false;
}

TEST(CommunityImport, JumpsWarpsAndFakes) {
    const ImportResult read = ImportChartFile(kFixtures + "jumps-warps-fakes.ssc");
    ASSERT_TRUE(read.ok) << read.error;
    // 500 ms a beat; beats 4 to 5 at a billion BPM take 0.00006 ms; beats 8
    // to 10 are warped (the note on 8 is skipped, the one on 9 stands on a
    // stop of 250 ms and is played); the note on 12 is fake.
    const long double jump = 60000.0L / 1e9L / 8;
    std::vector<NoteRow> expected = {{L"10000", 0}, {L"01000", 500}, {L"00100", 2000}};
    for (int k = 1; k < 8; ++k) expected.push_back({L"00010", 2000 + k * jump});
    const long double after = 2000 + 8 * jump;
    expected.insert(expected.end(), {{L"00001", after},
                                     {L"10000", after + 500},
                                     {L"01000", after + 1500},
                                     {L"00100", after + 1750},
                                     {L"00010", after + 2250},
                                     {L"10000", after + 3250},
                                     {L"01000", after + 4250}});
    ExpectNotes(read.chart, expected);
    for (const char* said :
         {"1 notes inside warps are left out", "1 notes inside fake segments are left out",
          "faster than a chart of ours holds"})
        EXPECT_TRUE(Says(read.warnings, said)) << said;
    EXPECT_EQ(read.chart.Song.DIFFICULTY, 14);
}

TEST(CommunityImport, CloseHoldsWideAndBracketedLinesAndTheChartsOwnOffset) {
    const ImportResult read = ImportChartFile(kFixtures + "close-holds-wide-lines.ssc");
    ASSERT_TRUE(read.ok) << read.error;
    // The song's offset: beat 0 at 100 ms (the chart's own #OFFSET alone does
    // not count); 400 ms a beat. Holds on beats 0-1 and 1.25-2 of the same
    // panel, with an empty row on beat 1.125 between them: eight rows a beat
    // from beat 1 to 2, four elsewhere.
    std::vector<NoteRow> expected;
    for (int eighth = 0; eighth <= 16; ++eighth)
        if (eighth > 9 || eighth % 2 == 0) expected.push_back({L"40000", 100 + 50.0L * eighth});
    expected.insert(expected.end(), {{L"10100", 1700}, {L"00001", 2900}});
    ExpectNotes(read.chart, expected);
    EXPECT_TRUE(Says(read.warnings, "the first is line 20)")) << "the wide line";
    EXPECT_TRUE(Says(read.warnings, "3 bracketed notes are read by their kind"));
    EXPECT_TRUE(Says(read.warnings, "1 tick counts at negative beats are left out"));
    EXPECT_FALSE(Says(read.warnings, "one long note"));
}

TEST(CommunityImport, ChartWithoutTempoPlaysAtSixty) {
    const ImportResult read = ReadSsc(
        "#TITLE:t;\n#NOTEDATA:;\n#STEPSTYPE:pump-single;\n#NOTES:\n10000\n01000\n00000\n00100\n;\n");
    ASSERT_TRUE(read.ok) << read.error;
    ExpectNotes(read.chart, {{L"10000", 0}, {L"01000", 1000}, {L"00100", 3000}});
    EXPECT_TRUE(Says(read.warnings, "60 BPM is used"));
}

TEST(CommunityImport, SmFilesWithSeveralCharts) {
    const ImportResult single = ImportChartFile(kFixtures + "old-format.sm");
    ASSERT_TRUE(single.ok) << single.error;
    // Beat 0 at 200 ms, 500 ms a beat, a stop of 500 ms after beat 1, then
    // 250 ms a beat from beat 2.
    ExpectNotes(
        single.chart,
        {{L"10000", 200}, {L"01000", 700}, {L"00100", 1700}, {L"00010", 1950}, {L"00001", 2200}});
    EXPECT_EQ(single.chart.Song.TITLE, L"Old Format");
    EXPECT_EQ(single.chart.Song.SONGFILE, L"old.mp3");
    EXPECT_EQ(single.chart.Song.DIFFICULTY, 12);
    EXPECT_TRUE(Says(single.warnings, "1 charts of other steps types are left out"));

    const ImportResult doubles = ImportChartFile(kFixtures + "old-format.sm", 2);
    ASSERT_TRUE(doubles.ok) << doubles.error;
    EXPECT_EQ(doubles.chart.Song.PLAYER, L"DOUBLE");
    ExpectNotes(doubles.chart, {{L"1000000001", 200}});

    std::string bytes;
    {
        std::ifstream in(kFixtures + "old-format.sm", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const Simfile file(bytes, SimfileKind::Sm);
    ASSERT_EQ(file.PumpCharts().size(), 2u);
    EXPECT_EQ(file.OtherCharts(), 1u);
    const ChartSummary& first = file.PumpCharts()[0];
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.stepsType, "pump-single");
    EXPECT_EQ(first.difficulty, "Hard");
    EXPECT_EQ(first.meter, "12");
    EXPECT_EQ(first.description, "Author");
    EXPECT_EQ(first.notes, 5);
    EXPECT_EQ(file.PumpCharts()[1].notes, 2);
}

// Notes in braces carry the game's own attributes: a fake flag of 1 means
// shown but never judged, so such a note (and a fake hold's tail, whatever
// its own flag) is left out with the fakes; other kinds in braces are named.
TEST(CommunityImport, BracketedFakesAttributesAndKeysoundIndices) {
    const std::string notes =
        "{1|h|0|0}0000\n0{1|v|1|0}000\n00{2|n|1|0}00\n00{3|n|1|0}00\n,\n"
        "001[3]00\n000{X|v|1|0}0\n{M|n|1|0}0000\n0000{1|s|0|0}\n,\n"
        "{2|n|1|0}0000\n00000\n30000\n{108}{108}{108}{108}{108}\n;\n";
    for (const SimfileKind kind : {SimfileKind::Ssc, SimfileKind::Sm}) {
        SCOPED_TRACE(kind == SimfileKind::Ssc ? "ssc" : "sm");
        const std::string text =
            kind == SimfileKind::Ssc
                ? "#BPMS:0=120;\n#NOTEDATA:;\n#STEPSTYPE:pump-single;\n#NOTES:\n" + notes
                : "#BPMS:0=120;\n#NOTES:pump-single:d:Hard:9:0,0,0,0,0:\n" + notes;
        const Simfile file(text, kind);
        ASSERT_EQ(file.PumpCharts().size(), 1u);
        EXPECT_EQ(file.PumpCharts()[0].notes, 3);
        const ImportResult read = file.Read(1);
        ASSERT_TRUE(read.ok) << read.error;
        ExpectNotes(read.chart, {{L"10000", 0}, {L"00100", 2000}, {L"00001", 3500}});
        for (const char* said :
             {"2 bracketed notes are read by their kind", "3 fake notes are left out",
              "1 keysound indices after notes are left out", "1 notes of unknown kind 'X'",
              "5 notes of unknown kind '108'", "1 mines are left out"})
            EXPECT_TRUE(Says(read.warnings, said)) << said;
        for (const char* unsaid : {"without a head", "without a tail", "more characters"})
            EXPECT_FALSE(Says(read.warnings, unsaid)) << unsaid;
    }
}

// Single and double charts keep the numbers they always had; half-double
// charts follow and read as double charts on the six middle panels; charts
// for two players are listed last and refused with the reason.
TEST(CommunityImport, HalfDoubleChartsAndChartsForTwoPlayers) {
    const std::string text =
        "#TITLE:t;\n#BPMS:0=120;\n"
        "#NOTEDATA:;\n#STEPSTYPE:pump-halfdouble;\n#DIFFICULTY:Hard;\n#METER:10;\n"
        "#NOTES:\n100000\n000001\n;\n"
        "#NOTEDATA:;\n#STEPSTYPE:pump-routine;\n#NOTES:\n0000000000\n;\n"
        "#NOTEDATA:;\n#STEPSTYPE:pump-single;\n#NOTES:\n10000\n;\n"
        "#NOTEDATA:;\n#STEPSTYPE:dance-single;\n#NOTES:\n1000\n;\n"
        "#NOTEDATA:;\n#STEPSTYPE:pump-double;\n#NOTES:\n1000000000\n;\n"
        "#NOTEDATA:;\n#STEPSTYPE:pump-couple;\n#NOTES:\n0000000000\n;\n";
    const Simfile file(text, SimfileKind::Ssc);
    std::vector<std::pair<std::string, bool>> listed;
    for (const ChartSummary& chart : file.PumpCharts()) {
        EXPECT_EQ(chart.number, static_cast<int>(listed.size()) + 1);
        listed.emplace_back(chart.stepsType, chart.importable);
    }
    const std::vector<std::pair<std::string, bool>> expected = {{"pump-single", true},
                                                                {"pump-double", true},
                                                                {"pump-halfdouble", true},
                                                                {"pump-routine", false},
                                                                {"pump-couple", false}};
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(file.OtherCharts(), 1u);

    const ImportResult half = file.Read(3);
    ASSERT_TRUE(half.ok) << half.error;
    EXPECT_EQ(half.chart.Song.PLAYER, L"DOUBLE");
    EXPECT_EQ(half.chart.Song.DIFFICULTY, 10);
    ExpectNotes(half.chart, {{L"0010000000", 0}, {L"0000000100", 1000}});

    for (const int number : {4, 5}) {
        const ImportResult routine = file.Read(number);
        EXPECT_FALSE(routine.ok);
        EXPECT_NE(routine.error.find("two players' notes"), std::string::npos) << routine.error;
        EXPECT_NE(routine.error.find(file.PumpCharts()[number - 1].stepsType), std::string::npos);
    }
    const ImportResult onlyRoutine =
        ReadSsc("#BPMS:0=120;\n#NOTEDATA:;\n#STEPSTYPE:pump-routine;\n#NOTES:\n0000000000\n;\n");
    EXPECT_FALSE(onlyRoutine.ok);
    EXPECT_NE(onlyRoutine.error.find("two players' notes"), std::string::npos);
}

// A hold that starts a 192nd of a measure after another of its panel ends
// stays a long note of its own: the beat between them takes a finer grid,
// the rest of the chart keeps its own.
TEST(CommunityImport, TouchingHoldsStayApartOnAFinerGrid) {
    std::string notes;
    for (int line = 0; line < 192; ++line)
        notes += line == 0 || line == 49    ? "20000\n"
                 : line == 48 || line == 96 ? "30000\n"
                                            : "00000\n";
    notes += ",\n01000\n00100\n00010\n00001\n;\n";
    const ImportResult read =
        ReadSsc("#BPMS:0=120;\n#NOTEDATA:;\n#STEPSTYPE:pump-single;\n#NOTES:\n" + notes);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_FALSE(Says(read.warnings, "one long note"));
    const std::vector<long double> times = exchange_reference::ExactTimes(read.chart);
    // The long notes of the first panel, as first and last row.
    std::vector<std::pair<size_t, size_t>> holds;
    for (size_t r = 0; r < read.chart.StepRows.size(); ++r) {
        if (read.chart.StepRows[r][0] != L'4') continue;
        if (holds.empty() || holds.back().second + 1 != r)
            holds.push_back({r, r});
        else
            holds.back().second = r;
    }
    ASSERT_EQ(holds.size(), 2u);
    const double beat = 500, step = beat / 48;
    EXPECT_NEAR(static_cast<double>(times[holds[0].first]), 0, 0.5);
    EXPECT_NEAR(static_cast<double>(times[holds[0].second]), beat, 0.5);
    EXPECT_NEAR(static_cast<double>(times[holds[1].first]), beat + step, 0.5);
    EXPECT_NEAR(static_cast<double>(times[holds[1].second]), 2 * beat, 0.5);
    // 96 rows for the beat of the touch; a sixteenth grid would not part them.
    EXPECT_LT(read.chart.StepRows.size(), 150u);
}

// A pause of years ends the song inside it: the notes after it are never
// reached, so they are left out with it. A stop comes after the notes of
// its beat, a delay before them.
TEST(CommunityImport, NotesAfterAnEndlessPauseAreNeverReached) {
    struct Case {
        const char* pause;
        std::vector<NoteRow> kept;
        const char* said;
    };
    const Case cases[] = {
        {"#STOPS:1=99999999;", {{L"10000", 0}, {L"01000", 500}}, "2 notes after a pause"},
        {"#DELAYS:1=1e10;", {{L"10000", 0}}, "3 notes after a pause"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pause);
        const ImportResult read = ReadSsc(
            std::string("#BPMS:0=120;\n") + c.pause +
            "\n#NOTEDATA:;\n#STEPSTYPE:pump-single;\n#NOTES:\n10000\n01000\n00100\n00010\n;\n");
        ASSERT_TRUE(read.ok) << read.error;
        ExpectNotes(read.chart, c.kept);
        EXPECT_TRUE(Says(read.warnings, c.said));
        EXPECT_TRUE(Says(read.warnings, "1 pauses of more than a day are left out"));
    }
}

// Rows faster than a chart holds take the fastest it does; the rows after
// them give the time back, so later notes stay within half a millisecond
// even after thousands of such rows.
TEST(CommunityImport, RowsAfterTooFastOnesCatchUp) {
    TimedChart timed;
    StepRow note;
    note[0] = L'1';
    for (int k = 0; k < 20000; ++k)
        timed.rows.push_back({StepRow(), 4, std::numeric_limits<long double>::infinity(), 0});
    for (int k = 0; k < 40; ++k) timed.rows.push_back({note, 4, 480, k == 10 ? 3.0L : 0});
    std::vector<Notice> warnings;
    const ChartData chart = BuildTimedChart(timed, SongInfo(), warnings);
    const std::vector<long double> ours = exchange_reference::ExactTimes(chart);
    const std::vector<long double> source = SourceTimes(timed);
    ASSERT_EQ(ours.size(), source.size());
    // 20,000 rows of 60 ns: 1.2 ms late on reaching the first note.
    EXPECT_GT(ours[20000] - source[20000], 1.0L);
    for (size_t r = 20001; r < ours.size(); ++r)
        EXPECT_LE(std::fabs(ours[r] - source[r]), 0.5L) << "row " << r;
    EXPECT_TRUE(Says(warnings, "20000 rows come faster than a chart of ours holds"));
    EXPECT_TRUE(Says(warnings, "come up to 1.2"));
}

}  // namespace
}  // namespace stepwright
