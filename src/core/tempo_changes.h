#pragma once
// Tempo changes heard in a song, written into a chart as tempo row commands
// on the rows where they fall. Each change is placed with the chart's timing
// as the changes before it leave it, so a later change lands on the row the
// player reaches at that time, not the row it would reach without them.

#include <cstdint>
#include <string>
#include <vector>

#include "core/chart_data.h"
#include "core/row_splice.h"

namespace stepwright {

struct TempoChange {
    double timeMs = 0;  // when the new tempo's first beat is heard
    double bpm = 0;
};

struct TempoChangeSplices {
    // Per change, the row its command stands before, or -1 when the chart
    // ends before the change is reached.
    std::vector<int32_t> rows;
    // One per placed change, to be applied in order; each was computed on
    // the chart as the ones before it leave it.
    std::vector<RowSplice> splices;
};

// The command text of a tempo: "|B180|", "|B150.25|" (at most two decimals).
std::wstring TempoCommandText(double bpm);

// The chart's header must already hold the tempo and start time that the
// changes follow. A tempo command already on a chosen row is replaced; the
// row's other commands stay in their order. Computing changes nothing.
TempoChangeSplices PlaceTempoChanges(const ChartData& chart,
                                     const std::vector<TempoChange>& changes);

}  // namespace stepwright
