#pragma once
// .ucs files: blocks of rows, each block with its tempo, rows a beat
// (Split) and the pause before its first row (Delay, ms).

#include <string_view>

#include "core/chart_data.h"
#include "core/exchange/exchange_result.h"

namespace stepwright::exchange {

ImportResult ReadUcs(std::string_view bytes);
ExportResult WriteUcs(const ChartData& chart);

}  // namespace stepwright::exchange
