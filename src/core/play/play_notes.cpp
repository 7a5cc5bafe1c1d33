/*
 * Walks the step rows once, remembering for each lane the row where its current run of L'4' began.
 * A tap is added at once and a run when its last row is found, so a final sort restores the order
 * by start.
 */
#include "core/play/play_notes.h"

#include <algorithm>

namespace stepwright {

std::vector<PlayNote> CollectPlayNotes(const ChartData& chart, const PlayTimeline& timeline,
                                       bool doubles) {
    const int lanes = LaneCount(doubles);
    const int32_t rows = chart.RowCount();
    std::vector<PlayNote> notes;
    auto add = [&](int lane, int32_t first, int32_t last) {
        notes.push_back({lane, first, timeline.TimeOfRow(first), timeline.BeatOfRow(first), last,
                         timeline.TimeOfRow(last), timeline.BeatOfRow(last)});
    };
    // Row by row, so that the notes come out in order of rows and lanes.
    std::vector<int32_t> runStart(static_cast<size_t>(lanes), -1);
    for (int32_t row = 0; row < rows; ++row) {
        const StepRow& steps = chart.StepRows[static_cast<size_t>(row)];
        for (int lane = 0; lane < lanes; ++lane) {
            const wchar_t code = steps[static_cast<size_t>(lane)];
            int32_t& start = runStart[static_cast<size_t>(lane)];
            if (code == L'4') {
                if (start < 0) start = row;
                // A run also ends at the last row of the chart, so none is left open after the
                // loop.
                const bool runGoesOn =
                    row + 1 < rows &&
                    chart.StepRows[static_cast<size_t>(row) + 1][static_cast<size_t>(lane)] == L'4';
                if (!runGoesOn) {
                    // Pieces on rows 4 to 7 give one note from 4 to 7; a lone piece on row 4
                    // starts and ends there, so IsLong() is false.
                    add(lane, start, row);
                    start = -1;
                }
            } else if (code == L'1') {
                add(lane, row, row);
            }
        }
    }
    // A long note is listed at its last row; put it where it starts.
    std::stable_sort(notes.begin(), notes.end(), [](const PlayNote& a, const PlayNote& b) {
        // JudgementSession relies on this order for its sweep and its lane lists.
        return a.startRow != b.startRow ? a.startRow < b.startRow : a.lane < b.lane;
    });
    return notes;
}

}  // namespace stepwright
