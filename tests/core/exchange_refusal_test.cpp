// Refusals are facts with a code; the command-line tool's English is made
// from them and reads as it always has.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "core/chart_data.h"
#include "core/exchange/exchange_files.h"
#include "core/exchange/exchange_refusal.h"
#include "core/exchange/ssc_format.h"
#include "core/exchange/ssc_pack.h"
#include "core/exchange/ucs_format.h"

using namespace stepwright;
using namespace stepwright::exchange;

namespace {

const char* const kPumpSsc =
    "#TITLE:t;\n#BPMS:%;\n#NOTEDATA:;\n#STEPSTYPE:pump-single;\n#NOTES:\n10000\n;\n";

// Works on a copy of the template, so "0=120" gives "#BPMS:0=120;". Without a % in the template,
// find would return npos and replace would throw.
std::string SscWithTempo(const std::string& bpms) {
    std::string text = kPumpSsc;
    return text.replace(text.find('%'), 1, bpms);
}

// The name depends only on the seed, and create_directories accepts a folder that is already
// there, so a second call with the same seed returns the same folder. The caller removes it.
std::filesystem::path TempFolder() {
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("stepwright-refusal-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

TEST(ExchangeRefusal, EveryCodeHasAWholeEnglishSentence) {
    // The numbers are cast back to codes, so this relies on enum values without gaps, and a code
    // numbered above PackDoesNotReadBack is not checked.
    for (int code = 0; code <= static_cast<int>(RefusalCode::PackDoesNotReadBack); ++code) {
        // None of the three arguments contains a %, so one found in the text is a placeholder that
        // was left unfilled.
        const std::string text = EnglishText({static_cast<RefusalCode>(code), {"a", "2", "c"}});
        EXPECT_GT(text.size(), 10u) << "code " << code;
        EXPECT_EQ(text.find('%'), std::string::npos) << "code " << code << ": " << text;
    }
}

TEST(ExchangeRefusal, KnownRefusalsReadAsBefore) {
    const std::filesystem::path folder = TempFolder();
    ChartData lateStart;
    // STARTTIME counts in steps of 10 ms: 9,000,000 steps are the 90000000 ms of the messages,
    // against 86400000 ms in a day.
    lateStart.Song.STARTTIME = 9'000'000;  // 25 hours
    const ChartData plain;
    const std::string late = (folder / "late.ucs").string();
    const std::string pack = (folder / "pack.ssc").string();
    // Nothing creates this file, so opening it fails with the system's error for a missing file.
    const std::string gone = (folder / "gone.ucs").string();
    // Holds copies of the error and the refusal, so a case outlives the temporary result it was
    // made from.
    struct Case {
        const char* name;
        std::string english;
        std::optional<Refusal> refusal;
        std::string expected;
        RefusalCode code;
    };
    const auto read = [](const char* name, const ImportResult& r, std::string expected,
                         RefusalCode code) {
        return Case{name, r.error, r.refusal, std::move(expected), code};
    };
    // Generic, so that any result with an error and a refusal will do, whatever its type.
    const auto written = [](const char* name, const auto& r, std::string expected,
                            RefusalCode code) {
        return Case{name, r.error, r.refusal, std::move(expected), code};
    };
    // The calls run while this array is built, so the folder and both charts must be ready by now.
    // In the pack cases lateStart is the second entry, hence "chart 2". The file exports put the
    // path in front of the same reason and keep its code.
    const Case cases[] = {
        read("ucs Split 0", ReadUcs(":Mode=Single\n:BPM=120\n:Split=0\n"),
             "line 3: the Split is not a whole number from 1 to 1000",
             RefusalCode::UcsSplitOutOfRange),
        read("no pump chart",
             ReadSsc("#BPMS:0=120;\n#NOTEDATA:;\n#STEPSTYPE:dance-single;\n#NOTES:\n1000\n;"),
             "the file holds no pump-single, pump-double or pump-halfdouble chart",
             RefusalCode::NoPumpChart),
        read("no such chart", ReadSsc(SscWithTempo("0=120"), 3),
             "the file holds 1 pump charts; there is no chart 3", RefusalCode::NoSuchChart),
        read("tempo not a number", ReadSsc(SscWithTempo("0=fast")),
             "line 2: #BPMS: \"0=fast\" has a value that is not a number",
             RefusalCode::EntryValueNotNumber),
        read(
            "negative tempo", ReadSsc(SscWithTempo("0=-60")),
            "line 2: the tempo -60 at beat 0 is not above 0 (negative tempos as warps are not read)",
            RefusalCode::TempoNotAboveZero),
        read("other extension", ImportChartFile("song.txt"),
             "song.txt: not a .ptn, .ssc, .sm or .ucs file", RefusalCode::NotAChartFile),
        read("missing file", ImportChartFile(gone),
             "cannot open \"" + gone + "\": No such file or directory",
             RefusalCode::CannotOpenFile),
        written("export as .sm", ExportChartFile(plain, "out.sm"),
                "out.sm: charts are exported as .ssc, which StepMania reads in place of .sm",
                RefusalCode::SmNotWritten),
        written(
            "start after a day", ExportChartFile(lateStart, late),
            late +
                ": the format cannot hold this chart: the start time, 90000000 ms, is more than a day from the "
                "song's start",
            RefusalCode::StartTooFar),
        written("pack chart", WriteSscPack({&plain, &lateStart}),
                "chart 2: the start time, 90000000 ms, is more than a day from the song's start",
                RefusalCode::StartTooFar),
        written(
            "pack file", ExportSongPackFile({&plain, &lateStart}, pack),
            pack +
                ": the format cannot hold this chart: chart 2: the start time, 90000000 ms, is more than a day "
                "from the song's start",
            RefusalCode::StartTooFar),
        written("empty pack", WriteSscPack({}), "a song pack needs at least one chart",
                RefusalCode::EmptyPack),
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.english, c.expected) << c.name;
        // ASSERT ends the test here because the lines below dereference the optional.
        ASSERT_TRUE(c.refusal.has_value()) << c.name;
        EXPECT_EQ(c.refusal->code, c.code) << c.name;
        // The English is made from the fact alone.
        EXPECT_EQ(EnglishText(*c.refusal), c.expected) << c.name;
    }
    std::filesystem::remove_all(folder);
}

// The facts carry what the editor words in its own language: the line, the
// chart of a pack, the file and its error number.
TEST(ExchangeRefusal, FactsCarryTheirPlace) {
    const ImportResult split = ReadUcs(":Mode=Single\n:BPM=120\n:Split=0\n");
    ASSERT_TRUE(split.refusal);
    EXPECT_EQ(split.refusal->line, std::optional<size_t>(3));
    // The argument is the upper limit, not the 0 that was read; the lower limit of 1 is part of
    // the sentence itself.
    EXPECT_EQ(split.refusal->args, std::vector<std::string>{"1000"});

    ChartData lateStart;
    lateStart.Song.STARTTIME = 9'000'000;
    const ChartData plain;
    const ExportResult pack = WriteSscPack({&plain, &lateStart});
    ASSERT_TRUE(pack.refusal);
    // Charts of a pack are counted from 1, so lateStart at index 1 is chart 2.
    EXPECT_EQ(pack.refusal->chart, 2);
    EXPECT_EQ(pack.refusal->args, std::vector<std::string>{"90000000"});

    const ImportResult missing = ImportChartFile("/nonexistent-folder/gone.ucs");
    ASSERT_TRUE(missing.refusal);
    // at() throws when an argument is absent, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(missing.refusal->args.at(0), "/nonexistent-folder/gone.ucs");
    EXPECT_EQ(missing.refusal->args.at(1), std::to_string(ENOENT));
}
