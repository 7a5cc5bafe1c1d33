// Song packs (several charts in one .ssc), the listing of a file's charts
// and the names its charts get when they are written apart.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/exchange/chart_listing.h"
#include "core/exchange/chart_names.h"
#include "core/exchange/exchange_files.h"
#include "core/exchange/simfile.h"
#include "core/exchange/ssc_format.h"
#include "core/exchange/ssc_pack.h"

namespace stepwright {
namespace {

using namespace exchange;

// Builds a chart in memory with only the fields these tests vary. The title and song file are the
// same for every chart, so a pack of them agrees on its song tags unless a test changes one. The
// keys of commands are row indexes from 0.
ChartData Chart(const wchar_t* player, int32_t meter, int32_t start, const wchar_t* bpm,
                std::vector<std::wstring> rows, RowCommandMap commands = {}) {
    ChartData chart;
    chart.Song.TITLE = L"Spring Rain";
    chart.Song.SONGFILE = L"spring.ogg";
    chart.Song.PLAYER = player;
    chart.Song.DIFFICULTY = meter;
    chart.Song.STARTTIME = start;
    chart.Song.BPM = bpm;
    for (const std::wstring& row : rows) chart.StepRows.emplace_back(row);
    chart.RowCommands = std::move(commands);
    return chart;
}

// Each row that has a note: its time and its panels, as the editor plays it.
std::vector<std::pair<double, std::wstring>> NotesOf(ChartData chart) {
    // The chart is taken by value because building the times changes it. This must come before the
    // loop, which reads RowTimes by row index.
    chart.BuildRowTimes();
    std::vector<std::pair<double, std::wstring>> notes;
    for (size_t r = 0; r < chart.StepRows.size(); ++r) {
        const std::wstring row = chart.StepRows[r].str();
        // Hold bodies count as well as taps: any cell other than 0 keeps the row, so a hold over
        // three rows gives three entries.
        if (row.find_first_not_of(L'0') != std::wstring::npos)
            notes.emplace_back(chart.RowTimes[r], row);
    }
    return notes;
}

size_t Occurrences(const std::string& text, const std::string& word) {
    size_t count = 0;
    // The search resumes one character after the last match began, not after its end, so
    // overlapping matches would count too. The word must not be empty.
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

// Three charts of a song: the second plays on the first one's timing, the
// third has a tempo change and an offset of its own, the fourth only an
// offset of its own.
std::vector<ChartData> SongCharts() {
    // Start times are in hundredths of a second, so 120, 80 and 300 mean 1.2 s, 0.8 s and 3 s. The
    // last two charts share player and difficulty on purpose: the description test needs such a
    // pair.
    return {
        Chart(L"SINGLE", 7, 120, L"150", {L"10000", L"00100", L"00000", L"01010", L"00001"}),
        Chart(L"DOUBLE", 21, 120, L"150",
              {L"1000000001", L"0000110000", L"4000000000", L"4000000000", L"4000000000"}),
        Chart(L"SINGLE", 15, 80, L"150",
              {L"10000", L"01000", L"00100", L"00010", L"00001", L"11000"},
              {{2, {L"|B190|"}}, {4, {L"|T8|", L"#DELAY:250;"}}}),
        Chart(L"SINGLE", 15, 300, L"150", {L"00001", L"10000"}),
    };
}

// Each chart read from the pack is compared with the same chart written and read alone, which
// shows that sharing song tags loses nothing a file of its own would keep.
TEST(SongPack, EveryChartReadsBackAsItsOwnFileWould) {
    const std::vector<ChartData> charts = SongCharts();
    std::vector<const ChartData*> pack;
    // The pack holds pointers into charts, so that vector must outlive it and must not be resized
    // meanwhile.
    for (const ChartData& chart : charts) pack.push_back(&chart);
    const ExportResult written = WriteSscPack(pack);
    ASSERT_TRUE(written.error.empty()) << written.error;

    const Simfile file(written.bytes, SimfileKind::Ssc);
    // A wrong count ends the test here, before the loop asks for charts by number.
    ASSERT_EQ(file.PumpCharts().size(), charts.size());
    EXPECT_EQ(file.Title(), "Spring Rain");
    for (size_t i = 0; i < charts.size(); ++i) {
        SCOPED_TRACE("chart " + std::to_string(i + 1));
        // Charts in a file are numbered from 1, while the vector counts from 0.
        const ImportResult fromPack = file.Read(static_cast<int>(i) + 1);
        const ImportResult alone = ReadSsc(WriteSsc(charts[i]).bytes);
        ASSERT_TRUE(fromPack.ok) << fromPack.error;
        ASSERT_TRUE(alone.ok) << alone.error;
        EXPECT_EQ(NotesOf(fromPack.chart), NotesOf(alone.chart));
        // The comparison with the source chart catches a row lost in the same way by both writers,
        // which the check above would miss.
        EXPECT_EQ(NotesOf(fromPack.chart).size(), NotesOf(charts[i]).size());
        EXPECT_EQ(fromPack.chart.Song.PLAYER, charts[i].Song.PLAYER);
        EXPECT_EQ(fromPack.chart.Song.DIFFICULTY, charts[i].Song.DIFFICULTY);
    }
    // Song timing once, and again for the two charts whose timing differs.
    EXPECT_EQ(Occurrences(written.bytes, "#BPMS:"), 3u);
    // Chart 4 differs from the song only in its start time, yet the tempos also appear three
    // times: a chart with timing of its own repeats the tempo list along with the offset.
    EXPECT_EQ(Occurrences(written.bytes, "#OFFSET:"), 3u);
}

TEST(SongPack, ChartsOfOneSongAreToldApartByDescription) {
    const std::vector<ChartData> charts = SongCharts();
    const ExportResult written = WriteSscPack({&charts[0], &charts[1], &charts[2], &charts[3]});
    const Simfile file(written.bytes, SimfileKind::Ssc);
    std::vector<std::string> descriptions, types, meters;
    for (const ChartSummary& chart : file.PumpCharts()) {
        descriptions.push_back(chart.description);
        types.push_back(chart.stepsType);
        meters.push_back(chart.meter);
    }
    // A description is S or D from the player, then the difficulty. Charts 3 and 4 would both be
    // S15, so the later one gets a number, while its meter stays a plain 15.
    EXPECT_EQ(descriptions, (std::vector<std::string>{"S7", "D21", "S15", "S15 (2)"}));
    EXPECT_EQ(types, (std::vector<std::string>{"pump-single", "pump-double", "pump-single",
                                               "pump-single"}));
    EXPECT_EQ(meters, (std::vector<std::string>{"7", "21", "15", "15"}));
}

TEST(SongPack, SaysWhatOfALaterChartTheSongTagsLeaveOut) {
    std::vector<ChartData> charts = SongCharts();
    charts[2].Song.TITLE = L"Spring Rain (Remix)";
    // The third song chart goes in second, and the warning calls it chart 2: the number is the
    // place in the pack.
    const ExportResult written = WriteSscPack({&charts[0], &charts[2]});
    ASSERT_TRUE(written.error.empty());
    // Exactly one warning is expected, so the different tempo and start time of this chart must
    // not cause another: they are written with the chart.
    ASSERT_EQ(written.warnings.size(), 1u);
    EXPECT_EQ(exchange::EnglishText(written.warnings[0]),
              "chart 2: its TITLE is left out: the pack takes the first chart's");
    EXPECT_EQ(Occurrences(written.bytes, "#TITLE:"), 1u);
}

TEST(SongPack, RefusesNamingTheChartThatCannotBeWritten) {
    std::vector<ChartData> charts = SongCharts();
    // In hundredths of a second this is 20 million seconds, about 231 days.
    charts[1].Song.STARTTIME = 2'000'000'000;  // far past a day
    const ExportResult written = WriteSscPack({&charts[0], &charts[1]});
    // One bad chart refuses the whole pack: no bytes come back, although the first chart could be
    // written.
    EXPECT_TRUE(written.bytes.empty());
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(written.error.rfind("chart 2: ", 0), 0u) << written.error;
    EXPECT_FALSE(WriteSscPack({}).error.empty());
}

// Gives each test a folder of its own, named after the run's seed and the test, and removes it
// with its contents afterwards, also when an ASSERT ended the test early.
class ChartFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("stepwright-pack-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path Write(const char* name, const std::string& text) {
        // Binary mode keeps the line ends as given on every platform. The temporary stream closes
        // at the end of this statement, so the file is complete before its path is returned.
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return folder_ / name;
    }
    std::filesystem::path folder_;
};

TEST_F(ChartFiles, APackFileListsItsCharts) {
    const std::vector<ChartData> charts = SongCharts();
    const ExportFileResult written =
        ExportSongPackFile({&charts[0], &charts[1]}, folder_ / "song.ssc");
    ASSERT_TRUE(written.ok) << written.error;
    const ChartListing listing = ListChartFile(folder_ / "song.ssc");
    ASSERT_TRUE(listing.ok) << listing.error;
    EXPECT_EQ(listing.title, "Spring Rain");
    ASSERT_EQ(listing.charts.size(), 2u);
    // The rows hold 1, 1, 0, 2 and 1 taps.
    EXPECT_EQ(listing.charts[0].notes, 5);  // taps
    // Two rows of two taps, and the three rows of 4 are one hold, counted once.
    EXPECT_EQ(listing.charts[1].notes, 5);  // taps and a hold head
    // The file extension picks the format, and a pack is refused as .ucs even with a single chart
    // in it.
    EXPECT_FALSE(ExportSongPackFile({&charts[0]}, folder_ / "song.ucs").ok);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "song.ucs"));
}

