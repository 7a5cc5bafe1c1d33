#pragma once
// Which moment of the song each pixel row of the drawing's columns stands
// for. The columns are read as one long strip (column c's pixel row y lies
// at c x column length + y along it); a row's moment is when playback
// reaches it, and between two rows the time runs evenly, so a pause after a
// row stretches the stretch of song up to the next one. Past the last row
// the time goes on at the tempo in force, to the foot of its column.
//
// Row times are asked for only for the rows next to the pixel rows asked
// about, so a long chart costs only what is drawn.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/chart_data.h"
#include "render/chart_scene.h"

namespace stepwright {

class SongTimeline {
public:
    // When playback reaches a row (ms); nothing for a row not known.
    using RowTime = std::function<std::optional<double>(int32_t row)>;

    SongTimeline() = default;
    // The scene must stay as it is while the timeline is used; its chart's
    // tempo after the last row comes from `chart`.
    SongTimeline(const ChartData& chart, const ChartScene& scene, RowTime rowTime);

    // The time (ms) at the top edge of a pixel row of a column (y = column
    // length: the foot of the column, where the next one begins); nothing
    // below the chart's end line (its last beat line) or right of its column.
    std::optional<double> TimeAt(int64_t column, int64_t y) const;
    int64_t ColumnLength() const { return columnLength_; }
    // The last column that has rows; -1 when none.
    int64_t LastColumn() const;

private:
    int64_t PixelOf(size_t row) const;
    int64_t endPixel_ = 0;  // the end line's place on the columns laid end to end

    const ChartScene* scene_ = nullptr;
    RowTime rowTime_;
    int64_t columnLength_ = 0;
    double msPerPixelAfterLast_ = 0;
};

}  // namespace stepwright
