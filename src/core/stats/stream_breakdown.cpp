/*
 * Collapses stream flags per measure into runs of consecutive measures, and writes the runs as
 * text with the breaks between them.
 */
#include "core/stats/stream_breakdown.h"

namespace stepwright {

StreamBreakdown BreakdownOfMeasures(const std::vector<bool>& streamMeasures) {
    StreamBreakdown breakdown;
    const auto count = static_cast<int32_t>(streamMeasures.size());
    for (int32_t measure = 0; measure < count; ++measure) {
        if (!streamMeasures[static_cast<size_t>(measure)]) continue;
        // A run's start plus its length is the measure right after it. After a run of 3 from
        // measure 1, measure 6 is not 4, so a new run opens, empty until the increment below.
        if (breakdown.runs.empty() ||
            breakdown.runs.back().firstMeasure + breakdown.runs.back().measures != measure)
            breakdown.runs.push_back({measure, 0});
        ++breakdown.runs.back().measures;
        ++breakdown.streamMeasures;
    }
    return breakdown;
}

std::string StreamBreakdownText(const StreamBreakdown& breakdown) {
    std::string text;
    for (size_t i = 0; i < breakdown.runs.size(); ++i) {
        const StreamRun& run = breakdown.runs[i];
        if (i > 0) {
            const StreamRun& before = breakdown.runs[i - 1];
            // Runs of 3 from measure 1 and 2 from measure 6 leave 6 - 1 - 3 = 2 measures between.
            text += " (" +
                    std::to_string(run.firstMeasure - before.firstMeasure - before.measures) + ") ";
        }
        text += std::to_string(run.measures);
    }
    return text;
}

}  // namespace stepwright
