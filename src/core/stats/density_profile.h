#pragma once
// The chart's arrows per second, measure by measure, with the rows where the
// tempo changes or the chart pauses; what the overview strip draws and the
// chart information figures are made of.
//
// A measure is four beats as the layout counts them (one row is 1 / tick
// beats, with the tick count in force). Measure m holds the rows whose beat
// lies in [4m, 4m + 4). When the tick count changes inside a measure, its
// rows are still assigned by beat, so a measure may start on a row that lies
// past 4m (no row lands on 4m); measures stay four beats long and line up
// with the measure lines the chart view draws. A row is at most a beat long,
// so no measure between the first and the last row is without rows.
//
// Times are when playback hears a row (RowPositionTable::SoundTimeOf, the
// same timing model playback uses). A measure runs from its first row's time
// to the next measure's first row's time; the last one to where a row after
// the last row would be heard. Every arrow counts, so a jump is two.
//
// Kept up to date incrementally: after an edit, Invalidate(first changed
// row) and Update(chart) rebuild from the measure holding that row on, since
// a change of tempo, tick count, pause or row count moves everything after
// it; the measures before it are kept. An edit that changes only panel codes
// (a note toggled, steps rotated) needs only InvalidateArrows, which recounts
// the measures holding those rows and leaves the times alone.

#include <cstdint>
#include <limits>
#include <vector>

#include "core/chart_data.h"
#include "core/row_positions.h"

namespace stepwright {

struct DensityBin {
    int32_t measure = 0;  // beats [4 * measure, 4 * measure + 4)
    int32_t firstRow = 0;
    int32_t lastRow = 0;
    int64_t startMs = 0;
    int64_t endMs = 0;
    int32_t arrows = 0;
    // arrows / (endMs - startMs) in seconds; a measure heard in no time
    // counts as lasting one millisecond.
    double arrowsPerSecond = 0.0;
    bool operator==(const DensityBin&) const = default;
};

struct TimingMarker {
    enum class Kind { Tempo, Pause };
    Kind kind = Kind::Tempo;
    int32_t row = 0;
    int64_t timeMs = 0;    // when the row is heard
    double bpm = 0.0;      // Tempo: the tempo from this row on
    double pauseMs = 0.0;  // Pause: the row's delays and delay beats together
    bool operator==(const TimingMarker&) const = default;
};

class DensityProfile {
public:
    // Panels 0-4 count in single mode, 0-9 in doubles.
    explicit DensityProfile(bool doubles = false) : doubles_(doubles) {}
    void SetDoubles(bool doubles);
    bool Doubles() const { return doubles_; }

    // Rows from `row` on, their commands, or (row 0) the header's tempo, tick
    // count or start time changed; rows may have been inserted or removed there.
    void Invalidate(int32_t row);
    // Only panel codes of rows first..last changed.
    void InvalidateArrows(int32_t first, int32_t last);
    // Brings the bins and markers in line with the chart; nothing to do when
    // nothing was invalidated.
    void Update(const ChartData& chart);

    // Valid after Update.
    const std::vector<DensityBin>& Bins() const { return bins_; }
    const std::vector<TimingMarker>& Markers() const { return markers_; }
    int32_t RowCount() const { return static_cast<int32_t>(heardMs_.size()) - 1; }
    // When the row is heard, 0 <= row <= RowCount() (RowCount(): a row after
    // the last one). A chart without rows has no times; 0.
    int64_t HeardMs(int32_t row) const;
    int64_t StartMs() const { return bins_.empty() ? 0 : bins_.front().startMs; }
    int64_t EndMs() const { return bins_.empty() ? 0 : bins_.back().endMs; }
    // The last row heard at or before ms (row 0 before the first).
    int32_t RowAtTime(int64_t ms) const;
    // The index into Bins() of the measure holding the row.
    size_t BinOfRow(int32_t row) const;
    // Beats and times of every row; filled up to a row after the last by Update.
    RowPositionTable& Positions() { return positions_; }

private:
    // What the walk needs to start again at a measure's first row.
    struct Resume {
        double bpm = 0.0;
        int32_t tick = 0;
    };
    void Rebuild(const ChartData& chart, size_t fromBin);
    void Recount(const ChartData& chart, int32_t first, int32_t last);

    static constexpr int32_t kClean = std::numeric_limits<int32_t>::max();
    bool doubles_;
    int32_t dirtyFrom_ = 0;
    int32_t arrowsDirtyFirst_ = kClean;
    int32_t arrowsDirtyLast_ = -1;
    RowPositionTable positions_;
    std::vector<DensityBin> bins_;
    std::vector<Resume> resumes_;  // one per bin
    std::vector<TimingMarker> markers_;
    std::vector<int64_t> heardMs_;  // per row, and one for a row after the last
};

}  // namespace stepwright
