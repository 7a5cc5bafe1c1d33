// Real community charts (read from the shared data beside the checkout, never
// copied here) against players' annotations of them, which list exactly the
// arrows the game judges: every panel must get the same number of notes, so
// that a fake note read as real, or a hold lost, shows.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/exchange/exchange_files.h"

namespace stepwright {
namespace {

const std::filesystem::path kData = STEPWRIGHT_SHARED_DATA;

using PanelCounts = std::array<int, 10>;

// Taps and long-note heads per panel.
PanelCounts JudgedNotes(const ChartData& chart) {
    PanelCounts counts{};
    for (size_t r = 0; r < chart.StepRows.size(); ++r)
        for (size_t p = 0; p < counts.size(); ++p) {
            const wchar_t code = chart.StepRows[r][p];
            const bool head = code == L'4' && (r == 0 || chart.StepRows[r - 1][p] != L'4');
            counts[p] += code == L'1' || head;
        }
    return counts;
}

// The annotation's arrows per panel (its second column).
PanelCounts AnnotatedNotes(const std::filesystem::path& path) {
    PanelCounts counts{};
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        size_t panel = 0;
        if (fields >> kind >> panel && panel < counts.size()) ++counts[panel];
    }
    return counts;
}

TEST(RealChartsImport, EveryJudgedNoteAndNoOther) {
    if (!std::filesystem::exists(kData / "piu-feet" / "index.tsv"))
        GTEST_SKIP() << "the shared real charts are not at " << kData.string();
    struct Case {
        const char* song;  // under piu-train
        int chart;         // as charts numbers it
        const char* annotation;
        const char* what;
    };
    const Case cases[] = {
        {"14 - XX/16F9 - [Full Song] Baroque Virus/16F9 - [Full Song] Baroque Virus.ssc", 8,
         "Baroque_Virus_-_FULL_SONG_-_v2_-_Zircon_D23_INFOBAR_2_FULLSONG.tsv",
         "199 fake notes in braces"},
        {"13 - PRIME 2/1507 - God Mode feat. skizzo/1507 - God Mode feat. skizzo.ssc", 10,
         "God_Mode_feat._skizzo_-_Nato_D21_ARCADE.tsv", "68 fake notes in braces"},
        {"12 - PRIME/1464 - Karyawisata/1464 - Karyawisata.ssc", 6,
         "Karyawisata_-_Vesuvia_x_Redshift_S20_ARCADE.tsv", "a single chart with fakes"},
        {"16 - PHOENIX/18250 - Horang Pungryuga/Horang Pungryuga.ssc", 10,
         "Horang_Pungryuga_-_Sangnoksu_feat._HANANA_D21_ARCADE.tsv", "half-double"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path annotation = kData / "piu-feet" / c.annotation;
        ASSERT_TRUE(std::filesystem::exists(annotation)) << annotation;
        const exchange::ImportResult read =
            exchange::ImportChartFile(kData / "piu-train" / c.song, c.chart);
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_EQ(JudgedNotes(read.chart), AnnotatedNotes(annotation));
    }
}

}  // namespace
}  // namespace stepwright
