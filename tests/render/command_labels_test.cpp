// The values of a row's commands written in the left margin below its check
// mark: only when asked for (the view asks; prints and exports do not), never
// over a note or another mark, and a region painted alone still equals the
// whole drawing.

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

// The left margin of the row's column below its check mark.
QRect MarginBelow(const ChartScene& scene, int row) {
    const RowPosition at = scene.Layout()[static_cast<size_t>(row)];
    return QRect(at.x, at.y + kTileSize, kTileSize, scene.Height() - at.y - kTileSize);
}

// Pixels that differ between the images, all of them, as points.
std::vector<QPoint> Changed(const QImage& a, const QImage& b) {
    std::vector<QPoint> changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) changed.emplace_back(x, y);
    return changed;
}

TEST(CommandLabels, OnlyInTheMarginBelowTheMarksOfRowsWithCommands) {
    const ChartData chart = Labelled();
    const ChartScene scene(chart, kLayout);
    const QImage plain = test::RenderWhole(chart, kLayout, {.drawSelection = false});
    const QImage labelled =
        test::RenderWhole(chart, kLayout, {.drawSelection = false, .commandLabels = true});
    const std::vector<QPoint> changed = Changed(plain, labelled);
    ASSERT_FALSE(changed.empty());
    for (const QPoint& p : changed) {
        bool belowALabelledMark = false;
        for (int row : {3, 40, 150}) belowALabelledMark |= MarginBelow(scene, row).contains(p);
        EXPECT_TRUE(belowALabelledMark) << p.x() << "," << p.y();
    }
    auto labelLength = [&](int row) {
        const QRect margin = MarginBelow(scene, row);
        int bottom = margin.top();
        for (const QPoint& p : changed)
            if (margin.contains(p)) bottom = std::max(bottom, p.y() + 1);
        return bottom - margin.top();
    };
    for (int row : {3, 40, 150}) EXPECT_GT(labelLength(row), 0) << "row " << row;
    // Two commands make a longer label than one.
    EXPECT_GT(labelLength(3), labelLength(150));
}

// Rows with commands and a note on every panel, the last ones included, at
// every speed and in both modes: the labels change no pixel of the panels,
// so no note is ever covered, and each label stays above the next mark.
TEST(CommandLabels, NeverCoverANoteOrTheNextMark) {
    struct Case {
        uint32_t speed;
        bool doubles;
    };
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, false}, Case{8, false},
                          Case{1, true}, Case{4, true}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << (c.doubles ? " double" : ""));
        const LayoutOptions layout{c.speed, c.doubles, 1100};
        ChartData chart = EmptyChart(64);
        const int panels = c.doubles ? 10 : 5;
        for (int panel = 0; panel < panels; ++panel) Put(chart, {4, 5, 6, 12, 20}, panel, L'1');
        chart.RowCommands[4] = {L"|B150|", L"|T8|"};
        chart.RowCommands[12] = {L"#BPM:137.5;"};
        chart.RowCommands[20] = {L"|E2|"};
        const ChartScene scene(chart, layout);
        const QImage plain = test::RenderWhole(chart, layout, {.drawSelection = false});
        const QImage labelled =
            test::RenderWhole(chart, layout, {.drawSelection = false, .commandLabels = true});
        const std::vector<QPoint> changed = Changed(plain, labelled);
        ASSERT_FALSE(changed.empty());
        for (const QPoint& p : changed) {
            ASSERT_LT(p.x() % scene.ColumnWidth(), kTileSize) << p.x() << "," << p.y();
            for (int row : {4, 12, 20}) {
                const RowPosition mark = scene.Layout()[static_cast<size_t>(row)];
                ASSERT_FALSE(QRect(mark.x, mark.y, kTileSize, kTileSize).contains(p))
                    << p.x() << "," << p.y() << " on the mark of row " << row;
            }
        }
    }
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
