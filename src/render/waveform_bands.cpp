#include "render/waveform_bands.h"

#include <algorithm>
#include <cmath>

#include "render/chart_pieces.h"

namespace stepwright {
namespace {

// About eight megabytes of pictures: the columns of a full-screen window of
// doubles; working a window's columns out again takes a millisecond or two.
constexpr int64_t kCachedPixels = int64_t{2} << 20;

// Full level spans the middle half of the panels: wide enough to read the
// accents, and the copy stays within half a repaint's cost.
int BandWidth(float level, int panelWidth) {
    return static_cast<int>(
        std::lround(std::clamp(level, 0.0f, 1.0f) * static_cast<float>(panelWidth / 2)));
}

}  // namespace

WaveformColours WaveformColoursOf(WaveformStrength strength) {
    // One green at three opacities: over white the weakest is still clearly
    // green, the strongest still lets a pink beat line show through; the
    // arrows are drawn over it and keep their own colours.
    int alpha = 150;
    switch (strength) {
        case WaveformStrength::Light: alpha = 90; break;
        case WaveformStrength::Normal: alpha = 150; break;
        case WaveformStrength::Strong: alpha = 215; break;
    }
    return {QColor(40, 175, 90, alpha), QColor(0, 115, 55, alpha)};
}

WaveformBands::WaveformBands(SongTimeline timeline, std::shared_ptr<const SongEnvelope> envelope,
                             int columnWidth, int panelCount, WaveformStrength strength)
    : timeline_(std::move(timeline)),
      levels_(std::move(envelope)),
      columnWidth_(columnWidth),
      panelWidth_(kTileSize * panelCount),
      colours_(WaveformColoursOf(strength)) {}

WaveformBands::ColumnPicture WaveformBands::PictureOf(int64_t column) const {
    const int height = static_cast<int>(timeline_.ColumnLength());
    QImage whole(panelWidth_, height, QImage::Format_ARGB32_Premultiplied);
    const QRgb clear = qRgba(0, 0, 0, 0);
    const QRgb peakColour = qPremultiply(colours_.peak.rgba());
    const QRgb rmsColour = qPremultiply(colours_.rms.rgba());
    // The band's reach: rows first..last, the widest peak centred.
    int first = height, last = -1, widest = 0;
    std::optional<double> top = timeline_.TimeAt(column, 0);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(whole.scanLine(y));
        std::fill(line, line + panelWidth_, clear);
        const std::optional<double> bottom = top ? timeline_.TimeAt(column, y + 1) : std::nullopt;
        if (!bottom) {
            top.reset();
            continue;
        }
        const EnvelopeLevels levels = levels_.Between(*top, *bottom);
        top = bottom;
        const int peak = BandWidth(levels.peak, panelWidth_);
        if (peak == 0) continue;
        const int rms = std::min(BandWidth(levels.rms, panelWidth_), peak);
        std::fill(line + (panelWidth_ - peak) / 2, line + (panelWidth_ - peak) / 2 + peak,
                  peakColour);
        std::fill(line + (panelWidth_ - rms) / 2, line + (panelWidth_ - rms) / 2 + rms, rmsColour);
        first = std::min(first, y);
        last = y;
        widest = std::max(widest, peak);
    }
    if (last < 0) return {};
    const QRect reach((panelWidth_ - widest) / 2, first, widest, last - first + 1);
    return {reach.topLeft(), whole.copy(reach)};
}

const WaveformBands::ColumnPicture& WaveformBands::Cached(int64_t column) const {
    const auto found =
        std::find_if(cache_.begin(), cache_.end(),
                     [column](const CachedPicture& entry) { return entry.column == column; });
    if (found != cache_.end()) {
        std::rotate(found, found + 1, cache_.end());
        return cache_.back().band;
    }
    cache_.push_back({column, PictureOf(column)});
    return cache_.back().band;
}

void WaveformBands::Draw(QPainter& painter, int64_t left, int64_t right) const {
    if (columnWidth_ <= 0 || timeline_.ColumnLength() <= 0) return;
    const int64_t first = std::max<int64_t>(left, 0) / columnWidth_;
    const int64_t last = std::min((right - 1) / columnWidth_, timeline_.LastColumn());
    for (int64_t column = first; column <= last; ++column) {
        const ColumnPicture& band = Cached(column);
        if (band.picture.isNull()) continue;
        const QPoint at =
            band.offset + QPoint(static_cast<int>(column * columnWidth_ + kTileSize), 0);
        painter.drawImage(at, band.picture);
    }
    // Pictures of columns not drawn this time go first once over budget; the
    // ones just drawn are always kept.
    const int64_t drawn = std::max<int64_t>(last - first + 1, 0);
    int64_t pixels = 0;
    for (const CachedPicture& entry : cache_)
        pixels += entry.band.picture.width() * int64_t{entry.band.picture.height()};
    size_t drop = 0;
    for (; drop + drawn < cache_.size() && pixels > kCachedPixels; ++drop)
        pixels -= cache_[drop].band.picture.width() * int64_t{cache_[drop].band.picture.height()};
    cache_.erase(cache_.begin(), cache_.begin() + static_cast<std::ptrdiff_t>(drop));
}

}  // namespace stepwright
