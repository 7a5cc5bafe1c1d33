#pragma once
// What the writers of the exchange formats need from a chart: for every row
// the tempo product and tick count in effect after its commands and the pause
// between it and the next row, exactly as the timing model computes them; the
// mode; and the notes with their long notes cut into holds.

#include "core/exchange/exchange_notice.h"
#include "core/exchange/exchange_refusal.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/chart_data.h"
#include "core/exact_sum.h"

namespace stepwright::exchange {

struct RowTiming {
    int64_t product = 1;  // one row lasts 60000 / product ms
    int32_t tick = 1;     // the tick count, at least 1
    Int128 pauseNs = 0;   // the pause after the row, in nanoseconds (rounded)
};

struct ChartTimeline {
    int64_t startMs = 0;  // the time of row 0
    std::vector<RowTiming> rows;
};

ChartTimeline ReadTimeline(const ChartData& chart);

// Why a timeline cannot be written so that our own readers of the exchange
// formats take it back (more than kMaxRows rows, a start time or a pause
// beyond a day, rows faster than kMaxRowsPerMinute); nothing when it can.
std::optional<Refusal> BeyondExchangeLimits(const ChartTimeline& timeline);

enum class Note { None, Tap, HoldHead, HoldBody, HoldTail };

// The notes of the panels that a mode shows (5 single, 10 double), with
// every run of '4' of two rows or more a hold and a run of one row a tap.
struct ChartNotes {
    int columns = 5;
    std::vector<std::vector<Note>> rows;
    std::vector<Notice> warnings;  // what the notes could not carry
};

ChartNotes ReadNotes(const ChartData& chart);

// Warnings for the header fields set in the chart that have no place in the
// format (`place`, one ExchangePlace bit) and for commands after the last row.
std::vector<Notice> DroppedFields(const ChartData& chart, ExchangePlace place);

}  // namespace stepwright::exchange
