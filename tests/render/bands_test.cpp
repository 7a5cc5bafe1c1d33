// Row-command bands, selection bands and check marks: their rectangles,
// colours, stacking order and the rows they leave out.

#include <gtest/gtest.h>

#include "render/chart_pieces.h"
#include "render_test_support.h"

namespace stepwright {
namespace {

using test::At;
using test::EmptyChart;
using test::PixelsNot;
using test::RenderWhole;

// Tick 4 at speed 1: row r of the first column lies at y = 4r.
const LayoutOptions kSingle{1, false, 600};
// Rows lie at the same heights as in kSingle, but the panels span x 16 to 176 instead of 16 to 96.
const LayoutOptions kDoubles{1, true, 600};

TEST(CommandBands, CoverThePanelsOfTheRowAndHideTheLines) {
    for (const LayoutOptions& layout : {kSingle, kDoubles}) {
        ChartData chart = EmptyChart(16, 4);
        chart.RowCommands[5] = {L"|B150|"};
        const QImage image =
            RenderWhole(chart, layout, {.cursorRow = 0, .anchorRow = 0, .drawSelection = false});
        // The first x to the right of the panels, so right - 1 is the last column a band may
        // colour.
        const int right = layout.doubles ? 176 : 96;
        // (16, 20) to (right, 36); the beat line at y 32 lies under it.
        EXPECT_EQ(PixelsNot(image, QRect(16, 20, right - 16, 16), kCommandColour), "");
        // One pixel beyond each side of the band must still be white: left, right, above and
        // below.
        EXPECT_EQ(At(image, 15, 28), test::kWhite);
        EXPECT_EQ(At(image, right, 28), test::kWhite);
        EXPECT_EQ(At(image, 50, 19), test::kWhite);
        EXPECT_EQ(At(image, 50, 36), test::kWhite);
    }
}

// Anchor and cursor may come in either order and may lie outside the chart; the expected rows are
// sorted and cut to 0..15. Anchor 40 with cursor 13 gives 13 to 15.
struct SelectionCase {
    int anchor;
    int cursor;
    int firstRow;  // rows expected in the band, -1 for none
    int lastRow;
};

class Selection : public testing::TestWithParam<SelectionCase> {};

TEST_P(Selection, BandCoversTheSelectedRowsOnly) {
    const SelectionCase& c = GetParam();
    for (const LayoutOptions& layout : {kSingle, kDoubles}) {
        const int right = layout.doubles ? 176 : 96;
        const QImage image =
            RenderWhole(EmptyChart(16, 4), layout, {.cursorRow = c.cursor, .anchorRow = c.anchor});
        // Rows 0..15 fill y 0..75 of the first column; check every row's strip.
        for (int row = 0; row < 16; ++row) {
            const bool selected = row >= c.firstRow && row <= c.lastRow && c.firstRow >= 0;
            const QRect strip(16, 4 * row, right - 16, 4);
            // The band of the last selected row also covers the next three rows' strips.
            const bool clear = c.firstRow < 0 || row < c.firstRow || row > c.lastRow + 3;
            if (selected) {
                EXPECT_EQ(PixelsNot(image, strip, kSelectionColour), "") << "row " << row;
            } else if (clear) {
                EXPECT_NE(PixelsNot(image, strip, kSelectionColour), "") << "row " << row;
            }
        }
        if (c.firstRow >= 0) {
            // The band of the last row reaches 16 pixels down from its top.
            EXPECT_EQ(At(image, 40, 4 * c.lastRow + 15), kSelectionColour);
            // With 9 as the last row its top is y 36, so y 51 is still coloured and y 52 is not.
            EXPECT_NE(At(image, 40, 4 * c.lastRow + 16), kSelectionColour);
            EXPECT_EQ(At(image, 15, 4 * c.firstRow), test::kWhite);
            EXPECT_EQ(At(image, right, 4 * c.firstRow), test::kWhite);
            EXPECT_EQ(At(image, right - 1, 4 * c.firstRow), kSelectionColour);
        }
    }
}

// Covers both directions, a single row, an end past the last row, a start before the first, and a
// range wholly outside, which must draw nothing.
INSTANTIATE_TEST_SUITE_P(Ranges, Selection,
                         testing::Values(SelectionCase{9, 5, 5, 9}, SelectionCase{5, 9, 5, 9},
                                         SelectionCase{3, 3, 3, 3}, SelectionCase{40, 13, 13, 15},
                                         SelectionCase{-4, 1, 0, 1}, SelectionCase{20, 30, -1, -1}),
                         [](const testing::TestParamInfo<SelectionCase>& param) {
                             // GoogleTest allows no minus sign in a test name, so -4 is spelled
                             // out: "AnchorMinus4Cursor1".
                             const auto name = [](int row) {
                                 return (row < 0 ? "Minus" : "") + std::to_string(std::abs(row));
                             };
                             return "Anchor" + name(param.param.anchor) + "Cursor" +
                                    name(param.param.cursor);
                         });

TEST(Selection, LeftOutWhenNotAsked) {
    // Rows 2 to 6 would be coloured from y 8 down, which falls in the lower half of the area
    // checked.
    const QImage image = RenderWhole(EmptyChart(16, 4), kSingle,
                                     {.cursorRow = 2, .anchorRow = 6, .drawSelection = false});
    EXPECT_EQ(PixelsNot(image, QRect(16, 0, 80, 16), test::kWhite), "");
}

TEST(Selection, HidesCommandBandsAndMarksLieOnTop) {
    ChartData chart = EmptyChart(16, 4);
    // Row 7 lies inside the selection of rows 5 to 9, so its whole band, y 28 to 43, must show the
    // selection colour.
    chart.RowCommands[7] = {L"|T4|"};
    const QImage image = RenderWhole(chart, kSingle, {.cursorRow = 5, .anchorRow = 9});
    EXPECT_EQ(PixelsNot(image, QRect(16, 28, 80, 16), kSelectionColour), "");
    // The copy serves for its size and format; its pixels are painted over before the mark is
    // laid.
    QImage expected = image.copy(0, 28, 16, 16);
    expected.fill(test::kWhite);
    test::LayTile(expected, {0, 0}, test::RawMark(false), QRect(0, 0, 16, 16));
    EXPECT_EQ(test::Differences(image.copy(0, 28, 16, 16), expected), "");
}

TEST(CommandMarks, BlueOnTheCursorRowRedElsewhereNoneAfterTheLastRow) {
    for (const LayoutOptions& layout : {kSingle, kDoubles}) {
        ChartData chart = EmptyChart(16, 4);
        chart.RowCommands[2] = {L"|B120|"};
        // Two commands on one row still give a single mark.
        chart.RowCommands[6] = {L"|D100|", L"|T4|"};
        // A mark for this key would appear at y 64, where the expected margin is white.
        chart.RowCommands[16] = {L"|B90|"};  // after the last row
        const QImage image =
            RenderWhole(chart, layout, {.cursorRow = 6, .anchorRow = 6, .drawSelection = false});
        // The whole left margin: two marks on white, nothing else.
        QImage expected(16, 600, QImage::Format_RGB32);
        expected.fill(test::kWhite);
        // Row 2 starts at y 8 and gets the red mark; row 6, the cursor row, starts at y 24 and
        // gets the blue one.
        test::LayTile(expected, {0, 8}, test::RawMark(false), QRect(0, 0, 16, 16));
        test::LayTile(expected, {0, 24}, test::RawMark(true), QRect(0, 0, 16, 16));
        EXPECT_EQ(test::Differences(image.copy(0, 0, 16, 600), expected), "");
    }
}

TEST(CommandMarks, CursorOffTheMarkedRowsLeavesAllRed) {
    ChartData chart = EmptyChart(16, 4);
    chart.RowCommands[6] = {L"|B120|"};
    // Row 7 is next to the marked row and overlaps its mark in height, yet the mark must stay red:
    // the cursor has to be on the very same row.
    const QImage image =
        RenderWhole(chart, kSingle, {.cursorRow = 7, .anchorRow = 7, .drawSelection = false});
    QImage expected(16, 16, QImage::Format_RGB32);
    expected.fill(test::kWhite);
    test::LayTile(expected, {0, 0}, test::RawMark(false), QRect(0, 0, 16, 16));
    EXPECT_EQ(test::Differences(image.copy(0, 24, 16, 16), expected), "");
}

TEST(Rendering, TooShortForOneMeasurePaintsNothing) {
    const ChartData chart = EmptyChart(16, 4);
    // Sixteen rows of 4 pixels make a measure of 64 pixels at speed 1, and 512 at speed 8. A
    // height of exactly one measure is still too short.
    for (const LayoutOptions& layout : {LayoutOptions{1, false, 64}, LayoutOptions{8, true, 512}}) {
        QImage image(300, static_cast<int>(layout.height), QImage::Format_RGB32);
        // A new QImage has undefined pixels, so the fill is needed to tell that nothing was
        // painted.
        image.fill(test::kUntouched);
        QPainter painter(&image);
        EXPECT_FALSE(RenderChart(painter, chart, {layout, {.regionX = 0, .regionWidth = 300}}));
        painter.end();
        EXPECT_EQ(PixelsNot(image, image.rect(), test::kUntouched), "");
    }
    // One pixel more than the measure is enough. The image is not filled, because the return value
    // is what counts here.
    QImage image(300, 513, QImage::Format_RGB32);
    QPainter painter(&image);
    EXPECT_TRUE(RenderChart(painter, chart, {{8, true, 513}, {.regionX = 0, .regionWidth = 300}}));
}

}  // namespace
}  // namespace stepwright
