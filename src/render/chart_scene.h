#pragma once
// A chart laid out for one speed, mode and height: the row positions, the
// column ends, the width of the whole drawing and its beat lines. Building it
// takes a few passes over the rows (the width, the positions, the beat lines,
// the tile sizes), each linear; painting from it then touches only the rows and lines
// of the columns being painted. The view keeps one and builds it again
// whenever the chart's rows or row commands, the speed, the mode or the
// height change (a note edit alone needs no new scene).

#include <cstdint>
#include <set>
#include <vector>

#include "core/chart_data.h"
#include "core/row_layout.h"
#include "render/beat_grid.h"

namespace stepwright {

// Half-open range of row indices.
struct RowRange {
    int32_t first = 0;
    int32_t last = 0;
    bool operator==(const RowRange&) const = default;
};

class ChartScene {
public:
    ChartScene() = default;
    ChartScene(const ChartData& chart, const LayoutOptions& options);

    // False when the height holds no measure at this speed: there is then no
    // layout, and nothing but the white page may be drawn.
    bool IsDrawable() const { return drawable_; }
    const LayoutOptions& Options() const { return options_; }
    // Width of the whole drawing; meaningful also when not drawable.
    int ContentWidth() const { return contentWidth_; }
    int Height() const { return static_cast<int>(options_.height); }
    int ColumnWidth() const { return columnWidth_; }
    int PanelCount() const { return options_.doubles ? 10 : 5; }
    const RowLayout& Layout() const { return layout_; }
    const std::set<uint32_t>& ColumnEnds() const { return columnEnds_; }
    const BeatGrid& BeatLines() const { return beatLines_; }
    // The size a note's tile takes when it must not cover another note
    // (FittedNoteSizes); a whole tile for a row or panel out of range.
    int FittedNoteSize(int32_t row, int panel) const {
        const size_t at = static_cast<size_t>(row) * kPanelCount + static_cast<size_t>(panel);
        return row >= 0 && at < fittedNoteSizes_.size() ? fittedNoteSizes_[at] : kTileSize;
    }

    // Rows whose column meets the drawing's x range [left, right): every row
    // that can paint a pixel there. Binary search, as the layout's x never
    // decreases.
    RowRange RowsBetween(int64_t left, int64_t right) const;

private:
    LayoutOptions options_;
    bool drawable_ = false;
    int contentWidth_ = 0;
    int columnWidth_ = 0;
    std::set<uint32_t> columnEnds_;
    RowLayout layout_;
    BeatGrid beatLines_;
    std::vector<uint8_t> fittedNoteSizes_;
};

}  // namespace stepwright
