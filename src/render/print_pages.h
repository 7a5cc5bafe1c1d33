#pragma once
// The whole chart on paper: columns as tall as the page allows below a
// caption line, as many side by side as fit, as many pages as needed, each
// with "n / N" at its foot. The drawing is the picture export's: no
// selection band.

#include <QPainter>
#include <cstdint>

#include "core/chart_data.h"
#include "render/chart_scene.h"

namespace stepwright {

inline constexpr int kPrintCaptionHeight = 20;
inline constexpr int kPrintFooterHeight = 20;

struct PrintPlan {
    LayoutOptions layout;  // the column height fills the page
    int columnsPerPage = 1;
    int pageCount = 1;
    int pageWidth = 0;   // drawing pixels
    int pageHeight = 0;
    int columnWidth = 0;
    int contentWidth = 0;
};

// Page size in drawing pixels (screen pixels, which print at their screen size).
PrintPlan PlanPrintPages(const ChartData& chart, uint32_t speed, bool doubles, int pageWidth, int pageHeight);

// Paints page `index` (from 0) with the painter's origin at the page's
// top-left corner; `scene` is laid out with the plan's layout.
void PaintPrintPage(QPainter& painter, const ChartData& chart, const ChartScene& scene, const PrintPlan& plan,
                    int index, int32_t cursorRow);

}  // namespace stepwright
