#pragma once
// The chart information as plain text, a figure a line: what 복사 puts on
// the clipboard and what `stepwright-cli stats` prints.

#include <string>

#include "core/stats/chart_stats.h"

namespace stepwright {

std::wstring ChartStatsText(const ChartStats& stats);
// At most two decimals, trailing zeros dropped: "150", "133.33", "7.5".
std::wstring DecimalText(double value);

}  // namespace stepwright
