#pragma once
// The arrow sheet and the two check-mark tiles, read once from the PNG files
// compiled into the library. Pure white is the transparent key of every tile
// transfer, so each sheet is turned into an alpha mask when it is read; after
// that a tile is drawn with a plain source-over blend.

#include <QImage>
#include <QRect>

namespace stepwright {

// Tile rows of the arrow sheet.
enum class TileRole { Note = 0, Head = 1, Tail = 2, Body = 3 };

class TileSheets {
public:
    // The sheets are immutable once read, so one instance serves every thread.
    static const TileSheets& Get();

    // 80 x 64: five arrows (tile columns) in the four roles (tile rows).
    const QImage& Arrows() const { return arrows_; }
    // 16 x 16 check marks: red for rows with commands, blue on the cursor row.
    const QImage& Mark() const { return mark_; }
    const QImage& CursorMark() const { return cursorMark_; }

    // Source rectangle in Arrows() of the tile for panel 0..9 in a role;
    // the second pad uses the same arrows as the first.
    static QRect ArrowTile(int panel, TileRole role);

    // A copy with alpha, pure white transparent and every other colour
    // (near-white included) opaque.
    static QImage WhiteToTransparent(const QImage& image);

private:
    TileSheets();

    QImage arrows_;
    QImage mark_;
    QImage cursorMark_;
};

}  // namespace stepwright
