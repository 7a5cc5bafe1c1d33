// Draws the tile sheets into res/: the arrow sheet (five arrows in four
// roles) and the two check marks. Run by hand after changing the art; the
// PNG files it writes are what the program embeds.
//
//   stepwright_draw_tiles <res folder>
//
// The arrows are shapes sampled at pixel centres and outlined, so the five
// arrows stay consistent; the check mark is a hand-drawn grid. Pure white is
// the transparent key of every tile, so nothing drawn here is pure white.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

constexpr int kTile = 16;
const QColor kWhite(255, 255, 255);

struct Palette {
    QColor outline;
    QColor fill;
    QColor light;
};

const Palette kBlue{QColor(0, 12, 120), QColor(0, 30, 255), QColor(110, 140, 255)};
const Palette kRed{QColor(120, 0, 0), QColor(255, 0, 0), QColor(255, 130, 130)};
const Palette kBlack{QColor(0, 0, 0), QColor(0, 0, 0), QColor(96, 96, 96)};
const Palette kYellow{QColor(0, 0, 0), QColor(255, 210, 0), QColor(255, 244, 140)};

using Shape = std::function<bool(int x, int y)>;

// The up-left arrow: a right-angled head in the top-left corner and a shaft
// along the diagonal. The other diagonal arrows are its mirror images.
bool UpLeftArrow(int x, int y) {
    const bool head = x >= 1 && y >= 1 && x + y <= 13;
    const bool shaft = std::abs(x - y) <= 2 && x + y >= 8 && x <= 14 && y <= 14 && x + y <= 26;
    return head || shaft;
}

bool CentreSquare(int x, int y) { return x >= 2 && x <= 13 && y >= 2 && y <= 13; }

Shape Mirrored(bool flipX, bool flipY) {
    return [=](int x, int y) { return UpLeftArrow(flipX ? 15 - x : x, flipY ? 15 - y : y); };
}

bool Inside(const Shape& shape, int x, int y) {
    return x >= 0 && y >= 0 && x < kTile && y < kTile && shape(x, y);
}

// Fills the shape: outline where a side neighbour is outside, a light edge
// just inside the top and left outline (light from the top left), fill
// elsewhere.
void PaintShape(QImage& image, QPoint origin, const Shape& shape, const Palette& colours) {
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            if (!shape(x, y)) continue;
            const bool edge = !Inside(shape, x - 1, y) || !Inside(shape, x + 1, y) ||
                              !Inside(shape, x, y - 1) || !Inside(shape, x, y + 1);
            const bool lit = !edge && (!Inside(shape, x - 2, y) || !Inside(shape, x, y - 2));
            const QColor& colour = edge ? colours.outline : lit ? colours.light : colours.fill;
            image.setPixelColor(origin + QPoint(x, y), colour);
        }
    }
}

// The body of a long note: a band of vertical stripes from firstRow to
// lastRow that joins the tiles of consecutive rows.
void PaintStripes(QImage& image, QPoint origin, int firstRow, int lastRow, const Palette& colours) {
    // Columns 4..11: outline, fill, light, fill, fill, light, fill, outline.
    const std::array<const QColor*, 8> band{&colours.outline, &colours.fill,   &colours.light,
                                            &colours.fill,    &colours.fill,   &colours.light,
                                            &colours.fill,    &colours.outline};
    for (int y = firstRow; y <= lastRow; ++y)
        for (int i = 0; i < 8; ++i) image.setPixelColor(origin + QPoint(4 + i, y), *band[i]);
}

QImage ArrowSheet() {
    QImage sheet(5 * kTile, 4 * kTile, QImage::Format_RGB888);
    sheet.fill(kWhite);
    const std::array<Shape, 5> shapes{Mirrored(false, true), Mirrored(false, false), CentreSquare,
                                      Mirrored(true, false), Mirrored(true, true)};
    const std::array<const Palette*, 5> notes{&kBlue, &kRed, &kBlack, &kRed, &kBlue};
    const std::array<const Palette*, 5> longs{&kBlue, &kRed, &kYellow, &kRed, &kBlue};
    for (int column = 0; column < 5; ++column) {
        const int x = column * kTile;
        const Palette& note = *notes[column];
        const Palette& held = *longs[column];
        // Stripes of the yellow centre keep a black outline, like its square.
        PaintShape(sheet, {x, 0}, shapes[column], note);
        // Head: the body starts under the arrow and runs to the bottom edge.
        PaintStripes(sheet, {x, kTile}, 8, 15, held);
        PaintShape(sheet, {x, kTile}, shapes[column], held);
        // Tail: the body comes in from the top edge and ends under the arrow.
        PaintStripes(sheet, {x, 2 * kTile}, 0, 8, held);
        PaintShape(sheet, {x, 2 * kTile}, shapes[column], held);
        PaintStripes(sheet, {x, 3 * kTile}, 0, 15, held);
    }
    return sheet;
}

// Check mark in the top nine rows: 'o' outline, 'x' fill.
constexpr std::array<const char*, 9> kCheckMark{
    "...........ooo..", "..........oxxo..", ".........oxxo...",
    ".ooo....oxxo....", ".oxxo..oxxo.....", "..oxxooxxo......",
    "...oxxxxo.......", "....oxxo........", ".....oo.........",
};

QImage CheckMark(const Palette& colours) {
    QImage tile(kTile, kTile, QImage::Format_RGB888);
    tile.fill(kWhite);
    for (int y = 0; y < static_cast<int>(kCheckMark.size()); ++y)
        for (int x = 0; x < kTile; ++x) {
            const char c = kCheckMark[y][x];
            if (c == 'o') tile.setPixelColor(x, y, colours.outline);
            if (c == 'x') tile.setPixelColor(x, y, colours.fill);
        }
    return tile;
}

bool Save(const QImage& image, const QDir& folder, const char* name) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <res folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool ok = Save(ArrowSheet(), folder, "arrows.png") &&
                    Save(CheckMark(kRed), folder, "mark.png") &&
                    Save(CheckMark(kBlue), folder, "mark_cursor.png");
    return ok ? 0 : 1;
}
