// The chart writer: the exact bytes, what reads back, and safe saving.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

#include "core/chart_data.h"
#include "core/codepage.h"

namespace stepwright {
namespace {
namespace fs = std::filesystem;

// Expected texts are written with a bare LF and turned into CR LF here; text that already holds CR
// LF would get a second CR.
std::string Crlf(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Copies the tags into strings, because comparing vectors of char pointers would compare addresses
// and not the words.
std::vector<std::string> Named(const SongInfo& song) {
    std::vector<const char*> tags = FieldsSavedOtherwise(song);
    return {tags.begin(), tags.end()};
}

// The end row closes the file without a line break, which is why it stands outside Crlf.
TEST(Writer, NewChartBytes) {
    EXPECT_EQ(
        ChartData().SaveChartBytes(),
        Crlf(
            "#TITLE:New PTN;\n#BPM:120.00;\n#STARTTIME:0;\n#PLAYER:SINGLE;\n#TICKCOUNT:4;\n#STEP:\n"
            "0000000000000\n") +
            "2222222222222");
}

TEST(Writer, HeaderOrderAndOptionalFields) {
    ChartData chart;
    chart.StepRows.clear();
    // Numbers out of the ordinary are written as they are: -1 and the zero below both reach the
    // file.
    chart.Song.TICKCOUNT = -1;
    chart.Song.DIFFICULTY = 0;
    // The fields are set in another order than they are written; the expected bytes fix the file's
    // own order, in which SONGFILE and DISCFILE come before TITLEFILE.
    chart.Song.SONGFILE = L"song.ogg";
    chart.Song.INTROFILE = L"intro.ogg";
    chart.Song.TITLEFILE = L"title.png";
    chart.Song.DISCFILE = L"disc.png";
    chart.Song.BUNKI2 = 7;
    // With no rows, key 0 is already the place after the last row, so the command lands directly
    // before the end row.
    chart.RowCommands[0] = {L"|B150|"};
    EXPECT_EQ(
        chart.SaveChartBytes(),
        Crlf(
            "#TITLE:New PTN;\n#BPM:120.00;\n#STARTTIME:0;\n#PLAYER:SINGLE;\n#TICKCOUNT:-1;\n"
            "#INTROFILE:intro.ogg;\n#SONGFILE:song.ogg;\n#DISCFILE:disc.png;\n#TITLEFILE:title.png;\n"
            "#DIFFICULTY:0;\n#BUNKI2:7;\n#STEP:\n|B150|\n") +
            "2222222222222");
}

TEST(Writer, CommandsStandBeforeTheirRowAndAfterTheLast) {
    ChartData chart;
    chart.StepRows = {L"1000000000000", L"0100000000000"};
    // A key equal to the number of rows, here 2, means the place after the last row. Commands
    // under one key keep their order.
    chart.RowCommands = {{0, {L"|B100|", L"#TICKCOUNT:8;"}}, {1, {L"|D5|"}}, {2, {L"|E1|"}}};
    std::string bytes = chart.SaveChartBytes();
    EXPECT_NE(
        bytes.find(
            Crlf("#STEP:\n|B100|\n#TICKCOUNT:8;\n1000000000000\n|D5|\n0100000000000\n|E1|\n") +
            "2222222222222"),
        std::string::npos)
        << bytes;
}

TEST(Writer, NothingIsLostForKeysOutsideTheRows) {
    ChartData chart;
    chart.StepRows = {L"1000000000000"};
    // Keys outside 0 to 1 are drawn to the nearer end in key order: -2 joins key 0 ahead of its
    // own command, while 5 and 9 both become key 1.
    chart.RowCommands = {{-2, {L"|B90|"}}, {0, {L"|B100|"}}, {5, {L"|D1|"}}, {9, {L"|D2|"}}};
    ChartData back;
    ASSERT_TRUE(back.LoadChartBytes(chart.SaveChartBytes()));
    EXPECT_EQ(back.RowCommands,
              (RowCommandMap{{0, {L"|B90|", L"|B100|"}}, {1, {L"|D1|", L"|D2|"}}}));
}

// A '2' leading a row would make it read as an end row and vanish, moving the
// commands of every later row; it is written as an empty panel instead.
TEST(Writer, ARowStartingWithTwoKeepsItsPlace) {
    ChartData chart;
    // The second row ends with a 2 and must keep it; the first panel alone decides whether a line
    // reads as an end row.
    chart.StepRows = {L"2000000000000", L"0100000000002"};
    chart.RowCommands = {{1, {L"|B200|"}}};
    ChartData back;
    ASSERT_TRUE(back.LoadChartBytes(chart.SaveChartBytes()));
    EXPECT_EQ(back.StepRows, (std::vector<StepRow>{L"0000000000000", L"0100000000002"}));
    EXPECT_EQ(back.RowCommands, chart.RowCommands);
}

// A saved chart always opens again, and reads back as what was held wherever
// the file format can hold it.
TEST(Writer, HeaderValuesThatTheFormatCannotHoldAsTheyAre) {
    ChartData chart;
    chart.Song.TITLE = L"";
    chart.Song.PLAYER = L"";
    chart.Song.BPM = L"";
    // LF, CR and FF each become one blank, so the CR FF pair leaves two. The semicolons survive
    // because the reader takes a value up to the last one on the line.
    chart.Song.SONGFILE = L"two\nlines\r\fand ;semicolons;";
    chart.Song.DISCFILE = L"\u263A smile";  // not in code page 949
    size_t replaced = 0;
    std::string bytes = chart.SaveChartBytes(&replaced);
    // Counts characters missing from the code page, here the one in DISCFILE; blanks put in for
    // line breaks and defaults put in for empty fields are not part of it.
    EXPECT_EQ(replaced, 1u);
    ChartData back;
    std::string why;
    ASSERT_TRUE(back.LoadChartBytes(bytes, &why)) << why;
    EXPECT_EQ(back.Song.TITLE, L"New PTN");
    EXPECT_EQ(back.Song.PLAYER, L"SINGLE");
    EXPECT_EQ(back.Song.BPM, L"120.00");
    EXPECT_EQ(back.Song.SONGFILE, L"two lines  and ;semicolons;");
    EXPECT_EQ(back.Song.DISCFILE, L"? smile");
    // DISCFILE is absent although its first character was lost, since that kind of loss is
    // reported through the replaced count.
    EXPECT_EQ(Named(chart.Song), (std::vector<std::string>{"TITLE", "PLAYER", "BPM", "SONGFILE"}));
    EXPECT_TRUE(FieldsSavedOtherwise(back.Song).empty());
}

// A chart whose fields the file can hold names none; each field that it
// cannot is named alone.
TEST(Writer, FieldsSavedOtherwiseNamesEachField) {
    EXPECT_TRUE(FieldsSavedOtherwise(SongInfo()).empty());
    // An empty TITLE, PLAYER or BPM is named, but an empty INTROFILE is not. Line breaks and form
    // feeds are named even in BPM3, while semicolons, tabs and characters outside the code page
    // are not.
    const struct {
        std::wstring SongInfo::*field;
        std::wstring value;
        std::vector<std::string> named;
    } cases[] = {
        {&SongInfo::TITLE, L"", {"TITLE"}},     {&SongInfo::PLAYER, L"", {"PLAYER"}},
        {&SongInfo::BPM, L"", {"BPM"}},         {&SongInfo::INTROFILE, L"", {}},
        {&SongInfo::TITLE, L"a\rb", {"TITLE"}}, {&SongInfo::TITLEFILE, L"a\fb", {"TITLEFILE"}},
        {&SongInfo::BPM3, L"1\n2", {"BPM3"}},   {&SongInfo::TITLE, L"a;b \t\u263A", {}},
    };
    for (const auto& test : cases) {
        SongInfo song;
        song.*test.field = test.value;
        EXPECT_EQ(Named(song), test.named);
    }
}

// A lone CR inside a title lets the reader find "#BPM:" there, with an empty
// value. Saved, the CR becomes a blank and the tempo its default: the file
// reads back as it was written, whatever tempo command the steps hold, and
// the save names both fields.
TEST(Writer, EmptyTempoFoundInsideATitleIsSavedAsTheDefault) {
    ChartData chart;
    ASSERT_TRUE(chart.LoadChartBytes(Crlf("#TITLE:a\r#BPM:;\n#STEP:\n#BPM:150;\n1000000000000\n")));
    // Without an empty tempo here, the rest of the test would not reach the case it is about.
    ASSERT_EQ(chart.Song.BPM, L"");
    std::string saved = chart.SaveChartBytes();
    // Behind a blank, "#BPM:" no longer starts a line, so the next reading finds the separate
    // tempo line instead.
    EXPECT_NE(saved.find(Crlf("#TITLE:a #BPM:;\n#BPM:120.00;\n")), std::string::npos) << saved;
    ChartData back;
    ASSERT_TRUE(back.LoadChartBytes(saved));
    EXPECT_EQ(back.Song.TITLE, L"a #BPM:");
    EXPECT_EQ(back.Song.BPM, L"120.00");
    EXPECT_EQ(back.StepRows, chart.StepRows);
    EXPECT_EQ(back.RowCommands, chart.RowCommands);
    EXPECT_EQ(back.SaveChartBytes(), saved);
    EXPECT_EQ(Named(chart.Song), (std::vector<std::string>{"TITLE", "BPM"}));
}

// Generated charts: written and read back equal, and a second save is
// byte-identical.
TEST(Writer, RoundTripOfGeneratedCharts) {
    std::mt19937 random(20261217);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Holds no line breaks and nothing outside code page 949, since the writer would change those
    // and the charts would not compare equal. The characters of the file's own syntax are included
    // on purpose.
    const std::wstring textAlphabet = L"abcXYZ 09;:#|가나다한글.-_()";
    // Gives minLength to minLength + 11 characters. TITLE, PLAYER and BPM ask for at least one,
    // because an empty value would read back as the default.
    auto text = [&](int minLength) {
        std::wstring s;
        int length = minLength + pick(12);
        for (int i = 0; i < length; ++i)
            s += textAlphabet[static_cast<size_t>(pick(static_cast<int>(textAlphabet.size())))];
        return s;
    };
    const wchar_t* commands[] = {L"|B150|",        L"|B133.33|",  L"|T8|",
                                 L"|D500|",        L"|E2|",       L"#BPM:90;",
                                 L"#TICKCOUNT:6;", L"#DELAY:10;", L"#DELAYBEAT:1.5;"};
    for (int round = 0; round < 300; ++round) {
        ChartData chart;
        chart.Song.TITLE = text(1);
        chart.Song.PLAYER = pick(2) ? L"DOUBLE" : text(1);
        chart.Song.BPM = text(1);
        // The cast spreads the 32 random bits over negative numbers as well.
        chart.Song.STARTTIME = static_cast<int32_t>(random());
        chart.Song.TICKCOUNT = pick(3) ? 4 : static_cast<int32_t>(random());
        chart.Song.SONGFILE = pick(2) ? text(0) : L"";
        chart.Song.INTROFILE = pick(2) ? text(0) : L"";
        chart.Song.DIFFICULTY = pick(3) - 1;
        chart.StepRows.clear();
        int rows = pick(40);
        for (int r = 0; r < rows; ++r) {
            std::wstring row;
            // No 2 among the panels: in first place it would be written as 0 and break the
            // equality. Half the panels are empty.
            for (int p = 0; p < 13; ++p) row += L"0014"[pick(4)];
            chart.StepRows.push_back(row);
        }
        // Keys run from 0 to rows, the last being the place after the final row. Others would be
        // moved by the writer and read back under a different key.
        for (int c = pick(8); c > 0; --c)
            chart.RowCommands[pick(rows + 1)].push_back(commands[pick(9)]);

        std::string first = chart.SaveChartBytes();
        ChartData back;
        std::string why;
        ASSERT_TRUE(back.LoadChartBytes(first, &why)) << why;
        // A hash-form tempo or tick command can fill a header field the file
        // left out; the generator always writes both, so the charts are equal.
        EXPECT_EQ(back, chart) << "round " << round;
        EXPECT_EQ(back.SaveChartBytes(), first);
    }
}

// Gives each test a fresh folder, named after the process so that test runs side by side do not
// share it. The tests count the entries in it, so nothing else may be put there.
class SaveToDisk : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("stepwright-save-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // Binary mode keeps CR LF as stored. A file that cannot be opened reads as an empty string.
    static std::string Contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path folder;
};

TEST_F(SaveToDisk, WritesAndReplacesAtomically) {
    fs::path target = folder / "chart.ptn";
    ChartData chart;
    SaveResult result = chart.SaveChart(target);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(Contents(target), chart.SaveChartBytes());
    chart.Song.TITLE = L"second";
    // The target exists by now, so this save takes the path that replaces a file.
    ASSERT_TRUE(chart.SaveChart(target).ok);
    ChartData back;
    ASSERT_TRUE(back.LoadChart(target));
    EXPECT_EQ(back.Song.TITLE, L"second");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "no temporary left";
}

TEST_F(SaveToDisk, FollowsASymbolicLink) {
    fs::path real = folder / "real.ptn";
    fs::path link = folder / "link.ptn";
    ASSERT_TRUE(ChartData().SaveChart(real).ok);
    fs::create_symlink(real, link);
    ChartData chart;
    chart.Song.TITLE = L"through the link";
    ASSERT_TRUE(chart.SaveChart(link).ok);
    // Renaming a new file onto the link's own path would turn the link into a plain file and leave
    // the real chart unchanged; this check and the next rule out both.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(real), chart.SaveChartBytes());
}

TEST_F(SaveToDisk, FailureSaysWhyAndKeepsTheOldFile) {
    fs::path existing = folder / "kept.ptn";
    { std::ofstream(existing) << "old"; }
    fs::create_directory(folder / "a folder.ptn");
    // Three ways to fail: the parent folder does not exist, the parent is a plain file, and the
    // target itself is a folder.
    const fs::path targets[] = {folder / "missing" / "chart.ptn", existing / "chart.ptn",
                                folder / "a folder.ptn"};
    for (const fs::path& target : targets) {
        SCOPED_TRACE(target.string());
        SaveResult result = ChartData().SaveChart(target);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(target.string()), std::string::npos) << result.error;
    }
    EXPECT_EQ(Contents(existing), "old");
    // The two entries are kept.ptn and the folder made above, so the failed save must not have
    // created "missing" either.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
        << "no temporary left";
}

}  // namespace
}  // namespace stepwright
