/*
 * Lays a chart out once and keeps the results together, so that painting can find its rows by
 * searching the finished layout. The beat grid and note sizes are built from that layout's output,
 * so they follow it and stay at their defaults when it fails.
 */
#include "render/chart_scene.h"

#include <algorithm>

namespace stepwright {

ChartScene::ChartScene(const ChartData& chart, const LayoutOptions& options)
    : options_(options),
      contentWidth_(GetContentWidth(chart, options)),
      columnWidth_(stepwright::ColumnWidth(options.doubles)) {
    drawable_ = BuildRowLayout(chart, options, columnEnds_, layout_);
    if (drawable_) {
        // The set is ordered, so its last element is the largest column end.
        beatLines_ =
            BeatGrid(BeatLineCount(chart), *columnEnds_.rbegin(), options.speed, options.doubles);
        fittedNoteSizes_ = FittedNoteSizes(chart, layout_);
    }
}

RowRange ChartScene::RowsBetween(int64_t left, int64_t right) const {
    if (right <= left) return {};
    // A row's column spans [x, x + W): it meets the range when x > left - W
    // and x < right.
    const auto leftOf = [](const RowPosition& row, int64_t edge) { return row.x < edge; };
    // With columns 96 wide and left at 100, the first match has x of at least 5: a column at 4
    // ends just before 100.
    const auto first =
        std::lower_bound(layout_.begin(), layout_.end(), left - columnWidth_ + 1, leftOf);
    // Starting at first keeps the range from being inverted.
    const auto last = std::lower_bound(first, layout_.end(), right, leftOf);
    return {static_cast<int32_t>(first - layout_.begin()),
            static_cast<int32_t>(last - layout_.begin())};
}

}  // namespace stepwright
