#pragma once
// Where the chart stands at a moment of the song, for a game view that
// scrolls notes towards the receptors: the fractional row and the scroll
// beat at a song time, and the time of any row or fractional row. A row
// sounds when playback reaches it, as the assist tick and the waveform
// place it (RowPositionTable::SoundTimeOf); a pause after a row holds the
// position still, and the rows move on over the row interval that follows.
// Built once in O(rows); every question is a binary search.

#include <cstdint>
#include <vector>

#include "core/chart_data.h"

namespace stepwright {

struct ChartPosition {
    double row = 0;   // fractional row: 3.5 lies halfway from row 3 to row 4
    double beat = 0;  // scroll coordinate: place a note at (noteBeat - beat) * pixelsPerBeat
};

class PlayTimeline {
public:
    explicit PlayTimeline(const ChartData& chart);

    int32_t RowCount() const { return rowCount_; }

    // The song time (ms) at which the row sounds. Rows outside the chart
    // continue at the tempo of its ends.
    double TimeOfRow(int32_t row) const;
    // A fractional row: after the pause of its row, as the chart moves on.
    double TimeOfRow(double row) const;
    double BeatOfRow(int32_t row) const;
    // Whether the row lies on a whole beat by the tick counts in force.
    bool IsOnBeat(int32_t row) const;

    ChartPosition PositionAt(double songMs) const;
    double RowAt(double songMs) const { return PositionAt(songMs).row; }
    double BeatAt(double songMs) const { return PositionAt(songMs).beat; }

private:
    // Row r sounds at `soundMs`, holds still until `moveMs` (the end of the
    // pause after it) and reaches row r + 1 when that one sounds. The last
    // entry stands one row past the end of the chart.
    struct RowStop {
        double soundMs = 0;
        double moveMs = 0;
        double beat = 0;
    };
    ChartPosition Extrapolate(size_t from, double rows) const;

    int32_t rowCount_ = 0;
    std::vector<RowStop> stops_;
    std::vector<bool> onBeat_;
    // Beyond the ends the chart goes on at the tempo and tick count in force there.
    double msPerRowBefore_ = 1;
    double beatsPerRowBefore_ = 1;
    double msPerRowAfter_ = 1;
    double beatsPerRowAfter_ = 1;
};

}  // namespace stepwright
