#include "render/tile_sheets.h"

#include <QString>

namespace stepwright {
namespace {

constexpr int kTile = 16;

QImage ReadSheet(const char* name, QSize expected) {
    const QImage image(QString::fromLatin1(":/tiles/%1").arg(QString::fromLatin1(name)));
    // A missing or damaged sheet is a build fault; draw nothing rather than garbage.
    if (image.size() != expected) {
        QImage empty(expected, QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        return empty;
    }
    return TileSheets::WhiteToTransparent(image);
}

}  // namespace

const TileSheets& TileSheets::Get() {
    static const TileSheets sheets;
    return sheets;
}

TileSheets::TileSheets()
    : arrows_(ReadSheet("arrows.png", {5 * kTile, 4 * kTile})),
      mark_(ReadSheet("mark.png", {kTile, kTile})),
      cursorMark_(ReadSheet("mark_cursor.png", {kTile, kTile})) {}

QRect TileSheets::ArrowTile(int panel, TileRole role) {
    return {(panel % 5) * kTile, static_cast<int>(role) * kTile, kTile, kTile};
}

QImage TileSheets::WhiteToTransparent(const QImage& image) {
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            line[x] = (line[x] & 0xffffffu) == 0xffffffu ? 0u : (line[x] | 0xff000000u);
    }
    // Premultiplied is the format the raster engine blends fastest; with
    // alpha only 0 or 255 the colours are unchanged by it.
    return masked.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace stepwright
