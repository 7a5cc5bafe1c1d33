#include "render/thumbnail.h"

#include <QPainter>
#include <algorithm>

#include "render/render_chart.h"

namespace stepwright {

QImage RenderThumbnail(const ChartData& chart, bool doubles, int size) {
    if (size < 1 || size > 4096) return {};
    const LayoutOptions layout{1, doubles, kThumbnailColumnHeight};
    const ChartScene scene(chart, layout);
    QImage thumbnail(size, size, QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    if (!scene.IsDrawable()) return thumbnail;
    // A square of the drawing from its left edge: the first columns.
    const int width = static_cast<int>(std::clamp<int64_t>(scene.ContentWidth(), 1, kThumbnailColumnHeight));
    QImage drawing(width, kThumbnailColumnHeight, QImage::Format_RGB32);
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
