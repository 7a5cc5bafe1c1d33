/*
 * Builds repeatable synthetic charts and times work on them: the same row and command counts give
 * the same chart, so runs can be compared.
 */
#include "bench_chart.h"

#include <algorithm>
#include <vector>

namespace stepwright::bench {

ChartData GeneratedChart(int rows, int commandCount) {
    ChartData chart;
    chart.Song.TITLE = L"벤치마크 곡";
    chart.Song.PLAYER = L"DOUBLE";
    chart.Song.BPM = L"150";
    chart.Song.SONGFILE = L"song.ogg";
    chart.StepRows.clear();
    chart.StepRows.reserve(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        std::wstring row(kEmptyStepRow);
        if (r % 4 == 0) row[static_cast<size_t>(r / 4 % 10)] = L'1';
        // Written after the '1', so it wins where both fall on column 2, as at row 128 (128 / 4 %
        // 10 = 2).
        if (r % 64 < 8) row[2] = L'4';
        chart.StepRows.push_back(row);
    }
    const wchar_t* commands[] = {L"|B150|", L"|T8|",   L"#BPM:133.33;",
                                 L"|T4|",   L"|D250|", L"#DELAYBEAT:2;"};
    // Spreads commands evenly from row 0: 200,000 rows with 4,000 commands puts one every 50 rows.
    // The product is 64-bit so it cannot overflow int.
    for (int c = 0; c < commandCount; ++c)
        chart.RowCommands[static_cast<int32_t>(int64_t{c} * rows / commandCount)].push_back(
            commands[c % 6]);
    return chart;
}

double MedianMilliseconds(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    // Needs at least one run; an even count takes the upper middle value, so 50 runs give the 26th
    // smallest.
    return times[times.size() / 2];
}

}  // namespace stepwright::bench
