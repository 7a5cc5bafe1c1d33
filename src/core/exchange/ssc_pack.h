#pragma once
// A song pack: several charts of one song in one .ssc file, so that a song
// is published with all its difficulties.

#include <vector>

#include "core/chart_data.h"
#include "core/exchange/exchange_result.h"

namespace stepwright::exchange {

// The song tags (title, music, timing) come from the first chart; every
// other chart whose timing differs from the first's carries its own timing
// tags. Warnings are prefixed with the chart they concern ("chart 2: ...").
// Refuses, naming the chart, when any chart cannot be written.
ExportResult WriteSscPack(const std::vector<const ChartData*>& charts);

}  // namespace stepwright::exchange
