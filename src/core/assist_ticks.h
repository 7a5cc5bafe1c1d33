#pragma once
// When playback reaches a row: the times a chart author hears the assist
// tick on (every row that holds a note or the start of a long note) and the
// time the waveform behind the columns gives each row.

#include <optional>
#include <vector>

#include "core/chart_data.h"

namespace stepwright {

// The time (ms) playback reaches a row, from the row-time table playback
// built (BuildRowTimes): row 0 at the start time, row k >= 1 at
// RowTimes[k + 1]. Nothing for a row the table does not reach yet (added
// since it was built).
std::optional<double> RowSoundTime(const ChartData& chart, int32_t row);

// The times (ms) of the rows that sound, in row order; rows the table does
// not reach are left out.
std::vector<double> AssistTickTimes(const ChartData& chart);

}  // namespace stepwright
