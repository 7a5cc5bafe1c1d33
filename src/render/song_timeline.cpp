#include "render/song_timeline.h"

#include <algorithm>

#include "core/assist_ticks.h"
#include "core/numbers.h"

namespace stepwright {
namespace {

// The tempo in force after the last row: the last tempo line of the chart,
// or the header's.
double TempoAtEnd(const ChartData& chart) {
    for (auto entry = chart.RowCommands.rbegin(); entry != chart.RowCommands.rend(); ++entry) {
        double bpm = 0;
        if (chart.ReadRowTempo(entry->first, bpm)) return bpm;
    }
    return LeadingDouble(chart.Song.BPM);
}

}  // namespace

SongTimeline::SongTimeline(const ChartData& chart, const ChartScene& scene) {
    if (!scene.IsDrawable()) return;
    columnLength_ = *scene.ColumnEnds().rbegin();
    const RowLayout& layout = scene.Layout();
    const size_t rows = std::min(layout.size(), chart.StepRows.size());
    pixels_.reserve(rows);
    times_.reserve(rows);
    for (size_t row = 0; row < rows; ++row) {
        const std::optional<double> time = RowSoundTime(chart, static_cast<int32_t>(row));
        if (!time) break;
        const RowPosition at = layout[row];
        pixels_.push_back(int64_t{at.x} / scene.ColumnWidth() * columnLength_ + at.y);
        times_.push_back(*time);
    }
    // One beat is 16 x speed pixels, whatever the tick count.
    const double bpm = TempoAtEnd(chart);
    if (bpm > 0) msPerPixelAfterLast_ = 60000.0 / (bpm * 16.0 * scene.Options().speed);
}

int64_t SongTimeline::LastColumn() const {
    if (pixels_.empty() || columnLength_ <= 0) return -1;
    return pixels_.back() / columnLength_;
}

std::optional<double> SongTimeline::TimeAt(int64_t column, int64_t y) const {
    if (column < 0 || column > LastColumn() || y < 0 || y > columnLength_) return std::nullopt;
    return TimeAlong(column * columnLength_ + y);
}

std::optional<double> SongTimeline::TimeAlong(int64_t pixel) const {
    // The last row at or above the pixel; rows sharing a pixel give it the
    // time of the last of them.
    const auto above = std::upper_bound(pixels_.begin(), pixels_.end(), pixel);
    if (above == pixels_.begin()) return std::nullopt;
    const size_t row = static_cast<size_t>(above - pixels_.begin()) - 1;
    const double offset = static_cast<double>(pixel - pixels_[row]);
    if (row + 1 < pixels_.size()) {
        const double span = static_cast<double>(pixels_[row + 1] - pixels_[row]);
        return times_[row] + (times_[row + 1] - times_[row]) * offset / span;
    }
    if (msPerPixelAfterLast_ <= 0) return std::nullopt;
    return times_[row] + offset * msPerPixelAfterLast_;
}

}  // namespace stepwright
