// What cannot travel is named, and hostile or broken input is refused with a
// reason.

#include <gtest/gtest.h>

#include "core/exchange/ssc_format.h"
#include "core/exchange/ucs_format.h"

namespace stepwright {
namespace {

using namespace exchange;

// Looks for part inside the English of each warning, so a test names only the words that matter
// and does not depend on the order or number of warnings. An empty list gives false.
bool Says(const std::vector<exchange::Notice>& warnings, const std::string& part) {
    for (const std::string& warning : exchange::EnglishTexts(warnings))
        if (warning.find(part) != std::string::npos) return true;
    return false;
}

// A pump-single .ssc file around the given song tags and notes.
std::string Ssc(const std::string& song,
                const std::string& notes = "10000\n00000\n00000\n00000\n") {
    return "#TITLE:t;\n#BPMS:0=120;\n" + song +
           "\n#NOTEDATA:;\n#STEPSTYPE:pump-single;\n#NOTES:\n" + notes + ";\n";
}

std::string Ucs(const std::string& body) { return ":Format=1\n:Mode=Single\n" + body; }

// Each string is one row of 13 codes, and the keys of commands are row indexes from 0. A key may
// lie past the last row; some tests below use that. Song keeps its defaults.
ChartData Chart(const std::vector<std::wstring>& rows, RowCommandMap commands = {}) {
    ChartData chart;
    chart.StepRows.assign(rows.begin(), rows.end());
    chart.RowCommands = std::move(commands);
    return chart;
}

TEST(ExchangeWarnings, ImportNamesWhatIsLeftOut) {
    struct Case {
        const char* name;
        ImportResult read;
        const char* said;
    };
    // Four note lines fill a measure of four beats, one line a beat, so the second line of the
    // warp and fake segment cases is at beat 1, where the segment starts. In the case with years
    // of stop, the first measure has two lines and the second has one, which puts the last note at
    // beat 4: the stop at beat 4 and the delay at beat 5 both come after it, hence 2 pauses.
    const Case cases[] = {
        {"mines", ReadSsc(Ssc("", "M0000\n00000\n00000\n10000\n")), "1 mines are left out"},
        {"fakes", ReadSsc(Ssc("", "F0000\n00000\n00000\n10000\n")), "1 fake notes are left out"},
        {"keysounds", ReadSsc(Ssc("", "K0000\n00000\n00000\n10000\n")),
         "1 keysound notes are left out"},
        {"rolls", ReadSsc(Ssc("", "40000\n00000\n30000\n00000\n")), "1 rolls become holds"},
        {"lifts", ReadSsc(Ssc("", "L0000\n00000\n00000\n00000\n")), "1 lifts become taps"},
        {"head without tail", ReadSsc(Ssc("", "20000\n00000\n00000\n00000\n")),
         "hold heads without a tail"},
        {"notes in warps", ReadSsc(Ssc("#WARPS:1=0.5;", "10000\n10000\n00000\n00000\n")),
         "1 notes inside warps are left out"},
        {"notes in fake segments", ReadSsc(Ssc("#FAKES:1=0.5;", "10000\n10000\n00000\n00000\n")),
         "1 notes inside fake segments are left out"},
        {"no tempo", ReadSsc("#NOTEDATA:;\n#STEPSTYPE:pump-single;\n#NOTES:\n10000\n;"),
         "60 BPM is used"},
        {"tempo of 62 digits", ReadSsc(Ssc("#BPMS:0=9e61;")), "faster than a chart of ours holds"},
        {"tick counts before the first beat", ReadSsc(Ssc("#TICKCOUNTS:-4=2,0=4;")),
         "1 tick counts at negative beats are left out"},
        {"speeds", ReadSsc(Ssc("#SPEEDS:0=1=0=0,1=2=0=0;")), "speed changes"},
        {"scrolls", ReadSsc(Ssc("#SCROLLS:2=0.5;")), "scroll changes"},
        {"time signatures", ReadSsc(Ssc("#TIMESIGNATURES:0=3=4;")), "time signatures are left out"},
        {"combos", ReadSsc(Ssc("#COMBOS:0=2;")), "combo multipliers"},
        {"song tags", ReadSsc(Ssc("#ARTIST:a;\n#BANNER:b.png;")), "left out: ARTIST, BANNER"},
        {"other games",
         ReadSsc(Ssc("") + "#NOTEDATA:;\n#STEPSTYPE:dance-single;\n#NOTES:\n1000\n;"),
         "1 charts of other steps types"},
        {"short lines", ReadSsc(Ssc("", "10000\n1000\n01\n00000\n")),
         "2 lines have fewer characters than the chart's 5 panels (the first is line 8): the "
         "panels they leave out are read as empty"},
        {"stop of years after the last note",
         ReadSsc(Ssc("#STOPS:4=99999999;\n#DELAYS:5=1e10;", "10000\n00000\n,\n10000\n")),
         "2 pauses of more than a day are left out: the song ends in them"},
        {"ucs header", ReadUcs(Ucs(":Title=x\n:BPM=120\n:Delay=0\n:Beat=4\n:Split=4\nX....\n")),
         ":Title is left out"},
        {"ucs touching holds",
         ReadUcs(Ucs(":BPM=120\n:Delay=0\n:Beat=4\n:Split=4\nM....\nW....\nM....\nW....\n")),
         "each such pair becomes one long note"},
    };
    for (const Case& c : cases) {
        // Leaving something out is no refusal: the chart must still be read, with the loss named
        // in a warning.
        ASSERT_TRUE(c.read.ok) << c.name << ": " << c.read.error;
        EXPECT_TRUE(Says(c.read.warnings, c.said)) << c.name;
    }
    // Defaults that StepMania writes for tags not in use say nothing.
    const ImportResult plain =
        ReadSsc(Ssc("#SPEEDS:0=1=0=0;\n#SCROLLS:0=1;\n#TIMESIGNATURES:0=4=4;\n#COMBOS:0=1;"));
    ASSERT_TRUE(plain.ok);
    // The message after << is evaluated only when the check fails, that is when there is a
    // warning, so front() is not called on an empty list.
    EXPECT_TRUE(plain.warnings.empty()) << exchange::EnglishText(plain.warnings.front());
}

TEST(ExchangeWarnings, ExportNamesWhatIsLeftOut) {
    // A single chart shows the codes at indexes 0 to 4. These rows have theirs at indexes 6 and
    // 10, so both are counted as outside the 5 panels.
    ChartData hidden = Chart({L"0000001000000", L"0000000000100"});
    // A 4 marks one row of a long note; with no 4 in the next row, this note starts and ends on
    // the same row.
    ChartData oneRow = Chart({L"4000000000000", L"1000000000000"});
    // 48 / 5 is not whole, so rows at this tick count have no exact place on the grid of 48 rows a
    // beat. Only row 1 is counted, as the command starts there.
    ChartData oddTick = Chart({L"1000000000000", L"1000000000000"}, {{1, {L"|T5|"}}});
    ChartData fineTick = Chart({L"1000000000000", L"1000000000000"}, {{0, {L"|T200|"}}});
    ChartData fields = Chart({L"1000000000000"});
    fields.Song.INTROFILE = L"intro.ogg";
    // Both formats must name this field and INTROFILE. The .ucs case also expects TITLE, which
    // this chart leaves at its default.
    fields.Song.BUNKI = 3;
    ChartData couple = Chart({L"1000000000000"});
    couple.Song.PLAYER = L"COUPLE";
    // The chart has one row, index 0, so its pause has no row after it and the tempo at key 1 lies
    // past the end. The .ucs case looks for the first, the .ssc case for the second.
    ChartData lastPause = Chart({L"1000000000000"}, {{0, {L"|D20|"}}, {1, {L"|B90|"}}});
    struct Case {
        const char* name;
        ExportResult written;
        const char* said;
    };
    const Case cases[] = {
        {"second pad of a single chart", WriteSsc(hidden), "2 codes outside the 5 panels"},
        {"one-row long note", WriteUcs(oneRow), "1 long notes of one row are written as taps"},
        {"tick count not dividing 48", WriteSsc(oddTick),
         "1 rows have a tick count that does not divide 48"},
        {"Split above 128", WriteUcs(fineTick), "written with Split 128"},
        {"fields in .ssc", WriteSsc(fields), "left out: INTROFILE, BUNKI"},
        {"fields in .ucs", WriteUcs(fields), "left out: TITLE, INTROFILE, BUNKI"},
        {"pause after the last row", WriteUcs(lastPause), "pause after the last row"},
        {"player of neither mode", WriteSsc(couple), "\"COUPLE\" is neither SINGLE nor DOUBLE"},
        {"commands after the last row", WriteSsc(lastPause), "1 commands after the last row"},
    };
    for (const Case& c : cases) EXPECT_TRUE(Says(c.written.warnings, c.said)) << c.name;
}

TEST(ExchangeWarnings, RefusesBrokenAndHostileInput) {
    std::string farNote =
        "#TITLE:t;\n#BPMS:0=120;\n#NOTEDATA:;\n#STEPSTYPE:pump-single;\n#NOTES:\n";
    // A small text that asks for a huge chart. The note on the second of 192 lines needs 48 rows a
    // beat, and at 192 rows a measure the 6000 measures before it come to 1,152,000 rows, over the
    // limit of 1,000,000.
    for (int m = 0; m < 6000; ++m) farNote += "00000\n,\n";
    for (int l = 0; l < 192; ++l) farNote += l == 1 ? "10000\n" : "00000\n";
    farNote += ";";
    std::string manyRows = Ucs(":BPM=120\n:Delay=0\n:Beat=4\n:Split=4\n");
    // The <= makes this kMaxRows + 1 rows, the smallest count that must be refused.
    for (int64_t r = 0; r <= kMaxRows; ++r) manyRows += ".....\n";
    struct Case {
        const char* name;
        ImportResult read;
        const char* reason;
    };
    // Reasons are matched in part. Two .ucs cases rest on the product of tempo and Split: 9000000
    // * 1000 is 9,000,000,000 rows a minute, and 0.0001 * 6 is 0.0006, which makes one row last
    // 100,000 minutes where a day has 1440. The negative :Delay is refused as one that follows
    // rows already read.
    const Case cases[] = {
        {"no pump chart",
         ReadSsc("#BPMS:0=120;\n#NOTEDATA:;\n#STEPSTYPE:dance-single;\n#NOTES:\n1000\n;"),
         "no pump-single, pump-double or pump-halfdouble chart"},
        {"no such chart", ReadSsc(Ssc(""), 2), "there is no chart 2"},
        {"tempo 0", ReadSsc(Ssc("#BPMS:0=0;")), "line 3: the tempo 0 at beat 0 is not above 0"},
        {"negative tempo", ReadSsc(Ssc("#BPMS:0=120,1=-60;")), "negative tempos"},
        // Past every integer type: named without converting to one.
        {"stop of 51 digits", ReadSsc(Ssc("#STOPS:1=-1.5e50;")),
         "line 3: a pause of -1.5e50 s at beat 1"},
        {"negative stop", ReadSsc(Ssc("#STOPS:1=-0.5;")), "negative pauses"},
        {"negative warp", ReadSsc(Ssc("#WARPS:1=-0.5;")),
         "line 3: #WARPS at beat 1 has a negative length"},
        {"tick count 50", ReadSsc(Ssc("#TICKCOUNTS:0=50;")), "from 0 to 48"},
        {"beat far away", ReadSsc(Ssc("#BPMS:0=120,1e12=90;")), "outside the chart's beats"},
        {"not a number", ReadSsc(Ssc("#BPMS:0=fast;")), "not a number"},
        {"nan", ReadSsc(Ssc("#BPMS:0=nan;")), "not a number"},
        {"offset of years", ReadSsc(Ssc("#OFFSET:1e12;")), "#OFFSET"},
        {"more rows than a chart holds", ReadSsc(farNote), "more than 1000000 rows"},
        {"ucs without mode", ReadUcs(":BPM=120\n:Split=4\nX....\n"), "before :Mode"},
        {"ucs other mode", ReadUcs(":Mode=Couple\n"), "neither Single nor Double"},
        {"ucs Split 0", ReadUcs(Ucs(":BPM=120\n:Split=0\n")), "the Split is not"},
        {"ucs Split of thousands", ReadUcs(Ucs(":BPM=120\n:Split=5000\n")), "the Split is not"},
        {"ucs tempo", ReadUcs(Ucs(":BPM=-1\n")), "the BPM is not"},
        {"ucs absurd rows a minute", ReadUcs(Ucs(":BPM=9000000\n:Split=1000\nX....\n")),
         "rows a minute"},
        {"ucs rows of more than a day", ReadUcs(Ucs(":BPM=0.0001\n:Split=6\nX....\nX....\n")),
         "longer than a day"},
        {"ucs rows before tempo", ReadUcs(Ucs("X....\n")), "before the block's :BPM"},
        {"ucs wide row", ReadUcs(Ucs(":BPM=120\n:Split=4\nX.....\n")), "a row of 6 characters"},
        {"ucs unknown note", ReadUcs(Ucs(":BPM=120\n:Split=4\nZ....\n")), "'Z' is none of"},
        {"ucs negative later Delay", ReadUcs(Ucs(":BPM=120\n:Split=4\nX....\n:Delay=-50\nX....\n")),
         "negative Delay"},
        {"ucs too many rows", ReadUcs(manyRows), "more than 1000000 rows"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.read.ok) << c.name;
        EXPECT_NE(c.read.error.find(c.reason), std::string::npos) << c.name << ": " << c.read.error;
    }
}

// An export is read back by the same program: what a format's reader would
// refuse is refused on the way out, with the reason and no file text.
TEST(ExchangeWarnings, ExportRefusesWhatWouldNotReadBack) {
    const ChartData longPause =
        Chart({L"1000000000000", L"0100000000000"}, {{1, {L"|D90000000|"}}});
    ChartData lateStart = Chart({L"1000000000000"});
    lateStart.Song.STARTTIME = 9'000'000;  // 25 hours
    // At the default of 4 rows a beat, 2,000,000,000 beats a minute give the 8000000000 rows a
    // minute of the expected reason.
    ChartData fast = Chart({L"1000000000000", L"0100000000000"}, {{1, {L"|B2000000000|"}}});
    struct Case {
        const char* name;
        // A reference, so the charts must outlive the table; they are locals declared before it.
        const ChartData& chart;
        const char* reason;
    };
    const Case cases[] = {
        {"pause of more than a day", longPause,
         "the pause after row 1, 90000000 ms, is longer than a day"},
        {"start after a day", lateStart, "the start time, 90000000 ms, is more than a day"},
        {"rows faster than readers take", fast, "row 1's tempo gives 8000000000 rows a minute"},
    };
    for (const Case& c : cases) {
        // Both writers have the same signature, so one loop holds them to the same reason for the
        // same chart.
        for (auto write : {WriteSsc, WriteUcs}) {
            const ExportResult written = write(c.chart);
            EXPECT_NE(written.error.find(c.reason), std::string::npos)
                << c.name << ": " << written.error;
            // A refused export must leave no partial text that a caller could save.
            EXPECT_TRUE(written.bytes.empty()) << c.name;
        }
    }
}

// The .ssc readers take 48 rows a beat at up to kMaxRowsPerMinute: a fast
// row of a coarse tick count goes on a finer grid and keeps its time.
TEST(ExchangeWarnings, FastRowsTakeAFinerGridInSsc) {
    // One row a beat at 100,000,000 BPM makes 4,800,000,000 grid rows a minute at 48 a beat.
    // Placing the rows closer together lowers the tempo needed for the same row time: two rows a
    // beat need only 50,000,000 BPM.
    const ChartData fast = Chart({L"1000000000000", L"0100000000000", L"0010000000000"},
                                 {{1, {L"|T1|", L"|B100000000|"}}});
    const ExportResult written = WriteSsc(fast);
    ASSERT_TRUE(written.error.empty()) << written.error;
    // The commands on row 1 stay in force for row 2, so two rows are counted.
    EXPECT_TRUE(Says(written.warnings, "2 rows are faster than .ssc holds"));
    const ImportResult read = ReadSsc(written.bytes);
    ASSERT_TRUE(read.ok) << read.error;
    // BuildRowTimes fills RowTimes inside the chart, so it needs copies that are not const.
    ChartData original = fast, back = read.chart;
    original.BuildRowTimes();
    back.BuildRowTimes();
    // Compared exactly: the finer grid may change tick counts and tempos, but no row time.
    EXPECT_EQ(back.RowTimes, original.RowTimes);
}

}  // namespace
}  // namespace stepwright
