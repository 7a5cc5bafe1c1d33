// Printed pages: the header line every page carries, and beat lines that
// survive the page being shown scaled down, as print preview shows it.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>

#include "render/chart_pieces.h"
#include "render/chart_scene.h"
#include "render/print_pages.h"
#include "render_test_support.h"

namespace stepwright {
namespace {

ChartData TitledChart(int rows) {
    ChartData chart = test::EmptyChart(rows);
    chart.Song.TITLE = L"Header Song";
    chart.Song.BPM = L"150";
    return chart;
}

TEST(PrintPages, EveryPageHeaderNamesTheChartAndThePage) {
    const ChartData chart = TitledChart(3000);
    struct Case {
        uint32_t speed;
        bool doubles;
    };
    for (const Case c : {Case{3, true}, Case{1, false}, Case{8, false}}) {
        SCOPED_TRACE(std::to_string(c.speed) + (c.doubles ? " doubles" : " singles"));
        const PrintPlan plan = PlanPrintPages(chart, c.speed, c.doubles, 700, 900);
        ASSERT_GT(plan.pageCount, 1);
        for (int index = 0; index < plan.pageCount; ++index) {
            const PrintPageHeader header = PageHeaderOf(chart, plan, index);
            EXPECT_EQ(header.caption, QStringLiteral("Header Song 150 BPM %1배속").arg(c.speed));
            EXPECT_EQ(header.pageNumber,
                      QStringLiteral("%1 / %2").arg(index + 1).arg(plan.pageCount));
        }
    }
}

// The header is drawn on the page's first line: the caption from the left,
// the page number at the right edge, nothing in between; the columns start
// right below it.
TEST(PrintPages, HeaderLineHoldsCaptionLeftAndPageNumberRight) {
    const ChartData chart = TitledChart(900);
    const PrintPlan plan = PlanPrintPages(chart, 3, true, 700, 900);
    ASSERT_EQ(plan.layout.height, 900u - kPrintHeaderHeight);
    const ChartScene scene(chart, plan.layout);
    for (int index : {0, plan.pageCount - 1}) {
        SCOPED_TRACE("page " + std::to_string(index + 1));
        QImage page(700, 900, QImage::Format_RGB32);
        page.fill(test::kUntouched);
        QPainter painter(&page);
        PaintPrintPage(painter, chart, scene, plan, index, 0);
        painter.end();
        EXPECT_NE(test::PixelsNot(page, QRect(0, 0, 60, kPrintHeaderHeight), test::kWhite), "");
        EXPECT_NE(test::PixelsNot(page, QRect(660, 0, 40, kPrintHeaderHeight), test::kWhite), "");
        EXPECT_EQ(test::PixelsNot(page, QRect(300, 0, 300, kPrintHeaderHeight), test::kWhite), "");
    }
}

// A page recorded as drawn for a printer and replayed onto an image at
// `scale` of its drawing size, as print preview shows its pages. Print
// preview at 50 % puts a line of the drawing on half a screen pixel, where
// the raster engine of QGraphicsView drops it; a plain image drops it only
// when it is thinner still, so the image is shown at an eighth.
QImage Replayed(const ChartData& chart, const ChartScene& scene, const PrintPlan& plan,
                double scale) {
    QPicture recorded;
    {
        QPainter painter(&recorded);
        PaintPrintPage(painter, chart, scene, plan, 0, 0);
    }
    QImage image(static_cast<int>(plan.pageWidth * scale) + 1,
                 static_cast<int>(plan.pageHeight * scale) + 1, QImage::Format_RGB32);
    image.fill(test::kUntouched);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, recorded);
    return image;
}

bool IsLineColour(QRgb pixel) {
    return pixel == kBeatColour.rgb() || pixel == kMeasureColour.rgb();
}

TEST(PrintPages, BeatLinesStayVisibleScaledDown) {
    constexpr double kScale = 1.0 / 8;
    for (const uint32_t speed : {4u, 8u}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        const ChartData chart = TitledChart(400);  // no notes to cover a line
        const PrintPlan plan = PlanPrintPages(chart, speed, false, 700, 2000);
        const ChartScene scene(chart, plan.layout);
        const BeatGrid& grid = scene.BeatLines();
        const QImage shown = Replayed(chart, scene, plan, kScale);
        const auto [first, last] = grid.LinesBetween(0, plan.columnsPerPage * plan.columnWidth);
        ASSERT_GT(last, first + 8);
        for (uint64_t index = first; index < last; ++index) {
            const BeatLine line = grid.Line(index);
            // Half-way along the line, on the pixel rows around its middle.
            const int x =
                static_cast<int>(static_cast<double>(line.x + grid.LineLength() / 2) * kScale);
            const int y =
                static_cast<int>((static_cast<double>(kPrintHeaderHeight + line.y) + 0.5) * kScale);
            const bool shownThere = IsLineColour(shown.pixel(x, y)) ||
                                    IsLineColour(shown.pixel(x, y - 1)) ||
                                    IsLineColour(shown.pixel(x, y + 1));
            EXPECT_TRUE(shownThere) << "line " << index << " at " << line.x << "," << line.y;
        }
    }
}

}  // namespace
}  // namespace stepwright
