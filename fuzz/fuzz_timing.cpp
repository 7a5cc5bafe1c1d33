// Timing, layout and hit testing of any chart: row times never decrease once
// the start time is in, and on small charts equal the exact rational
// reference; every row lies inside the content width; a point inside a drawn
// row finds that row.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/chart_data.h"
#include "core/hit_test.h"
#include "core/row_layout.h"
#include "fuzz_chart.h"
#include "timing_reference.h"

namespace {

using namespace stepwright;

void CheckTimes(ChartData& chart, FuzzedDataProvider& in) {
    chart.BuildRowTimes();
    const std::vector<double>& times = chart.RowTimes;
    if (times.size() != chart.TimingMap.size() + 1) std::abort();
    // Bucket 1 holds the start time, which may be negative.
    for (size_t i = chart.Song.STARTTIME < 0 ? 3 : 1; i < times.size(); ++i)
        if (times[i] < times[i - 1]) std::abort();
    // The reference knows charts of at least one row.
    const int32_t rows = chart.RowCount();
    if (rows >= 1 && rows <= 48 && times != reference::ReferenceTimes(chart)) std::abort();

    const int ms = in.ConsumeIntegral<int>();
    const int row = chart.RowAtTime(ms);
    if (row < 0 || (row > 0 && !(times[static_cast<size_t>(row)] <= ms &&
                                 ms < times[static_cast<size_t>(row) + 1])))
        std::abort();
    // Seeking to a row's time finds that row again.
    if (rows < 3) return;
    const int32_t c = in.ConsumeIntegralInRange(1, rows - 2);
    if (times[static_cast<size_t>(c)] < times[static_cast<size_t>(c) + 1] &&
        times[static_cast<size_t>(c)] >= 0 && times[static_cast<size_t>(c) + 1] <= INT32_MAX &&
        chart.RowAtTime(chart.TimeOfRow(c)) != c)
        std::abort();
}

void CheckLayout(const ChartData& chart, FuzzedDataProvider& in) {
    LayoutOptions options;
    options.speed = in.ConsumeBool() ? in.ConsumeIntegralInRange<uint32_t>(0, 9)
                                     : in.ConsumeIntegral<uint32_t>();
    options.height = in.ConsumeBool() ? in.ConsumeIntegralInRange<uint32_t>(0, 2000)
                                      : in.ConsumeIntegral<uint32_t>();
    options.doubles = in.ConsumeBool();
    const int width = GetContentWidth(chart, options);
    const int column = ColumnWidth(options.doubles);
    if (width < kTileSize + column) std::abort();
    // The layout keeps a set entry per column end; a height of millions of
    // measures is no view's and only costs time here.
    if (options.speed > 0 && options.height / (uint64_t{64} * options.speed) > (1u << 16)) return;

    std::set<uint32_t> columnEnds;
    RowLayout layout;
    if (!BuildRowLayout(chart, options, columnEnds, layout)) {
        if (!layout.empty() || !columnEnds.empty()) std::abort();
        if (options.speed >= 1 && uint64_t{64} * options.speed < options.height) std::abort();
        if (RowAtPoint(chart, layout, 0, 0, PointerAction::Press)) std::abort();
        return;
    }
    if (layout.size() != chart.StepRows.size()) std::abort();
    const int64_t columnLength = *columnEnds.rbegin();
    for (size_t i = 0; i < layout.size(); ++i) {
        const RowPosition& at = layout[i];
        if (at.x % column != 0 || int64_t{at.x} + column > width) std::abort();
        if (at.y < 0 || at.y >= columnLength) std::abort();
        if (i > 0 &&
            (at.x < layout[i - 1].x || (at.x == layout[i - 1].x && at.y < layout[i - 1].y)))
            std::abort();
    }

    for (int points = in.ConsumeIntegralInRange(0, 8); points > 0; --points) {
        const auto action = in.ConsumeBool() ? PointerAction::Press : PointerAction::Drag;
        const auto found = RowAtPoint(chart, layout, in.ConsumeIntegral<int64_t>(),
                                      in.ConsumeIntegral<int64_t>(), action);
        if (found.has_value() != !layout.empty() || (found && *found >= layout.size()))
            std::abort();
        if (layout.size() < 2) continue;
        // A point between a row and the next one below it in its column.
        const size_t row = in.ConsumeIntegralInRange<size_t>(0, layout.size() - 2);
        const RowPosition at = layout[row], next = layout[row + 1];
        if (next.x != at.x || next.y == at.y) continue;
        const int64_t x = at.x + in.ConsumeIntegralInRange(0, column - 1);
        const int64_t y = at.y + in.ConsumeIntegralInRange<int64_t>(0, next.y - at.y - 1);
        const auto hit = RowAtPoint(chart, layout, x, y, action);
        // A drag stops at the first two rows of a column that share y = 0.
        if (action == PointerAction::Press ? hit != row
                                           : (!hit || *hit > row || layout[*hit].x != at.x))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    ChartData chart = FuzzChart(in, 400);
    CheckLayout(chart, in);
    CheckTimes(chart, in);
    return 0;
}
