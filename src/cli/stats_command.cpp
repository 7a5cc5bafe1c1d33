// stats FILE... [--json] [--single|--double]: the figures of the editor's
// chart information, as its text or as JSON. One file: the full text, or one
// JSON object over a few lines. Several: a line per chart, or JSON Lines.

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

// lineBreak goes between groups of figures: ",\n" for one chart, ", " for a
// JSON Lines listing. file, when not empty, comes first.
void PrintJson(const ChartStats& stats, const char* lineBreak, const std::string& file) {
    std::cout << "{";
    if (!file.empty()) std::cout << "\"file\": " << JsonString(FromUtf8(file)) << ", ";
    std::cout << "\"panels\": " << stats.panelCount << ", \"rows\": " << stats.rowCount
              << ", \"arrows\": " << stats.arrows << ", \"stepRows\": " << stats.stepRows
              << ", \"singleTaps\": " << stats.singleTapRows << ", \"jumps\": " << stats.jumpRows
              << ", \"triplesOrMore\": " << stats.tripleOrMoreRows << lineBreak
              << "\"arrowsPerPanel\": ";
    JsonList(stats.arrowsPerPanel, [](int64_t count) { std::cout << count; });
    std::cout << lineBreak << "\"longNotes\": " << stats.longNotes
              << ", \"longNoteBeats\": " << Number(stats.longNoteBeats)
              << ", \"longNoteMs\": " << stats.longNoteMs
              << ", \"padCrossings\": " << stats.padCrossings << lineBreak
              << "\"firstArrowMs\": " << stats.firstArrowMs
              << ", \"lastArrowMs\": " << stats.lastArrowMs
              << ", \"lastNoteMs\": " << stats.lastNoteMs << ", \"lastRowMs\": " << stats.lastRowMs
              << lineBreak << "\"minBpm\": " << Number(stats.minBpm)
              << ", \"maxBpm\": " << Number(stats.maxBpm)
              << ", \"averageNps\": " << Number(stats.averageNps) << lineBreak
              << "\"peak\": {\"nps\": " << Number(stats.peak.arrowsPerSecond)
              << ", \"firstRow\": " << stats.peak.firstRow
              << ", \"lastRow\": " << stats.peak.lastRow << ", \"startMs\": " << stats.peak.startMs
              << ", \"endMs\": " << stats.peak.endMs << "}" << lineBreak
              << "\"stream\": {\"breakdown\": "
              << JsonString(FromUtf8(StreamBreakdownText(stats.stream)))
              << ", \"measures\": " << stats.stream.streamMeasures << "}" << lineBreak
              << "\"histogram\": ";
    JsonList(stats.histogram, [](const DensityBand& band) {
        std::cout << "{\"fromNps\": " << Number(band.fromNps) << ", \"measures\": " << band.measures
                  << "}";
    });
    std::cout << "}\n";
}

}  // namespace

int Stats(const Options& options) {
    const std::vector<std::string>& files = options.Positional();
    if (files.empty()) throw UsageError("expected at least one FILE");
    const bool json = options.Flag("--json");
    int status = 0;
    for (const std::string& file : files) {
        ChartData chart;
        // Load says on stderr why a file is refused; the others still count.
        if (!Load(file, chart)) {
            status = 1;
            continue;
        }
        const ChartStats stats = ComputeChartStats(chart, DoublesMode(options, chart));
        if (files.size() == 1 && json)
            PrintJson(stats, ",\n", "");
        else if (files.size() == 1)
            std::cout << ToUtf8(ChartStatsText(stats));
        else if (json)
            PrintJson(stats, ", ", file);
        else
            std::cout << file << "\t" << ToUtf8(ChartStatsLine(stats)) << "\n";
    }
    return status;
}

}  // namespace stepwright::cli
