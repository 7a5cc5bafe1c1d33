#include "core/hit_test.h"

#include <algorithm>
#include <iterator>

namespace stepwright {

std::optional<uint32_t> RowAtPoint(const ChartData& chart, const RowLayout& layout,
                                   int64_t drawingX, int64_t y, PointerAction action) {
    if (layout.empty() || chart.RowCount() == 0) return std::nullopt;
    // Row x never decreases, so the columns are runs of equal x. The clicked
    // column is the last one starting at or left of the point; a point right
    // of the drawing counts as in the last column.
    const auto right =
        std::upper_bound(layout.begin(), layout.end(), drawingX,
                         [](int64_t x, const RowPosition& row) { return x < row.x; });
    const int32_t columnX = right == layout.begin() ? layout.front().x : std::prev(right)->x;
    const auto columnStart =
        std::lower_bound(layout.begin(), layout.end(), columnX,
                         [](const RowPosition& row, int32_t x) { return row.x < x; });

    // The first row of the column whose successor lies below the point or
    // opens a column at y = 0. A press skips a successor at y = 0 that shares
    // the column top with its row; a drag does not.
    const size_t last = layout.size() - 1;
    for (size_t row = static_cast<size_t>(columnStart - layout.begin()); row < last; ++row) {
        if (layout[row].x != columnX) break;
        const RowPosition& next = layout[row + 1];
        const bool opensAtTop =
            next.y == 0 && (action == PointerAction::Drag || layout[row].y != 0);
        if (y < next.y || opensAtTop) return static_cast<uint32_t>(row);
    }
    return static_cast<uint32_t>(chart.RowCount() - 1);
}

std::optional<int32_t> CommandRowAtPoint(const ChartData& chart, const RowLayout& layout,
                                         int columnWidth, int64_t drawingX, int64_t y) {
    std::optional<int32_t> found;
    const auto rows = static_cast<int32_t>(
        std::min<size_t>(layout.size(), static_cast<size_t>(chart.RowCount())));
    for (auto entry = chart.RowCommands.lower_bound(0);
         entry != chart.RowCommands.end() && entry->first < rows; ++entry) {
        const RowPosition at = layout[static_cast<size_t>(entry->first)];
        if (drawingX >= at.x && drawingX < int64_t{at.x} + columnWidth && y >= at.y &&
            y < int64_t{at.y} + kTileSize)
            found = entry->first;
    }
    return found;
}

}  // namespace stepwright
