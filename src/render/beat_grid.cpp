/*
 * Computes beat line positions by division from a line's index, and the reverse: the index range
 * that an x range needs. Both directions rest on every column holding the same number of lines.
 */
#include "render/beat_grid.h"

#include <algorithm>

#include "core/row_layout.h"

namespace stepwright {

BeatGrid::BeatGrid(uint64_t lineCount, uint32_t columnLength, uint32_t speed, bool doubles)
    : lineCount_(lineCount),
      beat_(int64_t{kTileSize} * std::max<uint32_t>(speed, 1)),
      columnWidth_(ColumnWidth(doubles)),
      lineLength_(ColumnWidth(doubles) - kTileSize) {
    // The layout's column length is a whole number of measures, at least one.
    linesPerColumn_ = std::max<uint64_t>(columnLength / static_cast<uint64_t>(beat_), 4);
}

BeatLine BeatGrid::Line(uint64_t index) const {
    // With 8 lines per column, index 11 is column 1, place 3: it lies four beats below the top
    // and, as 12 divides by 4, is a measure line.
    const auto column = static_cast<int64_t>(index / linesPerColumn_);
    const auto inColumn = static_cast<int64_t>(index % linesPerColumn_);
    return {kTileSize + column * columnWidth_, beat_ * (inColumn + 1), (index + 1) % 4 == 0};
}

std::pair<uint64_t, uint64_t> BeatGrid::LinesBetween(int64_t left, int64_t right) const {
    if (right <= 0 || right <= left) return {0, 0};
    const auto firstColumn = static_cast<uint64_t>(std::max<int64_t>(left, 0) / columnWidth_);
    // The right edge is exclusive, so a column starting exactly there stays out.
    const auto lastColumn = static_cast<uint64_t>((right - 1) / columnWidth_);
    const uint64_t first = std::min(firstColumn * linesPerColumn_, lineCount_);
    // The last column may be only partly filled, and a range past the chart becomes empty.
    const uint64_t last = std::min((lastColumn + 1) * linesPerColumn_, lineCount_);
    return {first, last};
}

}  // namespace stepwright
