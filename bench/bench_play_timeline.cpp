// The per-frame questions of a test play on a 200,000-row chart: the chart's
// position at the song time, and the time of a row, must not grow with the
// chart. Preparing the timeline once is timed too.

#include <benchmark/benchmark.h>

#include <string>

#include "core/chart_data.h"
#include "core/play/play_timeline.h"

namespace {

using stepwright::ChartData;
using stepwright::PlayTimeline;

// Tempo changes and pauses throughout, so the table is not one straight line.
ChartData LongChart(int rows) {
    ChartData chart;
    chart.Song.BPM = L"140";
    chart.Song.TICKCOUNT = 4;
    chart.StepRows.assign(static_cast<size_t>(rows), stepwright::StepRow(L"1000000000000"));
    for (int row = 64; row < rows; row += 64)
        chart.RowCommands[row] = {row % 128 == 0 ? L"|B180|" : L"|B140|", L"|D20|"};
    return chart;
}

void BM_PrepareTimeline(benchmark::State& state) {
    const ChartData chart = LongChart(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(PlayTimeline(chart));
}
BENCHMARK(BM_PrepareTimeline)->Arg(200'000)->Unit(benchmark::kMillisecond);

void BM_PositionPerFrame(benchmark::State& state) {
    const PlayTimeline timeline(LongChart(static_cast<int>(state.range(0))));
    const double end = timeline.TimeOfRow(timeline.RowCount());
    double ms = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(timeline.PositionAt(ms));
        benchmark::DoNotOptimize(timeline.TimeOfRow(ms / end * timeline.RowCount()));
        ms += 16.7;
        if (ms > end) ms = 0;
    }
}
BENCHMARK(BM_PositionPerFrame)->Arg(1'000)->Arg(200'000);

}  // namespace

BENCHMARK_MAIN();
