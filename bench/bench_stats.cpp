// The overview strip's density and the chart information on a 200,000-row
// chart: the whole build, the update after an edit near the start and near
// the end, and the full figures.

#include <benchmark/benchmark.h>

#include "bench_chart.h"
#include "core/stats/chart_stats.h"
#include "core/stats/density_profile.h"
#include "core/stats/density_strip.h"

namespace stepwright {
namespace {

constexpr int kRows = 200'000;

const ChartData& LongChart() {
    static const ChartData chart = bench::GeneratedChart(kRows, 400);
    return chart;
}

void DensityFullBuild(benchmark::State& state) {
    for (auto _ : state) {
        DensityProfile profile(true);
        profile.Update(LongChart());
        benchmark::DoNotOptimize(profile.Bins().data());
    }
}
BENCHMARK(DensityFullBuild)->Unit(benchmark::kMillisecond);

// An edit of rows or row commands at the row: everything from its measure on
// is timed again.
void DensityUpdateAfterEdit(benchmark::State& state) {
    DensityProfile profile(true);
    profile.Update(LongChart());
    const auto row = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        profile.Invalidate(row);
        profile.Update(LongChart());
        benchmark::DoNotOptimize(profile.Bins().data());
    }
}
BENCHMARK(DensityUpdateAfterEdit)
    ->Arg(100)
    ->Arg(kRows / 2)
    ->Arg(kRows - 100)
    ->Unit(benchmark::kMicrosecond);

// A note toggled at the row: only its measure is counted again.
void DensityUpdateAfterNoteToggle(benchmark::State& state) {
    DensityProfile profile(true);
    profile.Update(LongChart());
    const auto row = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        profile.InvalidateArrows(row, row);
        profile.Update(LongChart());
        benchmark::DoNotOptimize(profile.Bins().data());
    }
}
BENCHMARK(DensityUpdateAfterNoteToggle)->Arg(100)->Arg(kRows - 100)->Unit(benchmark::kMicrosecond);

void ResampleToStrip(benchmark::State& state) {
    DensityProfile profile(true);
    profile.Update(LongChart());
    const StripScale scale = StripOfProfile(profile, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ResampleDensity(profile.Bins(), scale).data());
}
BENCHMARK(ResampleToStrip)->Arg(1920)->Unit(benchmark::kMicrosecond);

void ChartStatsFromScratch(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ComputeChartStats(LongChart(), true).arrows);
}
BENCHMARK(ChartStatsFromScratch)->Unit(benchmark::kMillisecond);

// The dialog opened on a chart whose profile the overview keeps up to date.
void ChartStatsWithKeptProfile(benchmark::State& state) {
    DensityProfile profile(true);
    profile.Update(LongChart());
    for (auto _ : state) benchmark::DoNotOptimize(ComputeChartStats(LongChart(), profile).arrows);
}
BENCHMARK(ChartStatsWithKeptProfile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stepwright

BENCHMARK_MAIN();
