// Row times against two independent references: exact rational arithmetic of
// the closed form (commands classified by the regular expressions themselves),
// and the plain 64-bit bucket accumulation wherever that does not overflow.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <random>
#include <string>

#include "core/chart_data.h"
#include "timing_reference.h"

namespace stepwright {
namespace {

using reference::ReferenceTimes;
using reference::ScannedRowAtTime;

// The bucket accumulation in plain 64-bit arithmetic; nothing when it
// overflows or a running sum turns negative.
std::optional<std::vector<double>> SixtyFourBitTimes(const TimingBuckets& buckets) {
    int64_t num = 0, den = 1;
    std::vector<double> times = {0};
    for (const auto& [index, fractions] : buckets) {
        for (const TimeFraction& e : fractions) {
            int64_t a, b, c;
            if (__builtin_mul_overflow(num, e.denominator, &a) ||
                __builtin_mul_overflow(den, e.numerator, &b) ||
                __builtin_add_overflow(a, b, &num) ||
                __builtin_mul_overflow(den, e.denominator, &c))
                return std::nullopt;
            den = c;
        }
        if (num < 0) return std::nullopt;
        const int64_t g = std::gcd(num, den);
        num /= g;
        den /= g;
        times.push_back(
            static_cast<double>(static_cast<uint64_t>(num) / static_cast<uint64_t>(den)));
    }
    return times;
}

std::wstring Text(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

ChartData RandomChart(std::mt19937& random, int tempoChoices) {
    auto below = [&](int limit) {
        return static_cast<int>(random() % static_cast<unsigned>(limit));
    };
    const char* bpms[] = {"150", "133.33", "97.5", "181.7", "60", "0", ""};
    ChartData chart;
    chart.Song.BPM = Text(bpms[below(7)]);
    chart.Song.TICKCOUNT = below(14) - 1;
    chart.Song.STARTTIME = below(400) - 60;
    const int rows = 1 + below(60);
    chart.StepRows.assign(static_cast<size_t>(rows), std::wstring(kEmptyStepRow));
    auto tempo = [&] {
        return std::to_string(60 + below(tempoChoices)) +
               (below(2) ? "." + std::to_string(below(100)) : "");
    };
    for (int row = 0; row <= rows; ++row) {
        if (below(10) >= 3) continue;
        std::vector<std::wstring>& lines = chart.RowCommands[row];
        for (int i = 0, count = 1 + below(3); i < count; ++i) {
            const std::string forms[] = {"|B" + tempo() + "|",
                                         "#BPM:" + tempo() + ";",
                                         "|T" + std::to_string(below(25)) + "|",
                                         "#TICKCOUNT:" + std::to_string(below(25)) + ";",
                                         "|D" + std::to_string(below(2000)) + "|",
                                         "#DELAY:" + std::to_string(below(2000)) + ";",
                                         "|E" + std::to_string(below(9)) + "|",
                                         "#DELAYBEAT:" + std::to_string(below(9)) + ";",
                                         " |B200|",
                                         "|T4.5|",
                                         "|D10.5|"};
            lines.push_back(Text(forms[below(static_cast<int>(std::size(forms)))]));
        }
    }
    return chart;
}

TEST(TimingReference, RandomChartsMatchExactArithmetic) {
    std::mt19937 random(5150);
    int comparedWith64Bit = 0;
    for (int run = 0; run < 400; ++run) {
        ChartData chart = RandomChart(random, run % 2 == 0 ? 3 : 2000);
        chart.BuildRowTimes();
        ASSERT_EQ(chart.RowTimes, ReferenceTimes(chart)) << "run " << run;
        if (const auto plain = SixtyFourBitTimes(chart.TimingMap)) {
            ASSERT_EQ(chart.RowTimes, *plain) << "run " << run;
            ++comparedWith64Bit;
        }
    }
    EXPECT_GT(comparedWith64Bit, 50);
}

TEST(TimingReference, ManyDistinctTempoProductsStayExact) {
    // M8: every row changes to a tempo whose product is a new prime, so a
    // common denominator would need thousands of bits.
    ChartData chart;
    chart.Song.BPM = L"401";
    chart.Song.TICKCOUNT = 1;
    chart.StepRows.assign(400, std::wstring(kEmptyStepRow));
    int prime = 401;
    auto isPrime = [](int v) {
        for (int d = 2; d * d <= v; ++d)
            if (v % d == 0) return false;
        return true;
    };
    for (int row = 0; row < 400; ++row) {
        do ++prime;
        while (!isPrime(prime));
        chart.RowCommands[row] = {Text("|B" + std::to_string(prime) + "|"),
                                  Text("|E" + std::to_string(row % 3) + "|")};
    }
    chart.BuildRowTimes();
    EXPECT_FALSE(SixtyFourBitTimes(chart.TimingMap).has_value());
    EXPECT_EQ(chart.RowTimes, ReferenceTimes(chart));
}

// Every time that can matter: each entry, one below and one above it, and
// times before and after the table.
std::vector<int> ProbeTimes(const std::vector<double>& times) {
    std::vector<int> probes = {INT32_MIN, -1, 0, 1, INT32_MAX};
    for (double entry : times)
        if (entry > INT32_MIN + 1.0 && entry < INT32_MAX - 1.0)
            for (int delta : {-1, 0, 1}) probes.push_back(static_cast<int>(entry) + delta);
    return probes;
}

void ExpectLookupsAgree(const ChartData& chart, const std::string& what) {
    for (int ms : ProbeTimes(chart.RowTimes))
        ASSERT_EQ(chart.RowAtTime(ms), ScannedRowAtTime(chart, ms)) << what << " at " << ms;
}

TEST(TimingReference, BinarySearchFindsTheScannedRow) {
    std::mt19937 random(8102);
    for (int run = 0; run < 400; ++run) {
        ChartData chart = RandomChart(random, run % 2 == 0 ? 3 : 2000);
        chart.BuildRowTimes();
        ExpectLookupsAgree(chart, "run " + std::to_string(run));
        // Rows added or removed after the build.
        chart.StepRows.resize(random() % (chart.RowTimes.size() + 3), std::wstring(kEmptyStepRow));
        ExpectLookupsAgree(chart, "resized run " + std::to_string(run));
    }
}

TEST(TimingReference, BinarySearchFindsTheScannedRowInRandomTables) {
    // Tables of the built shape: entries 0 and 1 are 0, then never
    // decreasing from a start that may lie below 0, with runs of equal
    // entries (zero intervals) and gaps (pauses).
    std::mt19937 random(2501);
    auto below = [&](int limit) {
        return static_cast<int>(random() % static_cast<unsigned>(limit));
    };
    for (int run = 0; run < 2000; ++run) {
        ChartData chart;
        std::vector<double> times = {0, 0};
        double entry = below(3) == 0 ? -below(500) : below(500);
        for (int i = 0, count = below(40); i < count; ++i) {
            times.push_back(entry);
            const int kind = below(4);
            entry += kind == 0 ? 0 : kind == 1 ? below(2000) : 1 + below(30);
        }
        chart.RowTimes = times;
        chart.StepRows.assign(static_cast<size_t>(below(static_cast<int>(times.size()) + 4)),
                              std::wstring(kEmptyStepRow));
        ExpectLookupsAgree(chart, "table " + std::to_string(run));
    }
}

}  // namespace
}  // namespace stepwright
