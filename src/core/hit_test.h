#pragma once
// Which step row lies under a point of the chart view. The answer comes from
// the same RowLayout the drawing uses, so a row is found where it was drawn.

#include <cstdint>
#include <optional>

#include "core/chart_data.h"
#include "core/row_layout.h"

namespace stepwright {

// A press of the left button and a drag with it search a column slightly
// differently: they part where the first two rows of a column share y = 0.
enum class PointerAction { Press, Drag };

// drawingX is the point's x in the whole drawing (window x plus the scroll
// position), y its height in the window. A point that no row rule catches
// (below the last row, or on the last row of a column whose successor does
// not open the next column at y = 0) gives the chart's last row. Nothing when
// the layout holds no row: no rows, or a height without a measure.
std::optional<uint32_t> RowAtPoint(const ChartData& chart, const RowLayout& layout,
                                   int64_t drawingX, int64_t y, PointerAction action);

// The row whose row-command band or check mark covers the point: the strip
// from the row's column x over `columnWidth` pixels and 16 pixels down from
// its y. Where strips overlap, the later row's, drawn on top. Nothing when no
// such row lies there.
std::optional<int32_t> CommandRowAtPoint(const ChartData& chart, const RowLayout& layout,
                                         int columnWidth, int64_t drawingX, int64_t y);

}  // namespace stepwright
