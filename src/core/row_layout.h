#pragma once
// Where every step row is drawn: rows run down a column and continue at the
// top of the next column, every column holding whole measures of four beats.
// Shared by the view, the mouse, the keyboard, printing and the export.

#include <cstdint>
#include <set>
#include <vector>

#include "core/chart_data.h"

namespace stepwright {

struct RowPosition {
    int32_t x = 0;  // left edge of the row's column
    int32_t y = 0;  // top of the row within its column
    bool operator==(const RowPosition&) const = default;
};
using RowLayout = std::vector<RowPosition>;

struct LayoutOptions {
    uint32_t speed = 1;    // one beat is 16 x speed pixels; below 1 is refused
    bool doubles = false;  // ten panels instead of five
    uint32_t height = 0;   // column height in pixels
};

inline constexpr int kTileSize = 16;
int ColumnWidth(bool doubles);  // 96 single, 176 double

// Fills the column ends (measure boundaries below the height) and one
// position per step row. Returns false, with both left empty, when the height
// holds no measure or the speed is below 1.
bool BuildRowLayout(const ChartData& chart, const LayoutOptions& options,
                    std::set<uint32_t>& columnEnds, RowLayout& layout);

// The size of each note's tile, at row * kPanelCount + panel, when no tile
// may cover another note: a whole tile where the next note of its panel in
// the column lies a tile or more below, or is the same long note going on
// (its pieces may overlap); else the gap to that note, at least 1. Panels
// without a note get a whole tile. The layout is the one built for the chart.
std::vector<uint8_t> FittedNoteSizes(const ChartData& chart, const RowLayout& layout);

// The height of a row's band (cursor, selection, commands) when it must mark
// that row alone: the gap to the next row of its column, at most a tile and
// at least 1; a column's last row keeps a whole tile.
int RowBandHeight(const RowLayout& layout, size_t row);

// The smallest height whose columns hold a measure at that speed (1 or more).
uint32_t MinimumLayoutHeight(uint32_t speed);

// Width of the whole drawing for that height (its own, slightly different
// column walk: surplus columns stay blank).
int GetContentWidth(const ChartData& chart, const LayoutOptions& options);

// Number of beat and measure lines the drawing has: the total beat count of
// the rows, rounded up, computed exactly.
uint64_t BeatLineCount(const ChartData& chart);

}  // namespace stepwright
