#pragma once
// Which moment of the song each pixel row of the drawing's columns stands
// for. The columns are read as one long strip (column c's pixel row y lies
// at c x column length + y along it); a row's moment is when playback
// reaches it, and between two rows the time runs evenly, so a pause after a
// row stretches the stretch of song up to the next one. Past the last row
// the time goes on at the tempo in force, to the foot of its column.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/chart_data.h"
#include "render/chart_scene.h"

namespace stepwright {

class SongTimeline {
public:
    SongTimeline() = default;
    // The scene must be laid out from this chart and the chart's row-time
    // table built (BuildRowTimes); rows the table does not reach are left out.
    SongTimeline(const ChartData& chart, const ChartScene& scene);

    // The time (ms) at the top edge of a pixel row of a column (y = column
    // length: the foot of the column, where the next one begins); nothing
    // right of the last row's column.
    std::optional<double> TimeAt(int64_t column, int64_t y) const;
    int64_t ColumnLength() const { return columnLength_; }
    // The last column that has rows; -1 when none.
    int64_t LastColumn() const;

private:
    std::optional<double> TimeAlong(int64_t pixel) const;

    int64_t columnLength_ = 0;
    std::vector<int64_t> pixels_;  // each row's place along the strip, never decreasing
    std::vector<double> times_;    // each row's time (ms)
    double msPerPixelAfterLast_ = 0;
};

}  // namespace stepwright
