#pragma once
// The chart information as plain text, a figure a line: what 복사 puts on
// the clipboard and what `stepwright-cli stats` prints for one chart.

#include <string>

#include "core/stats/chart_stats.h"

namespace stepwright {

std::wstring ChartStatsText(const ChartStats& stats);
// The same without the density histogram, which a window may draw instead.
std::wstring ChartFiguresText(const ChartStats& stats);
// The main figures on one line, tab-separated "label value" fields, for a
// listing of many charts: rows, arrows, jumps, triples, long notes, length,
// tempo, average and peak NPS, stream.
std::wstring ChartStatsLine(const ChartStats& stats);
// At most two decimals, trailing zeros dropped: "150", "133.33", "7.5".
std::wstring DecimalText(double value);

}  // namespace stepwright
