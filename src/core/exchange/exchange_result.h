#pragma once
// What the readers and writers of the exchange formats hand back: the chart
// or the file, the warnings for what could not travel, or why the input was
// refused.

#include "core/exchange/exchange_notice.h"
#include "core/exchange/exchange_refusal.h"
#include <optional>
#include <string>
#include <vector>

#include "core/chart_data.h"

namespace stepwright::exchange {

struct ImportResult {
    bool ok = false;
    std::string error;               // why the input is refused, when not ok, in English
    std::optional<Refusal> refusal;  // the same as a fact
    ChartData chart;
    std::vector<Notice> warnings;
};

struct ExportResult {
    std::string bytes;
    std::vector<Notice> warnings;
    // Why the chart cannot be written so that it reads back; no bytes then.
    std::string error;
    std::optional<Refusal> refusal;
};

// Files larger than this are refused before they are read: the longest
// chart of a million rows takes far less in either format.
inline constexpr size_t kMaxExchangeFileBytes = 64u << 20;
// Times and pauses beyond a day, and tempos whose rows would come more often
// than every 60 nanoseconds, are refused as not a chart.
inline constexpr long double kMaxMilliseconds = 86'400'000.0L;
inline constexpr long double kMaxRowsPerMinute = 1'000'000'000.0L;

}  // namespace stepwright::exchange
