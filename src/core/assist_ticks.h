#pragma once
// Where playback reaches the rows a chart author hears an assist tick on:
// every row that holds a note or the start of a long note.

#include <vector>

#include "core/chart_data.h"

namespace stepwright {

// The times (ms) in row order, from the row-time table playback built
// (BuildRowTimes): row 0 at the start time, row k >= 1 at RowTimes[k + 1].
// Rows the table does not reach yet (added since it was built) are left out.
std::vector<double> AssistTickTimes(const ChartData& chart);

}  // namespace stepwright
