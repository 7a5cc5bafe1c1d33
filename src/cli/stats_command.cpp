// stats FILE [--json] [--single|--double]: the figures of the editor's chart
// information, as its text or as JSON.

#include <iostream>

#include "cli/cli_commands.h"
#include "cli/json_text.h"
#include "core/codepage.h"
#include "core/stats/chart_stats.h"
#include "core/stats/chart_stats_text.h"

namespace stepwright::cli {
namespace {

std::string Number(double value) { return ToUtf8(DecimalText(value)); }

template <typename T, typename Write>
void JsonList(const std::vector<T>& items, Write write) {
    std::cout << "[";
    const char* separator = "";
    for (const T& item : items) {
        std::cout << separator;
        write(item);
        separator = ", ";
    }
    std::cout << "]";
}

void PrintJson(const ChartStats& stats) {
    std::cout << "{\"panels\": " << stats.panelCount << ", \"rows\": " << stats.rowCount
              << ", \"arrows\": " << stats.arrows << ", \"stepRows\": " << stats.stepRows
              << ", \"singleTaps\": " << stats.singleTapRows << ", \"jumps\": " << stats.jumpRows
              << ", \"triplesOrMore\": " << stats.tripleOrMoreRows << ",\n\"arrowsPerPanel\": ";
    JsonList(stats.arrowsPerPanel, [](int64_t count) { std::cout << count; });
    std::cout << ",\n\"longNotes\": " << stats.longNotes
              << ", \"longNoteBeats\": " << Number(stats.longNoteBeats)
              << ", \"longNoteMs\": " << stats.longNoteMs
              << ", \"padCrossings\": " << stats.padCrossings
              << ",\n\"firstArrowMs\": " << stats.firstArrowMs
              << ", \"lastArrowMs\": " << stats.lastArrowMs
              << ", \"lastNoteMs\": " << stats.lastNoteMs << ", \"lastRowMs\": " << stats.lastRowMs
              << ",\n\"minBpm\": " << Number(stats.minBpm)
              << ", \"maxBpm\": " << Number(stats.maxBpm)
              << ", \"averageNps\": " << Number(stats.averageNps)
              << ",\n\"peak\": {\"nps\": " << Number(stats.peak.arrowsPerSecond)
              << ", \"firstRow\": " << stats.peak.firstRow
              << ", \"lastRow\": " << stats.peak.lastRow << ", \"startMs\": " << stats.peak.startMs
              << ", \"endMs\": " << stats.peak.endMs << "},\n\"stream\": {\"breakdown\": "
              << JsonString(FromUtf8(StreamBreakdownText(stats.stream)))
              << ", \"measures\": " << stats.stream.streamMeasures << "},\n\"histogram\": ";
    JsonList(stats.histogram, [](const DensityBand& band) {
        std::cout << "{\"fromNps\": " << Number(band.fromNps) << ", \"measures\": " << band.measures
                  << "}";
    });
    std::cout << "}\n";
}

}  // namespace

int Stats(const Options& options) {
    if (options.Positional().size() != 1) throw UsageError("expected FILE");
    ChartData chart;
    if (!Load(options.Positional()[0], chart)) return 1;
    const ChartStats stats = ComputeChartStats(chart, DoublesMode(options, chart));
    if (options.Flag("--json"))
        PrintJson(stats);
    else
        std::cout << ToUtf8(ChartStatsText(stats));
    return 0;
}

}  // namespace stepwright::cli
