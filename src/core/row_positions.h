#pragma once
// Where a row lies in beats and in time: the beat from the tick counts in
// force, as the drawing spaces the rows, and the time that the timing model
// gives the row (what playing from that row seeks to). The table holds every
// row up to the last one asked for; an edit marks it stale from the changed
// row on, and the next question carries it on from the nearest checkpoint
// before that row. A question about a row already in the table is a lookup,
// however long the chart.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/chart_data.h"
#include "core/exact_sum.h"

namespace stepwright {

// whole + numerator / denominator beats, 0 <= numerator < denominator. Only
// charts with tick counts whose least common multiple passes 2^62 lose
// exactness; from there on the fraction is rounded to millionths.
struct BeatCount {
    int64_t whole = 0;
    int64_t numerator = 0;
    int64_t denominator = 1;
    bool exact = true;
    bool operator==(const BeatCount&) const = default;

    void AddReciprocal(int64_t tick);
};

struct RowPlace {
    BeatCount beat;
    int64_t timeMs = 0;  // TimeOfRow of a table that BuildRowTimes makes now
    // The same entry before TimeOfRow narrows it to an int: what playback
    // and the assist tick go by, also past 24 days.
    int64_t wideMs = 0;
    bool operator==(const RowPlace&) const = default;
};

class RowPositionTable {
public:
    // Rows from `row` on, or their commands, or (from row 0) the header's
    // tempo, tick count or start time changed.
    void InvalidateFrom(int32_t row);
    // The place of a row of the chart (0 <= row < RowCount()), or with
    // row = RowCount() the place just after the last row; row = RowCount() + 1
    // is one row interval further, where a row after the last would be heard.
    RowPlace At(const ChartData& chart, int32_t row);
    // When playback reaches a row (0 <= row < RowCount()), as RowSoundTime
    // gives it from a table BuildRowTimes makes now: row 0 at the start
    // time, row k >= 1 at entry k + 1.
    int64_t SoundTimeOf(const ChartData& chart, int32_t row);
    // The row playing at `ms` of the song, as RowAtTime finds it in a table
    // BuildRowTimes makes now: row 0 before the first row's time.
    int32_t RowAt(const ChartData& chart, int64_t ms);
    // How many rows the table holds now.
    size_t KnownRows() const { return places_.size(); }

private:
    // Everything needed to go on from row `row`.
    struct Walk {
        int32_t row = 0;
        double bpm = 0.0;
        int32_t tick = 0;        // as timing reads it: a final 0 changes nothing
        int32_t layoutTick = 0;  // as the drawing reads it: the last tick line
        BeatCount beat;
        ExactSum time;                      // buckets 0 .. row - 1 of the timing model
        std::vector<TimeFraction> pending;  // bucket `row`, added on the next step
    };
    static Walk Start(const ChartData& chart);
    // commands: the row's command lines, or null when it has none.
    static void Step(const ChartData& chart, const std::vector<std::wstring>* commands, Walk& walk);

    static constexpr int32_t kCheckpointEvery = 1024;
    std::vector<RowPlace> places_;
    std::vector<Walk> checkpoints_;  // checkpoints_[i] stands before row i * kCheckpointEvery
    Walk next_;                      // stands before row places_.size()
};

// The status bar's text for a cursor row: "행 ROW  박 BEAT  M:SS.mmm", with
// "  선택 N행" when the selection holds more than one row. The time is when
// the row's note is heard (SoundTimeOf), as the assist tick and the waveform
// place the row, not where playing from the row starts. Without a time (a
// tempo that cannot be played has none) it shows "-:--.---".
std::wstring PositionText(int32_t row, const BeatCount& beat, std::optional<int64_t> heardMs,
                          int64_t selectedRows);
// "30 3/4", "30", "3/4", "0"; an inexact beat as "≈30.250".
std::wstring BeatText(const BeatCount& beat);
// "1:02.345", "-0:00.010"
std::wstring TimeText(int64_t milliseconds);

}  // namespace stepwright
