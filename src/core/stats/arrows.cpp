#include "core/stats/arrows.h"

namespace stepwright {
namespace {

uint32_t PanelsHolding(const StepRow& row, wchar_t code, int panelCount) {
    uint32_t mask = 0;
    for (int panel = 0; panel < panelCount; ++panel)
        if (row[static_cast<size_t>(panel)] == code) mask |= uint32_t{1} << panel;
    return mask;
}

}  // namespace

uint32_t LongNotePieces(const ChartData& chart, int32_t row, int panelCount) {
    return PanelsHolding(chart.StepRows[static_cast<size_t>(row)], L'4', panelCount);
}

uint32_t ArrowStarts(const ChartData& chart, int32_t row, int panelCount) {
    const StepRow& step = chart.StepRows[static_cast<size_t>(row)];
    const uint32_t notes = PanelsHolding(step, L'1', panelCount);
    uint32_t pieces = PanelsHolding(step, L'4', panelCount);
    if (pieces != 0 && row > 0) pieces &= ~LongNotePieces(chart, row - 1, panelCount);
    return notes | pieces;
}

}  // namespace stepwright
