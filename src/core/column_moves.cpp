/*
 * Walks the layout row by row away from the cursor until a column boundary is behind it and a row
 * reaches the cursor row's height, with y growing downwards.
 */
#include "core/column_moves.h"

namespace stepwright {
namespace {

bool CanMove(const ChartData& chart, const RowLayout& layout, uint32_t cursor) {
    return layout.size() == static_cast<size_t>(chart.RowCount()) && cursor < layout.size();
}

}  // namespace

uint32_t PreviousColumnRow(const ChartData& chart, const RowLayout& layout, uint32_t cursor) {
    if (!CanMove(chart, layout, cursor)) return cursor;
    const int32_t startY = layout[cursor].y;
    bool crossed = false;
    uint32_t row = cursor;
    while (row > 0) {
        --row;
        if (layout[row + 1].y < layout[row].y) crossed = true;
        // With heights 0, 10, 20, 0, 10, 20 and the cursor on row 4, row 2 crosses the boundary
        // but is too low, and row 1 stops the walk.
        if (crossed && layout[row].y <= startY) break;
    }
    return row;
}

uint32_t NextColumnRow(const ChartData& chart, const RowLayout& layout, uint32_t cursor) {
    if (!CanMove(chart, layout, cursor)) return cursor;
    const int32_t startY = layout[cursor].y;
    bool crossed = false;
    uint32_t row = cursor;
    while (row + 1 < layout.size()) {
        ++row;
        if (layout[row - 1].y > layout[row].y) crossed = true;
        if (crossed && layout[row].y >= startY) break;
    }
    return row;
}

}  // namespace stepwright
