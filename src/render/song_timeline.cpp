#include "render/song_timeline.h"

#include <algorithm>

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

SongTimeline::SongTimeline(const ChartData& chart, const ChartScene& scene, RowTime rowTime)
    : rowTime_(std::move(rowTime)) {
    if (!scene.IsDrawable() || scene.Layout().empty()) return;
    scene_ = &scene;
    columnLength_ = *scene.ColumnEnds().rbegin();
    // The song goes on under the chart to its end line, and no further.
    const BeatGrid& lines = scene.BeatLines();
    endPixel_ = PixelOf(scene.Layout().size() - 1);
    if (lines.LineCount() > 0) {
        const BeatLine end = lines.Line(lines.LineCount() - 1);
        endPixel_ =
            std::max(endPixel_, (end.x - kTileSize) / scene.ColumnWidth() * columnLength_ + end.y);
    }
    // One beat is 16 x speed pixels, whatever the tick count.
    const double bpm = TempoAtEnd(chart);
    if (bpm > 0) msPerPixelAfterLast_ = 60000.0 / (bpm * 16.0 * scene.Options().speed);
}

int64_t SongTimeline::PixelOf(size_t row) const {
    const RowPosition at = scene_->Layout()[row];
    return int64_t{at.x} / scene_->ColumnWidth() * columnLength_ + at.y;
}

int64_t SongTimeline::LastColumn() const {
    if (!scene_) return -1;
    return PixelOf(scene_->Layout().size() - 1) / columnLength_;
}

std::optional<double> SongTimeline::TimeAt(int64_t column, int64_t y) const {
    if (column < 0 || column > LastColumn() || y < 0 || y > columnLength_) return std::nullopt;
    const int64_t pixel = column * columnLength_ + y;
    if (pixel > endPixel_) return std::nullopt;
    // The last row at or above the pixel (rows sharing a pixel give it the
    // time of the last of them); the layout's places never decrease.
    const RowLayout& layout = scene_->Layout();
    size_t low = 0, high = layout.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (PixelOf(middle) <= pixel)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == 0) return std::nullopt;
    const size_t row = low - 1;
    const std::optional<double> time = rowTime_(static_cast<int32_t>(row));
    if (!time) return std::nullopt;
    const double offset = static_cast<double>(pixel - PixelOf(row));
    if (row + 1 < layout.size()) {
        const std::optional<double> next = rowTime_(static_cast<int32_t>(row + 1));
        if (!next) return std::nullopt;
        return *time +
               (*next - *time) * offset / static_cast<double>(PixelOf(row + 1) - PixelOf(row));
    }
    if (msPerPixelAfterLast_ <= 0) return std::nullopt;
    return *time + offset * msPerPixelAfterLast_;
}

}  // namespace stepwright
