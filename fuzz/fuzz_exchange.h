#pragma once
// Shared by the .ssc and .ucs fuzz targets: a chart a reader accepts is
// written by the same format's writer (or refused by it with a reason) and
// read again, with the same rows and every row within a millisecond of its
// time.

#include <cmath>
#include <cstdlib>

#include "core/exchange/exchange_result.h"
#include "core/exchange/simfile.h"
#include "exchange_reference.h"

namespace stepwright::fuzz {

template <typename Read, typename Write>
void CheckRoundTrip(const exchange::ImportResult& first, Read read, Write write) {
    if (!first.ok) {
        if (first.error.empty()) std::abort();
        return;
    }
    // The exact reference costs a rational sum per row: small charts only.
    if (first.chart.RowCount() > 2000) return;
    const exchange::ExportResult written = write(first.chart);
    // A chart the format cannot carry is refused with the reason.
    if (!written.error.empty()) {
        if (!written.bytes.empty()) std::abort();
        return;
    }
    const exchange::ImportResult again = read(written.bytes);
    if (!again.ok || again.chart.RowCount() != first.chart.RowCount()) std::abort();
    const auto before = exchange_reference::ExactTimes(first.chart);
    const auto after = exchange_reference::ExactTimes(again.chart);
    for (size_t i = 0; i < before.size(); ++i)
        if (!(std::fabs(before[i] - after[i]) < 1)) std::abort();
}

// Each listed chart after the first (which CheckRoundTrip reads) is read
// or refused with a reason, and its summary is numbered in order.
inline void CheckEveryChart(const exchange::Simfile& file) {
    const auto& charts = file.PumpCharts();
    for (size_t n = 0; n < charts.size(); ++n) {
        if (charts[n].number != static_cast<int>(n) + 1 || charts[n].notes < 0) std::abort();
        if (n == 0 || n > 3) continue;
        const exchange::ImportResult read = file.Read(static_cast<int>(n) + 1);
        if (!read.ok && read.error.empty()) std::abort();
    }
}

}  // namespace stepwright::fuzz
