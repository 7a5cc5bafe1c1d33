#pragma once
// Import side of the exchange formats: a chart given as rows with the times
// the other format gives them becomes a chart of ours whose row times match.

#include "core/exchange/exchange_notice.h"
#include <string>
#include <vector>

#include "core/chart_data.h"

namespace stepwright::exchange {

struct TimedRow {
    StepRow notes;
    int32_t tick = 4;               // rows a beat here, for drawing
    long double rowsPerMinute = 0;  // the other side's tempo x rows a beat after this row
    long double pauseMs = 0;        // the other side's pause between this row and the next
};

struct TimedChart {
    long double startMs = 0;  // when the first row is reached
    std::vector<TimedRow> rows;
};

// Our tempo product is whole, our DELAY whole milliseconds. Where the other
// side's tempo or pause is not, each row takes the next whole product above
// it (slightly shorter rows) and a whole-millisecond pause makes up the
// difference whenever it reaches half a millisecond, so that no row is more
// than half a millisecond off and nothing accumulates. A first row with
// notes whose time is off the 10 ms steps of the start time gets an empty
// row before it. Warnings say where times needed mending.
ChartData BuildTimedChart(const TimedChart& timed, SongInfo song, std::vector<Notice>& warnings);

// The exact times the other side gives the rows, for checking.
std::vector<long double> SourceTimes(const TimedChart& timed);

}  // namespace stepwright::exchange
