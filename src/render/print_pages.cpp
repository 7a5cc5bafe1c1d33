#include "render/print_pages.h"

#include <algorithm>

#include "core/row_layout.h"
#include "render/picture_export.h"
#include "render/render_chart.h"

namespace stepwright {

PrintPlan PlanPrintPages(const ChartData& chart, uint32_t speed, bool doubles, int pageWidth, int pageHeight) {
    PrintPlan plan;
    plan.pageWidth = std::max(pageWidth, 1);
    plan.pageHeight = std::max(pageHeight, 1);
    // A page too short for one measure still gets one: the columns then run
    // past its foot rather than vanish.
    const int64_t columnHeight = std::max<int64_t>(plan.pageHeight - kPrintCaptionHeight - kPrintFooterHeight,
                                                   int64_t{64} * std::max<uint32_t>(speed, 1) + 1);
    plan.layout = {std::max<uint32_t>(speed, 1), doubles, static_cast<uint32_t>(columnHeight)};
    plan.columnWidth = ColumnWidth(doubles);
    plan.contentWidth = GetContentWidth(chart, plan.layout);
    plan.columnsPerPage = std::max(1, plan.pageWidth / plan.columnWidth);
    const int64_t pageSpan = int64_t{plan.columnsPerPage} * plan.columnWidth;
    plan.pageCount = static_cast<int>(std::max<int64_t>(1, (plan.contentWidth + pageSpan - 1) / pageSpan));
    return plan;
}

void PaintPrintPage(QPainter& painter, const ChartData& chart, const ChartScene& scene, const PrintPlan& plan,
                    int index, int32_t cursorRow) {
    painter.save();
    painter.fillRect(QRect(0, 0, plan.pageWidth, plan.pageHeight), Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, plan.pageWidth, kPrintCaptionHeight), Qt::AlignLeft | Qt::AlignTop,
                     PictureCaption(chart.Song, plan.layout.speed));
    painter.drawText(QRect(0, plan.pageHeight - kPrintFooterHeight, plan.pageWidth, kPrintFooterHeight),
                     Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("%1 / %2").arg(index + 1).arg(plan.pageCount));
    const int left = index * plan.columnsPerPage * plan.columnWidth;
    const int width = std::min(plan.columnsPerPage * plan.columnWidth, plan.contentWidth - left);
    if (scene.IsDrawable() && width > 0) {
        painter.translate(0, kPrintCaptionHeight);
        painter.setClipRect(QRect(0, 0, width, static_cast<int>(plan.layout.height)));
        PaintOptions paint;
        paint.cursorRow = cursorRow;
        paint.anchorRow = cursorRow;
        paint.drawSelection = false;
        paint.regionX = left;
        paint.regionWidth = width;
        RenderChart(painter, chart, scene, paint);
    }
    painter.restore();
}

}  // namespace stepwright
