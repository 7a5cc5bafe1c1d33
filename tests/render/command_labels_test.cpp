// The values of a row's commands written in its band: only when asked for
// (the view asks; prints and exports do not), only in the bands of rows with
// commands, and a region painted alone still equals the whole drawing.

#include <gtest/gtest.h>

#include <QPainter>

#include "render/chart_pieces.h"
#include "render/chart_scene.h"
#include "render_test_support.h"

namespace stepwright {
namespace {

using test::Differences;
using test::EmptyChart;
using test::Put;

const LayoutOptions kLayout{1, false, 600};

ChartData Labelled() {
    ChartData chart = EmptyChart(200);
    Put(chart, {3, 40}, 4, L'1');
    chart.RowCommands[3] = {L"|B150|", L"#TICKCOUNT:8;"};
    chart.RowCommands[40] = {L"#DELAY:500;"};
    chart.RowCommands[90] = {L"junk"};  // no command: a band but no label
    chart.RowCommands[150] = {L"|E2|"};
    return chart;
}

QRect BandOf(const ChartScene& scene, int row) {
    const RowPosition at = scene.Layout()[static_cast<size_t>(row)];
    return QRect(at.x + kTileSize, at.y, scene.ColumnWidth() - kTileSize, kTileSize);
}

// Pixels that differ between the images, all of them, as points.
std::vector<QPoint> Changed(const QImage& a, const QImage& b) {
    std::vector<QPoint> changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) changed.emplace_back(x, y);
    return changed;
}

TEST(CommandLabels, OnlyInTheBandsOfRowsWithCommands) {
    const ChartData chart = Labelled();
    const ChartScene scene(chart, kLayout);
    const QImage plain = test::RenderWhole(chart, kLayout, {.drawSelection = false});
    const QImage labelled =
        test::RenderWhole(chart, kLayout, {.drawSelection = false, .commandLabels = true});
    const std::vector<QPoint> changed = Changed(plain, labelled);
    ASSERT_FALSE(changed.empty());
    for (const QPoint& p : changed) {
        bool inALabelledBand = false;
        for (int row : {3, 40, 150}) inALabelledBand |= BandOf(scene, row).contains(p);
        EXPECT_TRUE(inALabelledBand) << p.x() << "," << p.y();
    }
    for (int row : {3, 40, 150}) {
        const QRect band = BandOf(scene, row);
        EXPECT_TRUE(std::any_of(changed.begin(), changed.end(),
                                [&](const QPoint& p) { return band.contains(p); }))
            << "row " << row;
        // The label ends at the band's right end and leaves its left end alone.
        EXPECT_EQ(
            test::PixelsNot(labelled, QRect(band.x(), band.y(), 12, band.height()), kCommandColour),
            "");
        EXPECT_NE(test::PixelsNot(labelled, QRect(band.right() - 12, band.y(), 12, band.height()),
                                  kCommandColour),
                  "");
    }
    // Two commands make a longer label than one.
    auto labelWidth = [&](int row) {
        const QRect band = BandOf(scene, row);
        int left = band.right() + 1;
        for (const QPoint& p : changed)
            if (band.contains(p)) left = std::min(left, p.x());
        return band.right() + 1 - left;
    };
    EXPECT_GT(labelWidth(3), labelWidth(150));
}

TEST(CommandLabels, RegionAloneEqualsTheWholeDrawing) {
    const ChartData chart = Labelled();
    const PaintOptions paint{.cursorRow = 3, .anchorRow = 3, .commandLabels = true};
    const QImage whole = test::RenderWhole(chart, kLayout, paint);
    for (int x : {0, 60, 95, 96, 150, 200}) {
        for (int width : {1, 30, 97, 400}) {
            PaintOptions region = paint;
            region.regionX = x;
            region.regionWidth = width;
            QImage expected(width, whole.height(), QImage::Format_RGB32);
            expected.fill(test::kUntouched);
            QPainter(&expected).drawImage(QPoint(0, 0), whole, QRect(x, 0, width, whole.height()));
            ASSERT_EQ(Differences(test::RenderRegion(chart, kLayout, region), expected), "")
                << "region " << x << " width " << width;
        }
    }
}

}  // namespace
}  // namespace stepwright
