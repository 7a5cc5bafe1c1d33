#pragma once
// Fixtures and pixel helpers shared by the drawing tests.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <string>
#include <vector>

#include "core/chart_data.h"
#include "render/render_chart.h"
#include "render/tile_sheets.h"

namespace stepwright::test {

// Painted where the renderer must not paint; never a colour of the drawing.
inline const QColor kUntouched{1, 2, 3};
inline const QColor kWhite{255, 255, 255};

// rows empty step rows under a header tick count.
ChartData EmptyChart(int rows, int tick = 4);
// Puts code into panel of each listed row.
void Put(ChartData& chart, const std::vector<int>& rows, int panel, wchar_t code);

// The whole drawing, in an image wider than the drawing by extra pixels
// that keep kUntouched.
QImage RenderWhole(const ChartData& chart, const LayoutOptions& layout,
                   PaintOptions paint = {.drawSelection = false}, int extra = 0);
// One region painted alone into an image of its own size.
QImage RenderRegion(const ChartData& chart, const LayoutOptions& layout, PaintOptions paint);

QColor At(const QImage& image, int x, int y);
// Pixels of image inside rect that are not colour, as "(x,y)" text (empty
// when all are); rect is clipped to the image.
std::string PixelsNot(const QImage& image, const QRect& rect, const QColor& colour);
// Pixels where the two images differ, the first few as text.
std::string Differences(const QImage& actual, const QImage& expected);

// The sheets as stored, before white became transparent.
QImage RawArrows();
QImage RawMark(bool cursor);
// background with a 16 x 16 tile of sheet (raw) laid at target: every
// non-white pixel of the tile replaces the background.
void LayTile(QImage& background, QPoint target, const QImage& sheet, QRect source);

}  // namespace stepwright::test
