#include "render/thumbnail.h"

#include <QPainter>
#include <algorithm>

#include "render/render_chart.h"

namespace stepwright {
namespace {

constexpr uint32_t kSpeed = 1;

}  // namespace

uint32_t ThumbnailColumnHeight(const ChartData& chart, bool doubles) {
    const auto widthAt = [&](uint32_t height) {
        return static_cast<double>(GetContentWidth(chart, LayoutOptions{kSpeed, doubles, height}));
    };
    // A chart at least as wide as tall at full height is cut to a square
    // that it fills; that costs one walk over its rows.
    uint32_t best = kThumbnailColumnHeight;
    const double fullWidth = widthAt(best);
    if (fullWidth >= best) return best;
    double bestFill = fullWidth / best;
    // Columns of fewer whole measures, each measure 64 pixels with room
    // below the last for the tiles of its last rows. The fill is how much of
    // the square the drawing covers once scaled into it.
    const uint32_t measure = 64 * kSpeed;
    for (uint32_t measures = (kThumbnailColumnHeight - kTileSize - 1) / measure; measures >= 1;
         --measures) {
        const uint32_t height = measures * measure + kTileSize;
        const double width = widthAt(height);
        const double fill = std::min<double>(width, height) / std::max<double>(width, height);
        if (fill > bestFill) {
            best = height;
            bestFill = fill;
        }
    }
    return best;
}

QImage RenderThumbnail(const ChartData& chart, bool doubles, int size) {
    if (size < 1 || size > 4096) return {};
    const uint32_t height = ThumbnailColumnHeight(chart, doubles);
    const LayoutOptions layout{kSpeed, doubles, height};
    const ChartScene scene(chart, layout);
    QImage thumbnail(size, size, QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    if (!scene.IsDrawable()) return thumbnail;
    // A long chart is cut to a square from its left edge, its first
    // columns; a short one, laid out to be about square, is shown whole.
    const int columnHeight = static_cast<int>(height);
    const int64_t shown = height == kThumbnailColumnHeight
                              ? std::min<int64_t>(scene.ContentWidth(), columnHeight)
                              : scene.ContentWidth();
    const int width = static_cast<int>(std::max<int64_t>(shown, 1));
    QImage drawing(width, columnHeight, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    {
        QPainter painter(&drawing);
        PaintOptions paint;
        paint.drawSelection = false;
        paint.regionX = 0;
        paint.regionWidth = width;
        RenderChart(painter, chart, scene, paint);
    }
    const QImage scaled = drawing.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&thumbnail);
    painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    return thumbnail;
}

}  // namespace stepwright
