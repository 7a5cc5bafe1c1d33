/*
 * Turns key events into notes, and notes into a patch for a chart's rows. Press stores the grid
 * row and the latency-corrected time for its lane, Release makes a tap or a long note of them, and
 * Finish releases what is still held, so it has to run before Notes covers the whole run.
 * RecordedNotesPatch works on a copy of the touched rows and leaves the chart as it is.
 */
#include "core/play/recording.h"

#include <algorithm>

namespace stepwright {

Recording::Recording(const PlayTimeline& timeline, RecordGrid grid, double latencyMs,
                     double longNoteMs)
    : timeline_(timeline), grid_(timeline, grid), latencyMs_(latencyMs), longNoteMs_(longNoteMs) {}

double Recording::HalfBeatMsAt(int32_t row) const {
    const double beatsPerRow = timeline_.BeatOfRow(row + 1) - timeline_.BeatOfRow(row);
    // The negated test also catches a NaN. With 0, longNoteMs_ alone decides in Release.
    if (!(beatsPerRow > 0)) return 0;
    // The second half of the row's way moves at the row's pace, without the
    // pause that may hold the chart still on the row itself.
    const double msPerRow = 2 * (timeline_.TimeOfRow(row + 1.0) - timeline_.TimeOfRow(row + 0.5));
    // A row of 1/8 beat lasting 62.5 ms gives 62.5 / 0.125 / 2 = 250 ms, which outweighs the
    // default of 200 in Release.
    return msPerRow / beatsPerRow / 2;
}

void Recording::Press(int lane, double songMs) {
    if (lane < 0 || lane >= kDoubleLanes) return;
    std::optional<HeldKey>& pressed = pressedAt_[static_cast<size_t>(lane)];
    // A key's repeats are not presses.
    if (pressed) return;
    const double at = songMs - latencyMs_;
    // A press off the grid leaves the lane empty, so its release records no note.
    if (const std::optional<int32_t> row = grid_.NearestRow(at)) pressed = HeldKey{*row, at};
}

void Recording::Release(int lane, double songMs) {
    if (lane < 0 || lane >= kDoubleLanes) return;
    std::optional<HeldKey>& pressed = pressedAt_[static_cast<size_t>(lane)];
    if (!pressed) return;
    const HeldKey press = *pressed;
    pressed.reset();
    const double at = songMs - latencyMs_;
    // Let go after the chart's end: held to its last grid row.
    int32_t released = grid_.NearestRow(at).value_or(grid_.Rows().back());
    const double held = at - press.songMs;
    if (held < std::max(longNoteMs_, HalfBeatMsAt(press.row))) released = press.row;
    notes_.push_back({lane, press.row, std::max(press.row, released)});
}

void Recording::Finish(double songMs) {
    for (int lane = 0; lane < kDoubleLanes; ++lane) Release(lane, songMs);
}

std::optional<RowPatch> RecordedNotesPatch(const ChartData& chart,
                                           const std::vector<RecordedNote>& notes) {
    const int32_t rowCount = chart.RowCount();
    std::vector<RecordedNote> taps;
    std::vector<RecordedNote> longNotes;
    int32_t first = rowCount;
    // With no usable note, last stays below first, even in a chart of 0 rows.
    int32_t last = -1;
    for (const RecordedNote& note : notes) {
        if (note.lane < 0 || note.lane >= kDoubleLanes || note.firstRow < 0 ||
            note.lastRow >= rowCount || note.lastRow < note.firstRow)
            continue;
        (note.lastRow == note.firstRow ? taps : longNotes).push_back(note);
        first = std::min(first, note.firstRow);
        last = std::max(last, note.lastRow);
    }
    if (last < first) return std::nullopt;

    RowPatch patch{first, {chart.StepRows.begin() + first, chart.StepRows.begin() + last + 1}};
    auto code = [&](int32_t row, int lane) {
        return patch.rows[static_cast<size_t>(row - first)][static_cast<size_t>(lane)];
    };
    // Taps first, so that a long note over the same row of its lane wins.
    for (const RecordedNote& tap : taps)
        if (code(tap.firstRow, tap.lane) == L'0') code(tap.firstRow, tap.lane) = L'1';
    // A long note replaces whatever its lane holds, while a tap only fills L'0'.
    for (const RecordedNote& note : longNotes)
        for (int32_t row = note.firstRow; row <= note.lastRow; ++row) code(row, note.lane) = L'4';
    if (std::equal(patch.rows.begin(), patch.rows.end(), chart.StepRows.begin() + first))
        return std::nullopt;
    return patch;
}

}  // namespace stepwright
