// The editor's export writes only files that the import reads back: a chart
// whose values a format's reader refuses (tempos or start times past what a
// chart can play) is refused with the reader's reason, and no file is left.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/exchange/exchange_files.h"

namespace stepwright {
namespace {

using namespace exchange;

class ExchangeExport : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("stepwright-export-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

ChartData TwoNotes() {
    ChartData chart;
    chart.StepRows = {StepRow(L"1000000000000"), StepRow(L"0000100000000")};
    return chart;
}

TEST_F(ExchangeExport, WritesWhatReadsBack) {
    for (const char* name : {"fine.ssc", "fine.ucs"}) {
        const ExportFileResult written = ExportChartFile(TwoNotes(), folder_ / name);
        ASSERT_TRUE(written.ok) << name << ": " << written.error;
        EXPECT_TRUE(ImportChartFile(folder_ / name).ok) << name;
    }
}

TEST_F(ExchangeExport, RefusesValuesItsReaderRefuses) {
    ChartData fastTempo = TwoNotes();
    fastTempo.Song.BPM = L"99999999999";
    ChartData lateStart = TwoNotes();
    lateStart.Song.STARTTIME = 2147483647;  // hundredths: about 248 days
    for (const ChartData* chart : {&fastTempo, &lateStart}) {
        for (const char* name : {"absurd.ssc", "absurd.ucs"}) {
            const ExportFileResult written = ExportChartFile(*chart, folder_ / name);
            EXPECT_FALSE(written.ok) << name << " with BPM "
                                     << std::string(chart->Song.BPM.begin(), chart->Song.BPM.end());
            EXPECT_NE(written.error.find("cannot hold"), std::string::npos) << written.error;
            EXPECT_FALSE(std::filesystem::exists(folder_ / name)) << name;
        }
    }
}

}  // namespace
}  // namespace stepwright
