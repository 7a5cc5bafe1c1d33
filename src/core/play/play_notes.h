#pragma once
// The notes a test play shows and judges: every tap and long note of the
// chart's lanes (five in single play, ten in doubles), with when and where
// they start and end. A long note is a run of long-note pieces on
// consecutive rows of one panel; a run of one row plays as a tap, as the
// game reads it.

#include <cstdint>
#include <vector>

#include "core/chart_data.h"
#include "core/play/play_timeline.h"

namespace stepwright {

inline constexpr int kSingleLanes = 5;
inline constexpr int kDoubleLanes = 10;

struct PlayNote {
    int lane = 0;  // the panel, 0 - 9
    int32_t startRow = 0;
    double startMs = 0;
    double startBeat = 0;
    // A tap ends where it starts.
    int32_t endRow = 0;
    double endMs = 0;
    double endBeat = 0;

    bool IsLong() const { return endRow > startRow; }
    bool operator==(const PlayNote&) const = default;
};

inline int LaneCount(bool doubles) { return doubles ? kDoubleLanes : kSingleLanes; }

// In order of start time, lanes left to right within a row.
std::vector<PlayNote> CollectPlayNotes(const ChartData& chart, const PlayTimeline& timeline,
                                       bool doubles);

}  // namespace stepwright
