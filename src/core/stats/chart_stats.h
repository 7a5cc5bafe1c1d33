#pragma once
// The figures of 도구 → 차트 정보 and `stepwright-cli stats`.
//
// Arrows are what ArrowStarts finds (notes, and long notes at their heads) on
// the panels of the mode: 0-4 in single, 0-9 in doubles. A step row is a row
// on which at least one arrow starts; it is a single tap, a jump (two arrows)
// or a triple or more (three and up).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/chart_data.h"
#include "core/stats/density_profile.h"
#include "core/stats/stream_breakdown.h"

namespace stepwright {

// The densest measure (the first of equals), for a click to go there.
struct PeakStretch {
    int32_t firstRow = 0;
    int32_t lastRow = 0;
    int64_t startMs = 0;
    int64_t endMs = 0;
    double arrowsPerSecond = 0.0;
    bool operator==(const PeakStretch&) const = default;
};

// How many measures lie in [fromNps, fromNps + kDensityBandWidth).
struct DensityBand {
    double fromNps = 0.0;
    int32_t measures = 0;
    bool operator==(const DensityBand&) const = default;
};
inline constexpr double kDensityBandWidth = 2.0;
// The last band also holds every measure above it.
inline constexpr size_t kMaxDensityBands = 30;

struct ChartStats {
    int panelCount = 5;
    int32_t rowCount = 0;

    int64_t arrows = 0;
    int64_t stepRows = 0;
    int64_t singleTapRows = 0;
    int64_t jumpRows = 0;
    int64_t tripleOrMoreRows = 0;
    std::vector<int64_t> arrowsPerPanel;  // panelCount entries

    // A long note lasts from its head row to its last piece's row.
    int64_t longNotes = 0;
    double longNoteBeats = 0.0;
    int64_t longNoteMs = 0;

    // Doubles only: of two consecutive step rows that both use one pad only,
    // how many pairs change pad. A row with arrows on both pads breaks the
    // chain: left, both, right counts nothing; left, right, left counts two.
    int64_t padCrossings = 0;

    // Times when rows are heard. Without arrows the arrow times are 0.
    int64_t firstArrowMs = 0;
    int64_t lastArrowMs = 0;
    int64_t lastNoteMs = 0;  // the last row holding a note or a long-note piece
    int64_t lastRowMs = 0;

    // The tempos in force after the commands of some row (header included
    // unless row 0 replaces it).
    double minBpm = 0.0;
    double maxBpm = 0.0;

    // arrows over the seconds from the first arrow to the last; 0 when they
    // are heard at once.
    double averageNps = 0.0;
    PeakStretch peak;

    StreamBreakdown stream;
    // From the measure of the first arrow to that of the last, bands from 0
    // up to the peak's.
    std::vector<DensityBand> histogram;
};

// Brings the profile up to date with the chart and reads the figures from it
// in the profile's mode.
ChartStats ComputeChartStats(const ChartData& chart, DensityProfile& profile);
// A profile of its own, built whole.
ChartStats ComputeChartStats(const ChartData& chart, bool doubles);

}  // namespace stepwright
