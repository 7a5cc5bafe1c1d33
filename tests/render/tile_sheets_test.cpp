// The tile art: sizes, the colours and roles each tile must show, and the
// white key turned into transparency.

#include <gtest/gtest.h>

#include <set>

#include "render_test_support.h"

namespace stepwright {
namespace {

using test::RawArrows;
using test::RawMark;

// qRgb sets alpha to 255, so pixels must have their alpha forced to opaque before they are
// compared with these.
const QRgb kBlue = qRgb(0, 30, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kPureWhite = qRgb(255, 255, 255);

// Both edges of a QRect are inclusive, hence the <= in the loops. The rect isn't clipped, so it
// must lie inside the image.
std::set<QRgb> ColoursIn(const QImage& image, const QRect& rect) {
    std::set<QRgb> colours;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            colours.insert(image.pixel(x, y) | 0xff000000u);
    return colours;
}

// Thresholds rather than one exact shade: 255,200,0 counts, while white fails on blue and pure red
// on green.
bool HasYellow(const std::set<QRgb>& colours) {
    for (QRgb c : colours)
        if (qRed(c) > 200 && qGreen(c) > 150 && qBlue(c) < 80) return true;
    return false;
}

TEST(TileSheets, SizesOfTheSheets) {
    const TileSheets& sheets = TileSheets::Get();
    // Five arrow columns of 16 pixels by four roles of 16 pixels.
    EXPECT_EQ(sheets.Arrows().size(), QSize(80, 64));
    EXPECT_EQ(sheets.Mark().size(), QSize(16, 16));
    EXPECT_EQ(sheets.CursorMark().size(), QSize(16, 16));
    EXPECT_EQ(RawArrows().size(), QSize(80, 64));
}

TEST(TileSheets, EveryArrowTileShowsItsColourInEveryRole) {
    const QImage sheet = RawArrows();
    // Indexed by column and mirrored about the centre: 0 and 4 are blue, 1 and 3 red, 2 black.
    const QRgb main[5] = {kBlue, kRed, kBlack, kRed, kBlue};
    for (int column = 0; column < 5; ++column) {
        for (TileRole role : {TileRole::Note, TileRole::Head, TileRole::Tail, TileRole::Body}) {
            const QRect tile = TileSheets::ArrowTile(column, role);
            const std::set<QRgb> colours = ColoursIn(sheet, tile);
            SCOPED_TRACE(testing::Message()
                         << "column " << column << " role " << static_cast<int>(role));
            EXPECT_TRUE(colours.count(main[column])) << "main colour missing";
            // A white ground with a single flat colour would give just two entries, so a third is
            // required.
            EXPECT_GT(colours.size(), 2u) << "tile is empty or flat";
            // The centre is black on notes and yellow on the long-note tiles.
            if (column == 2)
                EXPECT_EQ(HasYellow(colours), role != TileRole::Note);
            else
                EXPECT_FALSE(HasYellow(colours));
        }
    }
}

TEST(TileSheets, SecondPadUsesTheArrowsOfTheFirst) {
    // Panels 5 to 9 wrap round to columns 0 to 4: panel 7 gives column 2, the tile at x 32, the
    // same as panel 2.
    for (int panel = 0; panel < 10; ++panel)
        EXPECT_EQ(TileSheets::ArrowTile(panel, TileRole::Tail),
                  QRect((panel % 5) * 16, 32, 16, 16));
}

TEST(TileSheets, BodyTilesReachTopAndBottomSoRowsJoin) {
    const QImage sheet = RawArrows();
    for (int column = 0; column < 5; ++column) {
        const QRect body = TileSheets::ArrowTile(column, TileRole::Body);
        // A blank edge row would yield a set holding white alone; a single pixel of another colour
        // is enough to pass.
        EXPECT_NE(ColoursIn(sheet, QRect(body.left(), body.top(), 16, 1)),
                  std::set<QRgb>{kPureWhite});
        // bottom() is the last row inside the tile, so this strip of height 1 doesn't reach into
        // the tile below.
        EXPECT_NE(ColoursIn(sheet, QRect(body.left(), body.bottom(), 16, 1)),
                  std::set<QRgb>{kPureWhite});
    }
}

TEST(TileSheets, CheckMarksAreRedAndBlueInTheTopNineRows) {
    for (bool cursor : {false, true}) {
        const QImage mark = RawMark(cursor);
        // Rows 0 to 8 hold the mark and rows 9 to 15 must be pure white, which together make up
        // the 16 rows of the tile.
        const std::set<QRgb> top = ColoursIn(mark, QRect(0, 0, 16, 9));
        EXPECT_TRUE(top.count(cursor ? kBlue : kRed));
        EXPECT_FALSE(top.count(cursor ? kRed : kBlue));
        EXPECT_EQ(ColoursIn(mark, QRect(0, 9, 16, 7)), std::set<QRgb>{kPureWhite});
    }
}

TEST(TileSheets, OnlyPureWhiteBecomesTransparent) {
    QImage image(4, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    // One channel a single step below white must already keep the pixel, which rules out any
    // tolerance in the key.
    image.setPixel(1, 0, qRgb(254, 255, 255));
    image.setPixel(2, 0, qRgb(255, 255, 254));
    image.setPixel(3, 0, qRgb(0, 30, 255));
    const QImage masked = TileSheets::WhiteToTransparent(image);
    // The whole value is zero, colour as well as alpha, as premultiplied formats need for a
    // transparent pixel.
    EXPECT_EQ(masked.pixel(0, 0), 0u);
    for (int x = 1; x < 4; ++x) EXPECT_EQ(masked.pixel(x, 0), image.pixel(x, 0)) << x;
}

TEST(TileSheets, LoadedSheetsAreMaskedExactlyWhereWhite) {
    const QImage raw = RawArrows();
    const QImage masked = TileSheets::Get().Arrows();
    for (int y = 0; y < raw.height(); ++y)
        for (int x = 0; x < raw.width(); ++x) {
            const bool white = (raw.pixel(x, y) | 0xff000000u) == kPureWhite;
            // Alpha is either 0 or 255, with nothing between, so tile edges aren't blended. ASSERT
            // ends the test at the first bad pixel instead of reporting thousands.
            ASSERT_EQ(qAlpha(masked.pixel(x, y)), white ? 0 : 255) << x << "," << y;
            if (!white) {
                ASSERT_EQ(masked.pixel(x, y), raw.pixel(x, y) | 0xff000000u) << x << "," << y;
            }
        }
}

}  // namespace
}  // namespace stepwright
