/*
 * Walks the rows in order, picks those where a note or long note begins and looks up their times
 * in the chart's row-time table.
 */
#include "core/assist_ticks.h"

namespace stepwright {
namespace {

// Notes and long notes lie on the ten panels of doubles play.
constexpr int kPanels = 10;

bool StartsASound(const StepRow& row, const StepRow* previous) {
    for (int panel = 0; panel < kPanels; ++panel) {
        const wchar_t code = row[static_cast<size_t>(panel)];
        // One sounding panel is enough, so a jump gives a single tick.
        if (code == L'1') return true;
        // A long note sounds where it begins, not along its body.
        if (code == L'4' && !(previous && (*previous)[static_cast<size_t>(panel)] == L'4'))
            return true;
    }
    return false;
}

}  // namespace

std::optional<double> RowSoundTime(const ChartData& chart, int32_t row) {
    if (row < 0) return std::nullopt;
    if (row == 0) return static_cast<double>(chart.Song.STARTTIME) * 10.0;
    // Row 1 reads entry 2, so a table of 5 entries reaches row 3.
    const size_t entry = static_cast<size_t>(row) + 1;
    if (entry >= chart.RowTimes.size()) return std::nullopt;
    return chart.RowTimes[entry];
}

std::vector<double> AssistTickTimes(const ChartData& chart) {
    std::vector<double> times;
    const StepRow* previous = nullptr;
    for (int32_t row = 0; row < chart.RowCount(); ++row) {
        const StepRow& current = chart.StepRows[static_cast<size_t>(row)];
        const bool sounds = StartsASound(current, previous);
        // Set before silent rows are skipped; otherwise a long note beginning after a gap would be
        // compared with an older row.
        previous = &current;
        if (!sounds) continue;
        const std::optional<double> time = RowSoundTime(chart, row);
        // Later rows need higher entries, so none of them can have a time either.
        if (!time) break;
        times.push_back(*time);
    }
    return times;
}

}  // namespace stepwright
