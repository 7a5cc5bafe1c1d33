// The chart figures and the density bins against a plain recount, row by row,
// on random charts: notes, jumps, long notes, tempo, tick and delay changes.
// The recount shares nothing with the implementation: beats are counted in
// 1/48ths, which every tick count used here divides.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/stats/chart_stats.h"
#include "core/stats/density_profile.h"
#include "stats_charts.h"

namespace stepwright {
namespace {

constexpr int kUnitsPerBeat = 48;
const int kTicks[] = {1, 2, 3, 4, 6, 8, 12, 16, 0};  // 0 lays out as 1

struct RandomChart {
    ChartData chart;
    int headerTick = 4;
    double headerBpm = 120;
};

RandomChart MakeRandomChart(unsigned seed) {
    std::mt19937 random(seed);
    auto chance = [&random](double p) {
        return std::uniform_real_distribution<>(0, 1)(random) < p;
    };
    auto pick = [&random](int count) { return static_cast<int>(random() % count); };

    const int rowCount = 200 + pick(300);
    // Dense charts make streams; sparse ones long gaps.
    const double noteChance = std::uniform_real_distribution<>(0.02, 0.5)(random);
    std::vector<std::wstring> rows(static_cast<size_t>(rowCount), std::wstring(10, L'0'));
    for (int row = 0; row < rowCount; ++row) {
        std::wstring& codes = rows[static_cast<size_t>(row)];
        for (int panel = 0; panel < 10; ++panel) {
            if (codes[static_cast<size_t>(panel)] != L'0' || !chance(noteChance / 3)) continue;
            if (chance(0.2)) {
                // A long note: a run of '4' down the panel; it may run into another.
                const int length = 1 + pick(8);
                for (int r = row; r < std::min(rowCount, row + length); ++r)
                    rows[static_cast<size_t>(r)][static_cast<size_t>(panel)] = L'4';
            } else {
                codes[static_cast<size_t>(panel)] = L'1';
            }
        }
    }

    // Stretches with a note on every row, for streams.
    const int stretches = pick(4);
    for (int s = 0; s < stretches; ++s) {
        const int first = pick(rowCount);
        const int end = std::min(rowCount, first + 16 + pick(64));
        for (int row = first; row < end; ++row)
            rows[static_cast<size_t>(row)][static_cast<size_t>(pick(5))] = L'1';
    }

    RowCommandMap commands;
    const int commandCount = pick(8);
    for (int c = 0; c < commandCount; ++c) {
        std::vector<std::wstring>& lines = commands[pick(rowCount)];
        switch (pick(4)) {
            case 0: lines.push_back(L"|B" + std::to_wstring(60 + pick(240)) + L"|"); break;
            case 1: lines.push_back(L"|T" + std::to_wstring(kTicks[pick(9)]) + L"|"); break;
            case 2: lines.push_back(L"|D" + std::to_wstring(pick(1000)) + L"|"); break;
            default: lines.push_back(L"|E" + std::to_wstring(1 + pick(4)) + L"|"); break;
        }
    }
    RandomChart result;
    result.headerTick = kTicks[pick(8)];
    result.headerBpm = 60 + pick(240);
    result.chart =
        StatsChart(rows, std::move(commands),
                   std::to_wstring(static_cast<int>(result.headerBpm)).c_str(), result.headerTick);
    return result;
}

// What a reader counts by eye, from the rows as text.
struct Recount {
    int64_t arrows = 0, stepRows = 0, taps = 0, jumps = 0, triples = 0;
    std::vector<int64_t> perPanel;
    int64_t longNotes = 0;
    int64_t longNoteUnits = 0;  // head row to last piece, in 1/48 beats
    int64_t crossings = 0;
    int64_t streamMeasures = 0;
    double minBpm = 0, maxBpm = 0;
    std::map<int64_t, int32_t> arrowsPerMeasure;
    std::map<int64_t, std::pair<int32_t, int32_t>> rowsPerMeasure;  // first, last
};

Recount CountByHand(const RandomChart& random, int panels) {
    const ChartData& chart = random.chart;
    const int rows = chart.RowCount();
    Recount count;
    count.perPanel.assign(static_cast<size_t>(panels), 0);

    // A row's beat: the rows above it, each 1 / (the tick after its commands;
    // the last tick line of a row wins). The tempos in force: the last tempo
    // line of each row, and the header's unless row 0 replaces it.
    std::vector<int64_t> unit(static_cast<size_t>(rows), 0);
    int tick = random.headerTick;
    std::vector<double> tempos;
    bool rowZeroTempo = false;
    for (int row = 0; row < rows; ++row) {
        auto found = chart.RowCommands.find(row);
        double tempo = -1;
        if (found != chart.RowCommands.end()) {
            for (const std::wstring& line : found->second) {
                if (line[1] == L'T') tick = std::stoi(line.substr(2));
                if (line[1] == L'B') tempo = std::stod(line.substr(2));
            }
        }
        if (tempo > 0) tempos.push_back(tempo);
        if (tempo > 0 && row == 0) rowZeroTempo = true;
        if (row + 1 < rows)
            unit[static_cast<size_t>(row + 1)] =
                unit[static_cast<size_t>(row)] + kUnitsPerBeat / std::max(tick, 1);
    }
    if (!rowZeroTempo) tempos.push_back(random.headerBpm);
    count.minBpm = *std::min_element(tempos.begin(), tempos.end());
    count.maxBpm = *std::max_element(tempos.begin(), tempos.end());

    auto code = [&chart](int row, int panel) {
        return chart.StepRows[static_cast<size_t>(row)][static_cast<size_t>(panel)];
    };
    std::vector<char> padsOfStepRows;  // 'L', 'R' or 'B' (both)
    std::set<int64_t> arrowUnits;
    for (int row = 0; row < rows; ++row) {
        int here = 0;
        bool left = false, right = false;
        for (int panel = 0; panel < panels; ++panel) {
            const bool note = code(row, panel) == L'1';
            const bool head =
                code(row, panel) == L'4' && (row == 0 || code(row - 1, panel) != L'4');
            if (!note && !head) continue;
            ++here;
            ++count.perPanel[static_cast<size_t>(panel)];
            (panel < 5 ? left : right) = true;
        }
        const int64_t measure = unit[static_cast<size_t>(row)] / (4 * kUnitsPerBeat);
        count.arrowsPerMeasure[measure] += here;
        count.rowsPerMeasure.try_emplace(measure, row, row).first->second.second = row;
        if (here == 0) continue;
        arrowUnits.insert(unit[static_cast<size_t>(row)]);
        count.arrows += here;
        ++count.stepRows;
        if (here == 1) ++count.taps;
        if (here == 2) ++count.jumps;
        if (here >= 3) ++count.triples;
        padsOfStepRows.push_back(left && right ? 'B' : left ? 'L' : 'R');
    }
    if (panels == 10)
        for (size_t i = 1; i < padsOfStepRows.size(); ++i)
            if (padsOfStepRows[i] != 'B' && padsOfStepRows[i - 1] != 'B' &&
                padsOfStepRows[i] != padsOfStepRows[i - 1])
                ++count.crossings;

    for (int panel = 0; panel < panels; ++panel) {
        for (int row = 0; row < rows; ++row) {
            if (code(row, panel) != L'4') continue;
            int last = row;
            while (last + 1 < rows && code(last + 1, panel) == L'4') ++last;
            ++count.longNotes;
            count.longNoteUnits += unit[static_cast<size_t>(last)] - unit[static_cast<size_t>(row)];
            row = last;
        }
    }

    // A stream measure: an arrow on each of its sixteen 16th positions.
    const int64_t sixteenth = kUnitsPerBeat / 4;
    for (const auto& [measure, rowRange] : count.rowsPerMeasure) {
        bool full = true;
        for (int k = 0; k < 16; ++k)
            full = full && arrowUnits.count(measure * 4 * kUnitsPerBeat + k * sixteenth) > 0;
        count.streamMeasures += full ? 1 : 0;
    }
    return count;
}

TEST(ChartStatsBruteForce, RandomChartsMatchARecountByHand) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const RandomChart random = MakeRandomChart(seed);
        const bool doubles = seed % 2 == 0;
        const int panels = doubles ? 10 : 5;
        DensityProfile profile(doubles);
        const ChartStats stats = ComputeChartStats(random.chart, profile);
        const Recount count = CountByHand(random, panels);

