/*
 * Turns a row's panel codes into bit masks and derives the arrow starts from them: CodesOf reads
 * the panels, and the other two functions build on it.
 */
#include "core/stats/arrows.h"

namespace stepwright {

RowCodes CodesOf(const ChartData& chart, int32_t row, int panelCount) {
    const StepRow& step = chart.StepRows[static_cast<size_t>(row)];
    RowCodes codes;
    for (int panel = 0; panel < panelCount; ++panel) {
        // Most panels are empty; skipping them is the cheap path.
        const wchar_t code = step[static_cast<size_t>(panel)];
        if (code == L'0') continue;
        if (code == L'1') codes.notes |= uint32_t{1} << panel;
        if (code == L'4') codes.pieces |= uint32_t{1} << panel;
    }
    return codes;
}

uint32_t LongNotePieces(const ChartData& chart, int32_t row, int panelCount) {
    return CodesOf(chart, row, panelCount).pieces;
}

uint32_t ArrowStarts(const ChartData& chart, int32_t row, int panelCount) {
    const RowCodes codes = CodesOf(chart, row, panelCount);
    // Row 0 has no row above, so its pieces are all heads. Elsewhere, pieces on panels 1 and 2
    // below a piece on panel 1 leave only panel 2 as a start.
    if (codes.pieces == 0 || row == 0) return codes.notes | codes.pieces;
    return ArrowStartsBelow(codes, LongNotePieces(chart, row - 1, panelCount));
}

}  // namespace stepwright
