#pragma once
// A chart's thumbnail for file managers: its columns at speed 1 (no
// selection, no caption), scaled to fit a square on white. A long chart
// shows its first columns at full height; a short one is laid out in
// shorter columns, as many side by side as make the drawing closest to
// square, so that it fills the square rather than stand in it as one thin
// column. Only what the thumbnail shows is drawn, so a long chart costs what
// a short one does beyond its layout.

#include <QImage>
#include <cstdint>

#include "core/chart_data.h"

namespace stepwright {

inline constexpr int kThumbnailColumnHeight = 768;

// The column height the thumbnail lays the chart out with: the tallest whose
// drawing (cut to a square when wider) is closest to square.
uint32_t ThumbnailColumnHeight(const ChartData& chart, bool doubles);

// A size x size image; a null image for a size below 1 or above 4096.
QImage RenderThumbnail(const ChartData& chart, bool doubles, int size);

}  // namespace stepwright
