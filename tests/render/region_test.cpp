// A region painted alone has exactly the pixels the whole drawing has there,
// wherever the region starts and however wide it is; and the rows and lines
// visited for a region are only those of its columns.

#include <gtest/gtest.h>

#include <QPainter>

#include "render_test_support.h"

namespace stepwright {
namespace {

using test::Differences;
using test::EmptyChart;
using test::Put;

// Notes in every panel, long notes of several lengths, tick changes that
// leave rows a fraction short of a measure, commands before, on and after
// the rows.
ChartData BusyChart(int rows) {
    ChartData chart = EmptyChart(rows, 4);
    for (int row = 0; row < rows; row += 3) Put(chart, {row}, row % 10, L'1');
    for (int start = 0; start + 12 < rows; start += 37)
        for (int length = 0; length <= start % 9; ++length)
            Put(chart, {start + length}, (start / 37) % 10, L'4');
    Put(chart, {rows - 2, rows - 1}, 4, L'4');
    chart.RowCommands[0] = {L"|B150|"};
    chart.RowCommands[rows / 5] = {L"|T6|"};
    chart.RowCommands[rows / 3] = {L"#TICKCOUNT:3;", L"|D120|"};
    chart.RowCommands[rows / 2] = {L"|T8|"};
    chart.RowCommands[rows - 1] = {L"|E2|"};
    chart.RowCommands[rows] = {L"|B100|"};
    return chart;
}

struct RegionCase {
    LayoutOptions layout;
    int cursor;
    int anchor;
};

class Regions : public testing::TestWithParam<RegionCase> {};

TEST_P(Regions, RegionAloneEqualsTheSameRegionOfTheWholeDrawing) {
    const RegionCase& c = GetParam();
    const ChartData chart = BusyChart(600);
    const PaintOptions paint{.cursorRow = c.cursor, .anchorRow = c.anchor};
    const int extra = 40;
    const QImage whole = test::RenderWhole(chart, c.layout, paint, extra);
    const int content = whole.width() - extra;
    const int column = c.layout.doubles ? 176 : 96;
    // Starts on, just before and just after column edges, inside tiles and
    // margins, at the far end, and before the drawing.
    const int starts[] = {
        0, 1, 7, column - 1, column, column + 23, 3 * column + 40, content - 150, content - 3, -10};
    const int widths[] = {1, 13, 200, 1920};
    for (int x : starts) {
        for (int width : widths) {
            PaintOptions region = paint;
            region.regionX = x;
            region.regionWidth = width;
            QImage expected(width, whole.height(), QImage::Format_RGB32);
            expected.fill(test::kUntouched);
            QPainter(&expected).drawImage(
                QPoint(std::max(0, -x), 0), whole,
                QRect(std::max(x, 0), 0, width - std::max(0, -x), whole.height()));
            ASSERT_EQ(Differences(test::RenderRegion(chart, c.layout, region), expected), "")
                << "region " << x << " width " << width;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, Regions,
                         testing::Values(RegionCase{{1, false, 600}, 130, 90},
                                         RegionCase{{1, true, 590}, 200, 260},
                                         RegionCase{{3, false, 768}, 0, 599},
                                         RegionCase{{8, true, 1080}, 599, 560},
                                         RegionCase{{1, false, 70}, 5, 5}),
                         [](const testing::TestParamInfo<RegionCase>& param) {
                             const LayoutOptions& l = param.param.layout;
                             return "Speed" + std::to_string(l.speed) +
                                    (l.doubles ? "Doubles" : "Single") + "Height" +
                                    std::to_string(l.height);
                         });

TEST(Regions, PaintsAtThePaintersOrigin) {
    // Printing and strips may place the region anywhere on their page.
    const ChartData chart = BusyChart(2000);
    const LayoutOptions layout{1, false, 300};
    const QImage whole = test::RenderWhole(chart, layout);
    QImage page(500, 400, QImage::Format_RGB32);
    page.fill(test::kUntouched);
    QPainter painter(&page);
    painter.translate(30, 50);
    RenderChart(painter, chart, {layout, {.regionX = 100, .regionWidth = 250}});
    painter.end();
    EXPECT_EQ(Differences(page.copy(30, 50, 250, 300), whole.copy(100, 0, 250, 300)), "");
    EXPECT_EQ(test::PixelsNot(page, QRect(0, 0, 500, 50), test::kUntouched), "");
    EXPECT_EQ(test::PixelsNot(page, QRect(280, 0, 220, 400), test::kUntouched), "");
    EXPECT_EQ(test::PixelsNot(page, QRect(0, 350, 500, 50), test::kUntouched), "");
}

TEST(Regions, VisitsOnlyTheRowsOfTheColumnsInTheRegion) {
    const ChartData chart = BusyChart(20000);
    const ChartScene scene(chart, {1, false, 600});
    ASSERT_TRUE(scene.IsDrawable());
    const RowLayout& layout = scene.Layout();
    for (const auto& [left, right] :
         {std::pair{0, 1}, {5000, 5400}, {5000, 5001}, {-300, 10}, {95, 97}}) {
        const RowRange rows = scene.RowsBetween(left, right);
        SCOPED_TRACE(testing::Message() << left << ".." << right);
        ASSERT_LT(rows.first, rows.last);
        // Every row in the range has its column in the region; its neighbours do not.
        EXPECT_GT(layout[rows.first].x + 96, left);
        EXPECT_LT(layout[rows.last - 1].x, right);
        if (rows.first > 0) {
            EXPECT_LE(layout[rows.first - 1].x + 96, left);
        }
        if (rows.last < chart.RowCount()) {
            EXPECT_GE(layout[rows.last].x, right);
        }
    }
    EXPECT_EQ(scene.RowsBetween(layout.back().x + 96, layout.back().x + 500),
              (RowRange{20000, 20000}));
}

TEST(Regions, FarIntoALongChartColumnsLookLikeTheFirst) {
    // One measure's pattern (16 rows at tick 4) repeated: at speed 1 and
    // height 600 every column holds nine whole measures, so every full column
    // is the same picture and a region far to the right equals one at the start.
    ChartData chart = EmptyChart(200'000, 4);
    for (int row = 0; row < chart.RowCount(); row += 16) {
        Put(chart, {row + 1, row + 2, row + 3}, 1, L'4');
        Put(chart, {row + 6}, 7, L'1');
        Put(chart, {row + 9}, 3, L'4');
        chart.RowCommands[row + 12] = {L"|B150|"};
    }
    const LayoutOptions layout{1, true, 600};
    const ChartScene scene(chart, layout);
    ASSERT_GT(scene.ContentWidth(), 176 * 1300);
    PaintOptions paint{.cursorRow = -1,
                       .anchorRow = -1,
                       .drawSelection = false,
                       .regionX = 37,
                       .regionWidth = 700};
    const QImage start = test::RenderRegion(chart, layout, paint);
    paint.regionX += 176 * 1234;
    EXPECT_EQ(Differences(test::RenderRegion(chart, layout, paint), start), "");
}

TEST(Regions, SceneOlderThanARowRemovalDrawsOnlyTheRowsLeft) {
    // The view may paint once between an edit and laying the chart out again.
    ChartData chart = EmptyChart(100, 4);
    for (int row = 0; row < 40; row += 3) Put(chart, {row}, row % 10, L'1');
    Put(chart, {20, 21, 22}, 2, L'4');
    chart.RowCommands[30] = {L"|B150|"};
    const LayoutOptions layout{1, false, 200};
    const ChartScene scene(chart, layout);
    const PaintOptions paint{
        .cursorRow = 60, .anchorRow = 70, .regionX = 0, .regionWidth = scene.ContentWidth()};
    const auto draw = [&](const ChartData& drawn, const PaintOptions& options) {
        QImage image(scene.ContentWidth(), 200, QImage::Format_RGB32);
        QPainter painter(&image);
        EXPECT_TRUE(RenderChart(painter, drawn, scene, options));
        return image;
    };
    const QImage before = draw(chart, paint);
    PaintOptions noSelection = paint;
    noSelection.drawSelection = false;
    // Rows 50..99 are empty: only the selection of rows 60..70 may go.
    const QImage expected = draw(chart, noSelection);
    chart.StepRows.resize(50);
    const QImage after = draw(chart, paint);
    EXPECT_EQ(Differences(after, expected), "");
    EXPECT_NE(Differences(after, before), "");
}

}  // namespace
}  // namespace stepwright
