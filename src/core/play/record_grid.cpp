/*
 * Picks the rows of a chart that lie on a grid and finds the one nearest to a song time. The
 * constructor stores the rows and their times in two parallel vectors, both ascending, which the
 * binary searches rely on. It also works out how far before the first and after the last grid row
 * a time is still accepted.
 */
#include "core/play/record_grid.h"

#include <algorithm>
#include <cmath>

namespace stepwright {
namespace {

bool OnGrid(const PlayTimeline& timeline, RecordGrid grid, int32_t row, int32_t lastBeatRow) {
    switch (grid) {
        case RecordGrid::EveryRow: return true;
        // The count starts anew at each beat: with beats on rows 0 and 3, the grid takes rows 0,
        // 2, 3 and 5.
        case RecordGrid::EverySecondRow: return (row - lastBeatRow) % 2 == 0;
        case RecordGrid::EveryBeat: return timeline.IsOnBeat(row);
    }
    return true;
}

}  // namespace

RecordGridRows::RecordGridRows(const PlayTimeline& timeline, RecordGrid grid) {
    int32_t lastBeatRow = 0;
    for (int32_t row = 0; row < timeline.RowCount(); ++row) {
        if (timeline.IsOnBeat(row)) lastBeatRow = row;
        if (!OnGrid(timeline, grid, row, lastBeatRow)) continue;
        rows_.push_back(row);
        times_.push_back(timeline.TimeOfRow(row));
    }
    if (rows_.empty()) return;
    // The grid's step continued past its ends, where no row takes a press.
    const int32_t step = grid == RecordGrid::EveryRow         ? 1
                         : grid == RecordGrid::EverySecondRow ? 2
                                                              : 0;
    const int32_t first = rows_.front();
    const int32_t last = rows_.back();
    if (step > 0) {
        // Half a step, as if another grid row lay beyond the end and shared the gap: at 125 ms a
        // row, EveryRow accepts times up to 62.5 ms before the first row.
        leadMs_ = (timeline.TimeOfRow(first) - timeline.TimeOfRow(first - step)) / 2;
        trailMs_ = (timeline.TimeOfRow(last + step) - timeline.TimeOfRow(last)) / 2;
    } else {
        // A beat away: as many rows as the beat before the first or after the last holds.
        const double before = timeline.BeatOfRow(first) - timeline.BeatOfRow(first - 1);
        const double after = timeline.BeatOfRow(last + 1) - timeline.BeatOfRow(last);
        // A row worth 0.25 beat makes a beat of 4 rows. Where the beat doesn't advance, one row is
        // used, which avoids dividing by zero.
        const auto rowsBefore = static_cast<int32_t>(std::lround(before > 0 ? 1 / before : 1));
        const auto rowsAfter = static_cast<int32_t>(std::lround(after > 0 ? 1 / after : 1));
        leadMs_ = (timeline.TimeOfRow(first) - timeline.TimeOfRow(first - rowsBefore)) / 2;
        trailMs_ = (timeline.TimeOfRow(last + rowsAfter) - timeline.TimeOfRow(last)) / 2;
    }
}

std::optional<int32_t> RecordGridRows::NearestRow(double songMs) const {
    if (rows_.empty()) return std::nullopt;
    if (songMs < times_.front() - leadMs_ || songMs > times_.back() + trailMs_) return std::nullopt;
    const auto above = std::lower_bound(times_.begin(), times_.end(), songMs);
    if (above == times_.begin()) return rows_.front();
    if (above == times_.end()) return rows_.back();
    const auto below = above - 1;
    // Equal times belong to the first row that has them.
    const auto firstBelow = std::lower_bound(times_.begin(), above, *below);
    // A tie goes to the earlier row: 1062.5 between 1000 and 1125 gives the row at 1000.
    const bool earlier = songMs - *below <= *above - songMs;
    return rows_[static_cast<size_t>((earlier ? firstBelow : above) - times_.begin())];
}

std::optional<double> RecordGridRows::TimeOf(int32_t row) const {
    const auto found = std::lower_bound(rows_.begin(), rows_.end(), row);
    // For a row off the grid the search stops at a later grid row or at the end, so both must be
    // ruled out.
    if (found == rows_.end() || *found != row) return std::nullopt;
    return times_[static_cast<size_t>(found - rows_.begin())];
}

}  // namespace stepwright
