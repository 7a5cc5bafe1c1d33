#include "core/tempo_changes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/row_commands.h"

namespace stepwright {
namespace {

// When playback's note of the row is heard: row 0 at the start time, row
// k >= 1 at entry k + 1 (as the assist tick and the position pane say).
double HeardTime(const ChartData& chart, int32_t row) {
    if (row == 0) return int64_t{chart.Song.STARTTIME} * 10.0;
    return chart.RowTimes[static_cast<size_t>(row) + 1];
}

// The row heard nearest `ms`, or -1 past the last row. Heard times never
// decrease (delays are not negative), so a binary search finds it.
int32_t NearestRow(const ChartData& chart, double ms) {
    const int32_t count = chart.RowCount();
    if (count == 0 || ms > HeardTime(chart, count - 1)) return -1;
    int32_t low = 0, high = count - 1;  // the first row heard at or after ms
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (HeardTime(chart, middle) >= ms)
            high = middle;
        else
            low = middle + 1;
    }
    if (low > 0 && ms - HeardTime(chart, low - 1) <= HeardTime(chart, low) - ms) return low - 1;
    return low;
}

// The row's commands with its tempo lines replaced by `command`, in the
// place of the first of them: a delay beat after it on the row goes by
// the new tempo, as it went by the old.
std::vector<std::wstring> WithTempo(const ChartData& chart, int32_t row,
                                    const std::wstring& command) {
    std::vector<std::wstring> lines;
    bool placed = false;
    if (const auto found = chart.RowCommands.find(row); found != chart.RowCommands.end()) {
        for (const std::wstring& line : found->second) {
            if (!TempoCommandValue(line)) {
                lines.push_back(line);
            } else if (!placed) {
                lines.push_back(command);
                placed = true;
            }
        }
    }
    if (!placed) lines.push_back(command);
    return lines;
}

}  // namespace

std::wstring TempoCommandText(double bpm) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.2f", std::max(bpm, 0.0));
    std::string value = digits;
    value.erase(value.find_last_not_of('0') + 1);
    if (value.back() == '.') value.pop_back();
    return L"|B" + std::wstring(value.begin(), value.end()) + L"|";
}

TempoChangeSplices PlaceTempoChanges(const ChartData& chart,
                                     const std::vector<TempoChange>& changes) {
    TempoChangeSplices result;
    ChartData placed;
    // Only what timing reads: the rows' codes play no part.
    placed.StepRows.assign(static_cast<size_t>(chart.RowCount()), StepRow());
    placed.RowCommands = chart.RowCommands;
    placed.Song = chart.Song;
    for (const TempoChange& change : changes) {
        placed.BuildRowTimes();
        const int32_t row = NearestRow(placed, change.timeMs);
        result.rows.push_back(row);
        if (row < 0) continue;
        RowSplice splice;
        splice.first = row;
        splice.commands.emplace(row, WithTempo(placed, row, TempoCommandText(change.bpm)));
        ApplyRowSplice(placed, splice);
        result.splices.push_back(std::move(splice));
    }
    return result;
}

}  // namespace stepwright
