/*
 * Summarises hit offsets as a mean and spread, as histogram bins, and as a line of text whose
 * wording, not a sign, tells late from early.
 */
#include "core/play/offset_stats.h"

#include <algorithm>
#include <cmath>

#include "core/translated_text.h"

namespace stepwright {

OffsetStats ComputeOffsetStats(const std::vector<double>& offsetsMs) {
    OffsetStats stats;
    stats.count = offsetsMs.size();
    if (offsetsMs.empty()) return stats;
    double sum = 0;
    for (double offset : offsetsMs) sum += offset;
    stats.meanMs = sum / static_cast<double>(stats.count);
    double squares = 0;
    for (double offset : offsetsMs) squares += (offset - stats.meanMs) * (offset - stats.meanMs);
    stats.deviationMs = std::sqrt(squares / static_cast<double>(stats.count));
    return stats;
}

OffsetHistogram MakeOffsetHistogram(const std::vector<double>& offsetsMs, double binWidthMs,
                                    double reachMs) {
    OffsetHistogram histogram;
    histogram.binWidthMs = binWidthMs;
    // The middle bin already covers half a width on each side, hence the - 0.5: a reach of 166.7
    // in bins of 10 gives ceil(16.17) = 17 bins a side, 35 in all.
    const int perSide =
        binWidthMs > 0 ? std::max(0, static_cast<int>(std::ceil(reachMs / binWidthMs - 0.5))) : 0;
    histogram.counts.assign(static_cast<size_t>(2 * perSide + 1), 0);
    for (double offset : offsetsMs) {
        // Adding a half centres the middle bin on 0: with a width of 10, -5 falls in bin 0 and 5
        // in bin 1.
        const double bin = binWidthMs > 0 ? std::floor(offset / binWidthMs + 0.5) : 0;
        // Clamped while still a double, so that a far offset can't overflow the integer
        // conversion.
        const auto index = static_cast<size_t>(
            std::clamp(bin, static_cast<double>(-perSide), static_cast<double>(perSide)) + perSide);
        ++histogram.counts[index];
    }
    return histogram;
}

std::wstring MeanOffsetText(double meanMs) {
    const long rounded = std::lround(meanMs);
    if (rounded == 0) return TranslatedText("OffsetStats", "평균 0 ms");
    return FillArgs(rounded > 0 ? TranslatedText("OffsetStats", "평균 %1 ms 늦음")
                                : TranslatedText("OffsetStats", "평균 %1 ms 빠름"),
                    {std::to_wstring(std::labs(rounded))});
}

}  // namespace stepwright
