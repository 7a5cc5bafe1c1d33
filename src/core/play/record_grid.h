#pragma once
// The rows a recorded press may land on, and which of them a press is
// nearest to in time.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/play/play_timeline.h"

namespace stepwright {

enum class RecordGrid {
    EveryRow,
    // Every second row counted from each row on a whole beat, so that an odd
    // tick count still puts each beat on the grid.
    EverySecondRow,
    EveryBeat,  // rows on whole beats by the tick counts in force
};

class RecordGridRows {
public:
    RecordGridRows(const PlayTimeline& timeline, RecordGrid grid);

    // The grid row whose time is nearest to `songMs` (the earlier one on a
    // tie). Nothing when the grid is empty, or when the time lies beyond its
    // first or last row by more than half the step to the next grid row
    // (a press before or after the chart).
    std::optional<int32_t> NearestRow(double songMs) const;

    const std::vector<int32_t>& Rows() const { return rows_; }
    // The song time of a grid row; nothing for a row not on the grid.
    std::optional<double> TimeOf(int32_t row) const;

private:
    std::vector<int32_t> rows_;
    std::vector<double> times_;
    double leadMs_ = 0;   // how far before the first grid row a press still lands on it
    double trailMs_ = 0;  // how far after the last one
};

}  // namespace stepwright
