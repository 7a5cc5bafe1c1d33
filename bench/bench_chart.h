#pragma once
// A generated chart of realistic shape for the benchmarks, and a timer.

#include <chrono>
#include <functional>

#include "core/chart_data.h"

namespace stepwright::bench {

// rows step rows with a note pattern, long notes, and commandCount row
// commands (tempo, tick and delay changes) spread evenly.
ChartData GeneratedChart(int rows, int commandCount);

// Median wall time of runs calls, in milliseconds.
double MedianMilliseconds(int runs, const std::function<void()>& work);

}  // namespace stepwright::bench
