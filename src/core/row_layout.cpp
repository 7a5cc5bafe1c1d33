#include "core/row_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "core/exact_sum.h"
#include "core/row_commands.h"

namespace stepwright {
namespace {

constexpr int64_t kMarginWidth = kTileSize;

// Visits the rows in order and gives the tick count in force at each: the
// header value, replaced by the last tick line of a row (zero included).
// A count below 1 counts as 1, so the spacing stays bounded and positive.
class TickWalk {
public:
    explicit TickWalk(const ChartData& chart)
        : tick_(chart.Song.TICKCOUNT),
          next_(chart.RowCommands.lower_bound(0)),
          end_(chart.RowCommands.end()) {}

    // Rows must be asked for in ascending order.
    int32_t At(int32_t row) {
        while (next_ != end_ && next_->first < row) ++next_;
        if (next_ != end_ && next_->first == row) {
            for (const std::wstring& line : next_->second)
                if (const auto value = TickCommandValue(line)) tick_ = *value;
            ++next_;
        }
        return std::max(tick_, 1);
    }

private:
    int32_t tick_;
    RowCommandMap::const_iterator next_;
    RowCommandMap::const_iterator end_;
};

int32_t SaturatedInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Truncation toward zero of a non-negative position.
int32_t TruncatedPixel(double pos) {
    if (pos >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(pos);
}

}  // namespace

int ColumnWidth(bool doubles) { return kTileSize + kTileSize * (doubles ? 10 : 5); }

bool BuildRowLayout(const ChartData& chart, const LayoutOptions& options,
                    std::set<uint32_t>& columnEnds, RowLayout& layout) {
    columnEnds.clear();
    layout.clear();
    if (options.speed < 1) return false;
    // 64-bit, so a large speed neither wraps to 0 nor loops.
    const uint64_t measure = uint64_t{64} * options.speed;
    for (uint64_t end = measure; end < options.height; end += measure)
        columnEnds.insert(columnEnds.end(), static_cast<uint32_t>(end));
    if (columnEnds.empty()) return false;

    const double columnLength = *columnEnds.rbegin();
    const double speed = options.speed;
    const int64_t width = ColumnWidth(options.doubles);
    TickWalk ticks(chart);
    layout.reserve(chart.StepRows.size());
    double pos = 0.0;
    int64_t x = 0;
    for (int32_t row = 0; row < chart.RowCount(); ++row) {
        if (pos > columnLength) {
            pos = pos - columnLength;
            x += width;
        } else if (pos == columnLength) {
            pos = 0.0;
            x += width;
        }
        const int32_t tick = ticks.At(row);
        layout.push_back({SaturatedInt32(x), TruncatedPixel(pos)});
        // This order of rounding decides which rows fall just short of a
        // measure boundary; the drawing depends on it.
        pos = (16.0 / tick) * speed + pos;
    }
    return true;
}

std::vector<uint8_t> FittedNoteSizes(const ChartData& chart, const RowLayout& layout) {
    const size_t rows = std::min(layout.size(), static_cast<size_t>(chart.RowCount()));
    std::vector<uint8_t> sizes(rows * kPanelCount, static_cast<uint8_t>(kTileSize));
    for (int panel = 0; panel < kPanelCount; ++panel) {
        // Walking up the rows, the note of this panel met last lies below.
        std::optional<size_t> below;
        for (size_t row = rows; row-- > 0;) {
            const wchar_t code = chart.StepRows[row][static_cast<size_t>(panel)];
            if (code != L'1' && code != L'4') continue;
            if (below && layout[*below].x == layout[row].x) {
                const bool sameLongNote = code == L'4' && *below == row + 1 &&
                                          chart.StepRows[*below][static_cast<size_t>(panel)] == L'4';
                const int64_t gap = int64_t{layout[*below].y} - layout[row].y;
                if (!sameLongNote && gap < kTileSize)
                    sizes[row * kPanelCount + static_cast<size_t>(panel)] =
                        static_cast<uint8_t>(std::max<int64_t>(gap, 1));
            }
            below = row;
        }
    }
    return sizes;
}

int RowBandHeight(const RowLayout& layout, size_t row) {
    if (row + 1 >= layout.size() || layout[row + 1].x != layout[row].x) return kTileSize;
    const int64_t gap = int64_t{layout[row + 1].y} - layout[row].y;
    return static_cast<int>(std::clamp<int64_t>(gap, 1, kTileSize));
}

uint32_t MinimumLayoutHeight(uint32_t speed) {
    // A column end must lie strictly above the height.
    const uint64_t height = uint64_t{64} * std::max<uint32_t>(speed, 1) + 1;
    return static_cast<uint32_t>(std::min<uint64_t>(height, UINT32_MAX));
}

int GetContentWidth(const ChartData& chart, const LayoutOptions& options) {
    const int64_t columnWidth = ColumnWidth(options.doubles);
    // A refused speed draws nothing, like a chart without rows.
    if (options.speed < 1) return static_cast<int>(kMarginWidth + columnWidth);

    double totalBeats = 0.0;
    TickWalk ticks(chart);
    for (int32_t row = 0; row < chart.RowCount(); ++row)
        totalBeats = 1.0 / ticks.At(row) + totalBeats;

    // This walk starts a column after a measure when y passes h - 64 x speed.
    // Below 64 x speed that difference wraps in unsigned 32-bit arithmetic, so
    // the test never holds and every measure stays in the first column.
    const uint64_t beat = uint64_t{16} * options.speed;
    const uint64_t measure = uint64_t{64} * options.speed;
    const bool columnsClose = options.height >= measure;
    const uint64_t limit = columnsClose ? options.height - measure : 0;
    int64_t width = kMarginWidth;
    uint64_t y = kTileSize;
    bool closed = false;
    for (uint64_t beatIndex = 0; static_cast<double>(beatIndex) < totalBeats; ++beatIndex) {
        if (closed && columnsClose && y > limit) {
            width += columnWidth;
            y = kTileSize;
        }
        closed = (beatIndex + 1) % 4 == 0;
        y += beat;
    }
    return SaturatedInt32(width + columnWidth);
}

uint64_t BeatLineCount(const ChartData& chart) {
    std::map<int32_t, int64_t> rowsPerTick;
    TickWalk ticks(chart);
    for (int32_t row = 0; row < chart.RowCount(); ++row) ++rowsPerTick[ticks.At(row)];
    // The lines are counted against the beat total as one fraction, numerator
    // over denominator taken as a double: where that fraction fits in 64 bits,
    // its rounding decides the count (a total a hair above a whole number can
    // round down to it). Only past 64 bits does the exact sum decide.
    int64_t numerator = 0;
    int64_t denominator = 1;
    bool fits = true;
    for (const auto& [tick, rows] : rowsPerTick) {
        int64_t scaled = 0;
        int64_t added = 0;
        if (__builtin_mul_overflow(numerator, tick, &scaled) ||
            __builtin_mul_overflow(denominator, rows, &added) ||
            __builtin_add_overflow(scaled, added, &numerator) ||
            __builtin_mul_overflow(denominator, tick, &denominator)) {
            fits = false;
            break;
        }
    }
    if (fits)
        return static_cast<uint64_t>(
            std::ceil(static_cast<double>(numerator) / static_cast<double>(denominator)));
    ExactSum beats;
    for (const auto& [tick, rows] : rowsPerTick) beats.Add(rows, tick);
    return static_cast<uint64_t>(beats.Ceil());
}

}  // namespace stepwright
