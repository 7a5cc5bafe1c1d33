// A chart's thumbnail: a long chart shows its first columns across the whole
// square; a short one is laid out in as many shorter columns as make it
// about square, so that it too covers most of the square.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/row_layout.h"
#include "render/thumbnail.h"
#include "render_test_support.h"

namespace stepwright {
namespace {

// Measures of tick-4 rows, a note on every beat.
ChartData Measures(int measures, bool doubles) {
    ChartData chart = test::EmptyChart(16 * measures);
    if (doubles)
        for (auto& row : chart.StepRows) row = std::wstring(13, L'0');
    for (int row = 0; row < chart.RowCount(); row += 4)
        chart
            .StepRows[static_cast<size_t>(row)][static_cast<size_t>(row / 4 % (doubles ? 10 : 5))] =
            L'1';
    return chart;
}

// The box around every pixel that is not white.
QRect Content(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == test::kWhite.rgb()) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

TEST(Thumbnail, ShortAndLongChartsCoverMostOfTheSquare) {
    constexpr int kSize = 128;
    struct Case {
        int measures;
        bool doubles;
        int columns;  // at least, side by side
    };
    for (const Case c :
         {Case{8, false, 2}, Case{24, false, 3}, Case{60, false, 5}, Case{8, true, 2},
          Case{30, true, 3}, Case{2000, false, 7}, Case{2000, true, 4}}) {
        SCOPED_TRACE(std::to_string(c.measures) +
                     (c.doubles ? " measures of doubles" : " measures of singles"));
        const ChartData chart = Measures(c.measures, c.doubles);
        const uint32_t height = ThumbnailColumnHeight(chart, c.doubles);
        const int width = GetContentWidth(chart, {1, c.doubles, height});
        EXPECT_GE((width - kTileSize) / ColumnWidth(c.doubles), c.columns);
        const QImage thumbnail = RenderThumbnail(chart, c.doubles, kSize);
        ASSERT_EQ(thumbnail.size(), QSize(kSize, kSize));
        const QRect content = Content(thumbnail);
        EXPECT_GE(content.width(), kSize * 6 / 10) << content.width();
        EXPECT_GE(content.height(), kSize * 6 / 10) << content.height();
    }
}

// A chart at least as wide as tall at the full column height keeps that
// height; a short one gets shorter columns of whole measures, and is never
// cut.
TEST(Thumbnail, FullHeightForLongChartsWholeMeasuresForShortOnes) {
    EXPECT_EQ(ThumbnailColumnHeight(Measures(2000, false), false),
              uint32_t(kThumbnailColumnHeight));
    for (const int measures : {1, 3, 8, 24, 60}) {
        SCOPED_TRACE(std::to_string(measures) + " measures");
        const ChartData chart = Measures(measures, false);
        const uint32_t height = ThumbnailColumnHeight(chart, false);
        ASSERT_LT(height, uint32_t(kThumbnailColumnHeight));
        EXPECT_EQ((height - kTileSize) % 64, 0u) << height;
        // Shown whole: the whole drawing scaled into the square.
        const QImage whole = test::RenderWhole(chart, {1, false, height});
        const QImage scaled = whole.scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QImage expected(96, 96, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.drawImage((96 - scaled.width()) / 2, (96 - scaled.height()) / 2, scaled);
        painter.end();
        EXPECT_EQ(test::Differences(RenderThumbnail(chart, false, 96), expected), "");
    }
}

}  // namespace
}  // namespace stepwright
