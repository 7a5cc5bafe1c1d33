/*
 * Tabulates when each row sounds, when the chart moves on from it and on which beat it lies, then
 * converts between rows and song times from that table. The constructor fills one stop per row and
 * one for the end. Between stops the position holds through the pause and then moves linearly;
 * outside them it goes on at a fixed rate per row. The searches need the stops in order of
 * soundMs.
 */
#include "core/play/play_timeline.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "core/row_positions.h"
#include "core/tempo_product.h"

namespace stepwright {
namespace {

double BeatValue(const BeatCount& beat) {
    return static_cast<double>(beat.whole) +
           static_cast<double>(beat.numerator) / static_cast<double>(beat.denominator);
}

double RowInterval(int32_t tick, double bpm) {
    // A product of 480 gives 125 ms a row.
    return 60000.0 / static_cast<double>(TempoProduct(tick, bpm));
}

// The pauses that the row's commands put between it and the next row.
double PauseAfter(const ChartData& chart, int32_t row, double bpm, int32_t tick) {
    TimingBuckets delays;
    chart.AddRowDelays(row, bpm, tick, delays);
    return TotalMs(delays);
}

}  // namespace

PlayTimeline::PlayTimeline(const ChartData& chart) : rowCount_(chart.RowCount()) {
    const auto rows = static_cast<size_t>(rowCount_);
    // The extra entry gives the last row a successor and keeps front() and back() valid for an
    // empty chart.
    stops_.resize(rows + 1);
    onBeat_.resize(rows + 1);
    RowPositionTable positions;
    // Tempo and tick count as the timing model carries them from row to row,
    // for the pauses and the interval after the last row; the times
    // themselves come from the table.
    double bpm = LeadingDouble(chart.Song.BPM);
    int32_t tick = chart.Song.TICKCOUNT;
    double lastPause = 0;
    double lastInterval = RowInterval(tick, bpm);
    for (int32_t row = 0; row < rowCount_; ++row) {
        const RowPlace place = positions.At(chart, row);
        RowStop& stop = stops_[static_cast<size_t>(row)];
        stop.beat = BeatValue(place.beat);
        onBeat_[static_cast<size_t>(row)] = place.beat.numerator == 0;
        stop.soundMs = static_cast<double>(positions.SoundTimeOf(chart, row));
        // Taken before the row's own tick count and tempo are read, so the pause is measured by
        // the values carried in; lastInterval below uses the updated ones.
        lastPause = PauseAfter(chart, row, bpm, tick);
        stop.moveMs = stop.soundMs + lastPause;
        chart.ReadRowTickCount(row, tick);
        chart.ReadRowTempo(row, bpm);
        lastInterval = RowInterval(tick, bpm);
        if (row == 0) msPerRowBefore_ = lastInterval;
    }

    RowStop& end = stops_[rows];
    const RowPlace endPlace = positions.At(chart, rowCount_);
    end.beat = BeatValue(endPlace.beat);
    onBeat_[rows] = endPlace.beat.numerator == 0;
    // The end stands where a next row would sound: a last row at 5000 with a 200 ms pause and a
    // 125 ms interval puts it at 5325.
    end.soundMs = rows == 0 ? 10.0 * chart.Song.STARTTIME
                            : stops_[rows - 1].soundMs + lastPause + lastInterval;
    end.moveMs = end.soundMs;
    // Row times are whole milliseconds; a pause never reaches past the next row.
    for (size_t row = 0; row < rows; ++row)
        stops_[row].moveMs = std::min(stops_[row].moveMs, stops_[row + 1].soundMs);

    msPerRowAfter_ = lastInterval;
    if (rows == 0) {
        msPerRowBefore_ = lastInterval;
        // With no second stop to measure against, the beat step comes from the tick count, raised
        // to at least 1 to avoid dividing by zero.
        beatsPerRowBefore_ = beatsPerRowAfter_ = 1.0 / std::max(tick, 1);
    } else {
        beatsPerRowBefore_ = stops_[1].beat - stops_[0].beat;
        beatsPerRowAfter_ = end.beat - stops_[rows - 1].beat;
    }
}

double PlayTimeline::TimeOfRow(int32_t row) const {
    if (row < 0) return stops_.front().soundMs + row * msPerRowBefore_;
    if (row > rowCount_) return stops_.back().soundMs + (row - rowCount_) * msPerRowAfter_;
    return stops_[static_cast<size_t>(row)].soundMs;
}

double PlayTimeline::TimeOfRow(double row) const {
    if (row < 0) return stops_.front().soundMs + row * msPerRowBefore_;
    // Unlike in the whole-row overload, the end row itself must leave here, as the code below
    // reads the stop after it.
    if (row >= rowCount_) return stops_.back().soundMs + (row - rowCount_) * msPerRowAfter_;
    const double whole = std::floor(row);
    const double fraction = row - whole;
    const RowStop& stop = stops_[static_cast<size_t>(whole)];
    // A whole row answers with its sound, before its pause. If row 3 sounds at 1000, pauses until
    // 1200 and row 4 sounds at 1300, then 3 gives 1000 and 3.5 gives 1250.
    if (fraction == 0) return stop.soundMs;
    const RowStop& next = stops_[static_cast<size_t>(whole) + 1];
    return stop.moveMs + fraction * (next.soundMs - stop.moveMs);
}

double PlayTimeline::BeatOfRow(int32_t row) const {
    if (row < 0) return stops_.front().beat + row * beatsPerRowBefore_;
    if (row > rowCount_) return stops_.back().beat + (row - rowCount_) * beatsPerRowAfter_;
    return stops_[static_cast<size_t>(row)].beat;
}

bool PlayTimeline::IsOnBeat(int32_t row) const {
    return row >= 0 && row <= rowCount_ && onBeat_[static_cast<size_t>(row)];
}

ChartPosition PlayTimeline::Extrapolate(size_t from, double rows) const {
    // In an empty chart stop 0 is both ends, so the sign of rows picks the side.
    const double beatsPerRow = from == 0 && rows < 0 ? beatsPerRowBefore_ : beatsPerRowAfter_;
    return {static_cast<double>(from) + rows, stops_[from].beat + rows * beatsPerRow};
}

ChartPosition PlayTimeline::PositionAt(double songMs) const {
    // Finds the first stop that sounds after songMs; the one before it is the current row, the
    // last of them where several share a time.
    const auto above =
        std::upper_bound(stops_.begin(), stops_.end(), songMs,
                         [](double ms, const RowStop& stop) { return ms < stop.soundMs; });
    if (above == stops_.begin())
        return Extrapolate(0, (songMs - stops_.front().soundMs) / msPerRowBefore_);
    const auto row = static_cast<size_t>(above - stops_.begin()) - 1;
    const RowStop& stop = stops_[row];
    if (above == stops_.end()) return Extrapolate(row, (songMs - stop.soundMs) / msPerRowAfter_);
    if (songMs <= stop.moveMs) return {static_cast<double>(row), stop.beat};
    const RowStop& next = *above;
    // Here moveMs < songMs < next.soundMs, so the divisor is positive: 1250 between 1200 and 1300
    // gives 0.5.
    const double fraction = (songMs - stop.moveMs) / (next.soundMs - stop.moveMs);
    return {static_cast<double>(row) + fraction, stop.beat + fraction * (next.beat - stop.beat)};
}

}  // namespace stepwright
