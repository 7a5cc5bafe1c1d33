#pragma once
// A chart's thumbnail for file managers: its first columns at speed 1 (no
// selection, no caption), scaled to fit a square on white. Only
// what the thumbnail shows is drawn, so a long chart costs what a short one
// does beyond its layout.

#include <QImage>

#include "core/chart_data.h"

namespace stepwright {

inline constexpr int kThumbnailColumnHeight = 768;

// A size x size image; a null image for a size below 1 or above 4096.
QImage RenderThumbnail(const ChartData& chart, bool doubles, int size);

}  // namespace stepwright
