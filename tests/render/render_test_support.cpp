/*
 * Builds charts and images for the drawing tests and reports on their pixels. Each image is first
 * filled with kUntouched, so whatever the renderer leaves alone can be told from what it paints.
 * The comparison helpers return text instead of a bool: an empty string means a match, and a
 * failing expectation prints the first offending pixels. The raw sheet loaders and LayTile let a
 * test compose an expected picture without the renderer.
 */
#include "render_test_support.h"

#include <QPainter>

#include <algorithm>
#include <sstream>

namespace stepwright::test {

ChartData EmptyChart(int rows, int tick) {
    ChartData chart;
    chart.Song.TICKCOUNT = tick;
    chart.StepRows.assign(static_cast<size_t>(rows), std::wstring(kEmptyStepRow));
    return chart;
}

// Overwrites one character in place, so the row keeps its length. Neither row nor panel is
// checked: both must lie inside the chart.
void Put(ChartData& chart, const std::vector<int>& rows, int panel, wchar_t code) {
    for (int row : rows)
        chart.StepRows[static_cast<size_t>(row)][static_cast<size_t>(panel)] = code;
}

QImage RenderWhole(const ChartData& chart, const LayoutOptions& layout, PaintOptions paint,
                   int extra) {
    const int width = GetContentWidth(chart, layout);
    QImage image(width + extra, static_cast<int>(layout.height), QImage::Format_RGB32);
    image.fill(kUntouched);
    // Whatever region the caller set is replaced; the region ends at the content width, which
    // leaves the extra pixels outside it.
    paint.regionX = 0;
    paint.regionWidth = width;
    QPainter painter(&image);
    RenderChart(painter, chart, {layout, paint});
    return image;
}

QImage RenderRegion(const ChartData& chart, const LayoutOptions& layout, PaintOptions paint) {
    QImage image(paint.regionWidth, static_cast<int>(layout.height), QImage::Format_RGB32);
    image.fill(kUntouched);
    QPainter painter(&image);
    RenderChart(painter, chart, {layout, paint});
    return image;
}

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

std::string PixelsNot(const QImage& image, const QRect& rect, const QColor& colour) {
    std::ostringstream out;
    int count = 0;
    // A rect wholly outside the image leaves nothing to scan and gives the same empty text as a
    // match.
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixelColor(x, y) != colour && count++ < 8)
                out << "(" << x << "," << y << ") ";
    // count goes on past the eight pixels listed: 11 mismatches end in "and 3 more".
    if (count > 8) out << "and " << count - 8 << " more";
    return out.str();
}

std::string Differences(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) return "sizes differ";
    std::ostringstream out;
    int count = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ < 8)
                out << "(" << x << "," << y << ") " << std::hex << actual.pixel(x, y) << " vs "
                    << expected.pixel(x, y) << std::dec << "; ";
    if (count > 8) out << "and " << count - 8 << " more";
    return out.str();
}

QImage RawArrows() {
    return QImage(QStringLiteral(":/tiles/arrows.png")).convertToFormat(QImage::Format_RGB32);
}

QImage RawMark(bool cursor) {
    return QImage(cursor ? QStringLiteral(":/tiles/mark_cursor.png")
                         : QStringLiteral(":/tiles/mark.png"))
        .convertToFormat(QImage::Format_RGB32);
}

void LayTile(QImage& background, QPoint target, const QImage& sheet, QRect source) {
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QPoint to = target + QPoint(x, y);
            const QRgb pixel = sheet.pixel(source.topLeft() + QPoint(x, y));
            // Only exact white lets the background through; 254,255,255 is laid like any other
            // colour.
            if (qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255) continue;
            if (background.rect().contains(to)) background.setPixel(to, pixel | 0xff000000u);
        }
}

}  // namespace stepwright::test
