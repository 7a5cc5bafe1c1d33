/*
 * Keeps arrow rates per measure, tempo and pause markers and the heard time of each row in step
 * with a chart that is being edited. Invalidation only widens two dirty ranges, one for timing and
 * one for arrows; Update then rebuilds from the first measure affected, recounts the dirty arrows
 * and resets both ranges. Bins and resume states run in parallel, so a rebuild can start at a
 * measure with the tempo and tick count in force there. The queries read what the last Update left
 * behind.
 */
#include "core/stats/density_profile.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/stats/arrows.h"

namespace stepwright {
namespace {

// Needs the arrows and both times set first: 16 arrows over 2000 ms give 8 per second.
void SetRate(DensityBin& bin) {
    const int64_t duration = std::max<int64_t>(bin.endMs - bin.startMs, 1);
    bin.arrowsPerSecond = bin.arrows * 1000.0 / static_cast<double>(duration);
}

}  // namespace

void DensityProfile::SetDoubles(bool doubles) {
    if (doubles == doubles_) return;
    doubles_ = doubles;
    // Only counts depend on the number of panels, so the times are kept. kClean - 1 means through
    // the last row; Update cuts it to the chart.
    InvalidateArrows(0, kClean - 1);
}

void DensityProfile::Invalidate(int32_t row) {
    row = std::max(row, 0);
    dirtyFrom_ = std::min(dirtyFrom_, row);
    positions_.InvalidateFrom(row);
}

void DensityProfile::InvalidateArrows(int32_t first, int32_t last) {
    arrowsDirtyFirst_ = std::min(arrowsDirtyFirst_, std::max(first, 0));
    // A long-note piece added or removed makes or unmakes the head below it.
    arrowsDirtyLast_ = std::max(arrowsDirtyLast_, last < kClean - 1 ? last + 1 : last);
}

void DensityProfile::Update(const ChartData& chart) {
    const int32_t rows = chart.RowCount();
    // A changed row count counts as an edit from the shorter length on. Growing from 100 to 120
    // rows marks row 100, which no old bin holds, so the clamp below picks the last old measure.
    if (rows != RowCount()) Invalidate(std::min(rows, std::max(RowCount(), 0)));
    if (dirtyFrom_ != kClean) {
        if (rows == 0) {
            bins_.clear();
            resumes_.clear();
            markers_.clear();
            heardMs_.clear();
            // One entry makes RowCount() 0; an empty vector would make it -1.
            heardMs_.push_back(0);
        } else {
            // The last measure also changes when rows were added after it.
            const size_t bin = std::min(BinOfRow(std::min(dirtyFrom_, rows - 1)),
                                        bins_.empty() ? 0 : bins_.size() - 1);
            Rebuild(chart, bin);
        }
        dirtyFrom_ = kClean;
    }
    // In the clean state first is kClean and last is -1, so the test fails.
    if (arrowsDirtyFirst_ <= arrowsDirtyLast_ && rows > 0)
        Recount(chart, arrowsDirtyFirst_, std::min(arrowsDirtyLast_, rows - 1));
    arrowsDirtyFirst_ = kClean;
    arrowsDirtyLast_ = -1;
}

void DensityProfile::Rebuild(const ChartData& chart, size_t fromBin) {
    int32_t row = 0;
    Resume state{LeadingDouble(chart.Song.BPM), chart.Song.TICKCOUNT};
    // The first measure starts from the header, which may be what changed.
    if (fromBin > 0) {
        // Both are read before the vectors are cut below, which drops these entries.
        row = bins_[fromBin].firstRow;
        state = resumes_[fromBin];
    }
    bins_.resize(fromBin);
    resumes_.resize(fromBin);
    // Markers are added in row order, which the binary search relies on.
    markers_.erase(std::lower_bound(markers_.begin(), markers_.end(), row,
                                    [](const TimingMarker& marker, int32_t first) {
                                        return marker.row < first;
                                    }),
                   markers_.end());
    heardMs_.resize(static_cast<size_t>(row));

    const int panels = PanelCountOf(doubles_);
    const int32_t rows = chart.RowCount();
    heardMs_.reserve(static_cast<size_t>(rows) + 1);
    // One walk of the position table to the end; the loop below only looks up.
    positions_.At(chart, rows + 1);
    // Carries the row above across the measure boundary, so arrow starts in the first row are
    // judged against it.
    uint32_t piecesAbove = row > 0 ? LongNotePieces(chart, row - 1, panels) : 0;
    // Walked alongside the rows rather than looked up for each.
    auto commands = chart.RowCommands.lower_bound(row);
    DensityBin current;
    for (; row < rows; ++row) {
        const int64_t heard = positions_.SoundTimeOf(chart, row);
        const auto measure = static_cast<int32_t>(positions_.At(chart, row).beat.whole / 4);
        heardMs_.push_back(heard);
        // The sizes are equal only before this walk opens its first measure. From then on resumes_
        // is one ahead, because a bin is stored only when its end is known.
        if (resumes_.size() == bins_.size() || measure != current.measure) {
            if (resumes_.size() > bins_.size()) {
                current.endMs = heard;
                SetRate(current);
                bins_.push_back(current);
            }
            current = {measure, row, row, heard, heard, 0, 0.0};
            // Saved before the row's own commands are read, since a rebuild from here reads them
            // again.
            resumes_.push_back(state);
        }
        current.lastRow = row;
        const RowCodes codes = CodesOf(chart, row, panels);
        current.arrows += ArrowCount(ArrowStartsBelow(codes, piecesAbove));
        piecesAbove = codes.pieces;
        if (commands == chart.RowCommands.end() || commands->first != row) continue;
        ++commands;
        double bpm = state.bpm;
        if (chart.ReadRowTempo(row, bpm))
            markers_.push_back({TimingMarker::Kind::Tempo, row, heard, bpm, 0.0});
        TimingBuckets pauses;
        // Delays are given the tempo and tick count from before this row, so state takes the new
        // values only afterwards.
        chart.AddRowDelays(row, state.bpm, state.tick, pauses);
        if (!pauses.empty())
            markers_.push_back({TimingMarker::Kind::Pause, row, heard, 0.0, TotalMs(pauses)});
        chart.ReadRowTickCount(row, state.tick);
        state.bpm = bpm;
    }
    // Where a row after the last would be heard: one more interval on.
    const int64_t end = positions_.At(chart, rows + 1).wideMs;
    heardMs_.push_back(end);
    current.endMs = end;
    SetRate(current);
    // Update calls this only for a chart with rows, so a measure is open here; storing it makes
    // bins_ and resumes_ equal in length again.
    bins_.push_back(current);
}

// Recounts whole measures: a change in rows 70 to 75 of a measure holding 64 to 79 counts all
// sixteen rows afresh.
void DensityProfile::Recount(const ChartData& chart, int32_t first, int32_t last) {
    const int panels = PanelCountOf(doubles_);
    for (size_t bin = BinOfRow(first); bin < bins_.size() && bins_[bin].firstRow <= last; ++bin) {
        DensityBin& measure = bins_[bin];
        measure.arrows = 0;
        for (int32_t row = measure.firstRow; row <= measure.lastRow; ++row)
            measure.arrows += ArrowCount(ArrowStarts(chart, row, panels));
        SetRate(measure);
    }
}

int64_t DensityProfile::HeardMs(int32_t row) const {
    if (heardMs_.empty()) return 0;
    row = std::clamp(row, 0, static_cast<int32_t>(heardMs_.size()) - 1);
    return heardMs_[static_cast<size_t>(row)];
}

int32_t DensityProfile::RowAtTime(int64_t ms) const {
    if (RowCount() <= 0) return 0;
    const auto rowsEnd = heardMs_.begin() + RowCount();
    // The search leaves out the entry after the last row, so the result is a real row. Of rows
    // heard at the same time the last wins: for times 0, 100, 100, 200 and ms 100 it is row 2.
    const auto after = std::upper_bound(heardMs_.begin(), rowsEnd, ms);
    return std::max(static_cast<int32_t>(after - heardMs_.begin()) - 1, 0);
}

// Gives bins_.size() for a row past the last measure, so callers must check or clamp.
size_t DensityProfile::BinOfRow(int32_t row) const {
    return static_cast<size_t>(
        std::lower_bound(bins_.begin(), bins_.end(), row,
                         [](const DensityBin& bin, int32_t r) { return bin.lastRow < r; }) -
        bins_.begin());
}

}  // namespace stepwright
