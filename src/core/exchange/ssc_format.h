#pragma once
// StepMania .ssc files (and .sm for reading), steps types pump-single and
// pump-double.

#include <string_view>

#include "core/chart_data.h"
#include "core/exchange/exchange_result.h"

namespace stepwright::exchange {

// chartNumber 0 takes the first pump chart of the file, n > 0 the n-th
// (counting pump charts only, in file order).
ImportResult ReadSsc(std::string_view bytes, int chartNumber = 0);
// The same for the older .sm format (one #NOTES tag per chart, song timing only).
ImportResult ReadSm(std::string_view bytes, int chartNumber = 0);
// One pump chart with the song's timing; UTF-8.
ExportResult WriteSsc(const ChartData& chart);

}  // namespace stepwright::exchange