TEST_F(ChartFiles, ListsPumpChartsOfEachFormat) {
    // The dance chart comes first but is neither listed nor numbered. The first pump chart has no
    // description, so its credit stands in. Its 2 and 3 are the head and tail of one hold, so it
    // has two taps and a hold: 3 notes.
    const auto ssc = Write(
        "a.ssc",
        "#TITLE:Dawn;\n#BPMS:0=120;\n"
        "#NOTEDATA:;\n#STEPSTYPE:dance-single;\n#DIFFICULTY:Hard;\n#METER:9;\n#NOTES:\n1000\n;\n"
        "#NOTEDATA:;\n#STEPSTYPE:pump-single;\n#DIFFICULTY:Hard;\n#METER:17;\n#CREDIT:Mina;\n"
        "#NOTES:\n10000\n01000\n00200\n00300\n;\n"
        "#NOTEDATA:;\n#STEPSTYPE:pump-double;\n#DIFFICULTY:Challenge;\n#METER:23;\n"
        "#DESCRIPTION:D23;\n#NOTES:\n1000000001\n0000000000\n;\n");
    const auto sm = Write(
        "b.sm",
        "#TITLE:Dusk;\n#BPMS:0=120;\n#NOTES:pump-single:Dusk S5:Easy:5:0,0,0,0,0:\n10000\n00001\n;\n");
    // This text has no title, so the listing takes the file's stem, c. Two taps and one hold from
    // M to W make 3 notes.
    const auto ucs = Write("c.ucs",
                           ":Format=1\n:Mode=Double\n:BPM=120\n:Delay=0\n:Beat=4\n:Split=2\n"
                           "X........X\nM.........\nH.........\nW.........\n");
    struct Case {
        std::filesystem::path path;
        std::string title;
        // Steps type, difficulty, meter, description and note count, in the order of the tuple
        // built from each listed chart below.
        std::vector<std::tuple<std::string, std::string, std::string, std::string, int64_t>> charts;
    };
    const Case cases[] = {
        {ssc,
         "Dawn",
         {{"pump-single", "Hard", "17", "Mina", 3}, {"pump-double", "Challenge", "23", "D23", 2}}},
        {sm, "Dusk", {{"pump-single", "Easy", "5", "Dusk S5", 2}}},
        {ucs, "c", {{"pump-double", "", "", "", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const ChartListing listing = ListChartFile(c.path);
        ASSERT_TRUE(listing.ok) << listing.error;
        EXPECT_EQ(listing.title, c.title);
        ASSERT_EQ(listing.charts.size(), c.charts.size());
        for (size_t i = 0; i < c.charts.size(); ++i) {
            const ChartSummary& got = listing.charts[i];
            EXPECT_EQ(got.number, static_cast<int>(i) + 1);
            EXPECT_EQ(std::make_tuple(got.stepsType, got.difficulty, got.meter, got.description,
                                      got.notes),
                      c.charts[i]);
        }
    }
    EXPECT_FALSE(ListChartFile(folder_ / "missing.ssc").ok);
}

TEST(ChartNames, FileStemsAreSafe) {
    struct Case {
        std::string text;
        size_t limit;
        std::string stem;
    };
    // Limits count bytes, not characters. Characters that file names can't hold become underscores
    // one for one, dots and spaces at either end are dropped, and a name with nothing left becomes
    // "chart".
    const Case cases[] = {
        {"Song - pump-single Hard 17", 120, "Song - pump-single Hard 17"},
        {"AC/DC \\ Back: In \"Black\"?", 120, "AC_DC _ Back_ In _Black__"},
        {"..hidden", 120, "hidden"},
        {" . .", 120, "chart"},
        {"", 120, "chart"},
        {"tab\there\nline\x7f", 120, "tab_here_line_"},
        {"trailing dots...", 120, "trailing dots"},
        {"abcdefghij", 4, "abcd"},
        // Hangul takes three bytes a syllable: the cut never splits one.
        {"\xEB\xB4\x84\xEB\x82\xA0", 4, "\xEB\xB4\x84"},
        {"\xEB\xB4\x84\xEB\x82\xA0", 6, "\xEB\xB4\x84\xEB\x82\xA0"},
    };
    for (const Case& c : cases) EXPECT_EQ(SafeFileStem(c.text, c.limit), c.stem) << c.text;
    // Without a limit argument the stem must still stay within 120 bytes.
    EXPECT_LE(SafeFileStem(std::string(1000, 'x')).size(), 120u);
}

TEST(ChartNames, NamesThatWouldMeetAreNumbered) {
    // Names are compared without regard to case, as some file systems do, and the first keeps its
    // form. The second "a" can't become "a (2)", since "A (2)" has that name, so it gets 3. The
    // given "a (2)" meets the same name and is numbered in turn.
    EXPECT_EQ(UniqueNames({"a", "A", "b", "a", "a (2)"}),
              (std::vector<std::string>{"a", "A (2)", "b", "a (3)", "a (2) (2)"}));
}

TEST(ChartNames, StemsAndCaptionsOfAFilesCharts) {
    // Charts 1 and 4 differ only in number, 1 and 2 only in steps type, and chart 3 has no meter.
    const std::vector<ChartSummary> charts = {
        {1, "pump-single", "Hard", "17", "", 10},
        {2, "pump-double", "Hard", "17", "", 10},
        {3, "pump-single", "Edit", "", "", 10},
        {4, "pump-single", "Hard", "17", "", 10},
    };
    // Stems name the steps type for each chart, needed or not, and the slash in the title is
    // replaced. The empty meter leaves no trailing space.
    EXPECT_EQ(ChartFileStems("My/Song", charts),
              (std::vector<std::string>{
                  "My_Song - pump-single Hard 17", "My_Song - pump-double Hard 17",
                  "My_Song - pump-single Edit", "My_Song - pump-single Hard 17 (2)"}));
    EXPECT_EQ(
        ChartCaptions("My Song", charts),
        (std::vector<std::string>{"My Song - pump-single Hard 17", "My Song - pump-double Hard 17",
                                  "My Song - Edit", "My Song - pump-single Hard 17 (2)"}));
    // With no second "Hard 17" in the list, the caption drops the steps type. Above, it appears
    // just on the charts whose short captions would be equal.
    EXPECT_EQ(ChartCaptions("My Song", {charts[0], charts[2]}),
              (std::vector<std::string>{"My Song - Hard 17", "My Song - Edit"}));
}

}  // namespace
}  // namespace stepwright
