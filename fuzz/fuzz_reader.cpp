// Any bytes: the reader never crashes, and a chart it accepts is saved as a
// file it accepts again, whose next save is byte-identical.

#include <cstdint>
#include <cstdlib>

#include "core/chart_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    stepwright::ChartData chart;
    if (!chart.LoadChartBytes({reinterpret_cast<const char*>(data), size})) return 0;
    std::string saved = chart.SaveChartBytes();
    stepwright::ChartData again;
    if (!again.LoadChartBytes(saved)) std::abort();
    if (again.SaveChartBytes() != saved) std::abort();
    return 0;
}