        EXPECT_EQ(stats.arrows, count.arrows);
        EXPECT_EQ(stats.stepRows, count.stepRows);
        EXPECT_EQ(stats.singleTapRows, count.taps);
        EXPECT_EQ(stats.jumpRows, count.jumps);
        EXPECT_EQ(stats.tripleOrMoreRows, count.triples);
        EXPECT_EQ(stats.arrowsPerPanel, count.perPanel);
        EXPECT_EQ(stats.longNotes, count.longNotes);
        EXPECT_NEAR(stats.longNoteBeats, static_cast<double>(count.longNoteUnits) / kUnitsPerBeat,
                    1e-9);
        EXPECT_EQ(stats.padCrossings, count.crossings);
        EXPECT_EQ(stats.stream.streamMeasures, count.streamMeasures);
        EXPECT_EQ(stats.minBpm, count.minBpm);
        EXPECT_EQ(stats.maxBpm, count.maxBpm);

        std::map<int64_t, int32_t> binArrows;
        std::map<int64_t, std::pair<int32_t, int32_t>> binRows;
        for (const DensityBin& bin : profile.Bins()) {
            binArrows[bin.measure] = bin.arrows;
            binRows[bin.measure] = {bin.firstRow, bin.lastRow};
        }
        EXPECT_EQ(binArrows, count.arrowsPerMeasure);
        EXPECT_EQ(binRows, count.rowsPerMeasure);
        if (HasFailure()) break;  // one seed's report is enough to go on
    }
}

}  // namespace
}  // namespace stepwright
