#pragma once
// The whole chart on paper: columns as tall as the page allows below a
// header line, as many side by side as fit, as many pages as needed. Every
// page's header names the chart (title, tempo, speed) on the left and the
// page ("n / N") on the right, so that a loose page can be placed. The
// drawing is the picture export's (no selection band), with beat lines that
// stay visible when the page is shown scaled down.

#include <QPainter>
#include <QString>
#include <cstdint>

#include "core/chart_data.h"
#include "render/chart_scene.h"

namespace stepwright {

inline constexpr int kPrintHeaderHeight = 20;

struct PrintPlan {
    LayoutOptions layout;  // the column height fills the page
    int columnsPerPage = 1;
    int pageCount = 1;
    int pageWidth = 0;  // drawing pixels
    int pageHeight = 0;
    int columnWidth = 0;
    int contentWidth = 0;
};

// Page size in drawing pixels (screen pixels, which print at their screen size).
PrintPlan PlanPrintPages(const ChartData& chart, uint32_t speed, bool doubles, int pageWidth,
                         int pageHeight);

struct PrintPageHeader {
    QString caption;     // "TITLE BPM BPM speed배속"
    QString pageNumber;  // "n / N"
};
PrintPageHeader PageHeaderOf(const ChartData& chart, const PrintPlan& plan, int index);

// Paints page `index` (from 0) with the painter's origin at the page's
// top-left corner; `scene` is laid out with the plan's layout.
void PaintPrintPage(QPainter& painter, const ChartData& chart, const ChartScene& scene,
                    const PrintPlan& plan, int index, int32_t cursorRow);

}  // namespace stepwright
