#include "render/print_pages.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>

#include "core/row_layout.h"
#include "render/picture_export.h"
#include "render/render_chart.h"

namespace stepwright {
namespace {

// About the size of the editor's own text on the screen.
constexpr int kPrintHeaderFontPixels = 13;

}  // namespace

PrintPlan PlanPrintPages(const ChartData& chart, uint32_t speed, bool doubles, int pageWidth,
                         int pageHeight) {
    PrintPlan plan;
    plan.pageWidth = std::max(pageWidth, 1);
    plan.pageHeight = std::max(pageHeight, 1);
    // A page too short for one measure still gets one: the columns then run
    // past its foot rather than vanish.
    const int64_t columnHeight = std::max<int64_t>(plan.pageHeight - kPrintHeaderHeight,
                                                   int64_t{64} * std::max<uint32_t>(speed, 1) + 1);
    plan.layout = {std::max<uint32_t>(speed, 1), doubles, static_cast<uint32_t>(columnHeight)};
    plan.columnWidth = ColumnWidth(doubles);
    plan.contentWidth = GetContentWidth(chart, plan.layout);
    plan.columnsPerPage = std::max(1, plan.pageWidth / plan.columnWidth);
    const int64_t pageSpan = int64_t{plan.columnsPerPage} * plan.columnWidth;
    plan.pageCount =
        static_cast<int>(std::max<int64_t>(1, (plan.contentWidth + pageSpan - 1) / pageSpan));
    return plan;
}

PrintPageHeader PageHeaderOf(const ChartData& chart, const PrintPlan& plan, int index) {
    return {PictureCaption(chart.Song, plan.layout.speed),
            QStringLiteral("%1 / %2").arg(index + 1).arg(plan.pageCount)};
}

void PaintPrintPage(QPainter& painter, const ChartData& chart, const ChartScene& scene,
                    const PrintPlan& plan, int index, int32_t cursorRow) {
    painter.save();
    painter.fillRect(QRect(0, 0, plan.pageWidth, plan.pageHeight), Qt::white);
    painter.setPen(Qt::black);
    // Sized in drawing pixels, as everything else on the page: a size in
    // points would be taken at the printer's resolution and then scaled up
    // with the page, far past the header line.
    QFont font = painter.font();
    font.setPixelSize(kPrintHeaderFontPixels);
    painter.setFont(font);
    const PrintPageHeader header = PageHeaderOf(chart, plan, index);
    const QRect headerLine(0, 0, plan.pageWidth, kPrintHeaderHeight);
    painter.drawText(headerLine, Qt::AlignRight | Qt::AlignTop, header.pageNumber);
    // A long title gives way to the page number rather than running under it.
    const int captionWidth = std::max(
        0, plan.pageWidth -
               painter.fontMetrics().horizontalAdvance(header.pageNumber + QStringLiteral("  ")));
    painter.drawText(
        QRect(0, 0, captionWidth, kPrintHeaderHeight), Qt::AlignLeft | Qt::AlignTop,
        painter.fontMetrics().elidedText(header.caption, Qt::ElideRight, captionWidth));
    const int left = index * plan.columnsPerPage * plan.columnWidth;
    const int width = std::min(plan.columnsPerPage * plan.columnWidth, plan.contentWidth - left);
    if (scene.IsDrawable() && width > 0) {
        painter.translate(0, kPrintHeaderHeight);
        painter.setClipRect(QRect(0, 0, width, static_cast<int>(plan.layout.height)));
        PaintOptions paint;
        paint.cursorRow = cursorRow;
        paint.anchorRow = cursorRow;
        paint.drawSelection = false;
        paint.hairlineBeatLines = true;
        paint.regionX = left;
        paint.regionWidth = width;
        RenderChart(painter, chart, scene, paint);
    }
    painter.restore();
}

}  // namespace stepwright
