#pragma once
// What the hit offsets of a run say about the chart's sync: their mean and
// spread, a histogram, and the line the summary shows.

#include <cstdint>
#include <string>
#include <vector>

namespace stepwright {

struct OffsetStats {
    size_t count = 0;
    double meanMs = 0;
    // Population standard deviation: the offsets are the whole run, not a sample.
    double deviationMs = 0;
};

OffsetStats ComputeOffsetStats(const std::vector<double>& offsetsMs);

// Bins of equal width, the middle one centred on 0: bin i covers
// [(i - half - 0.5) * width, (i - half + 0.5) * width), where half is the
// number of bins on each side. Offsets beyond the outer bins fall into them.
struct OffsetHistogram {
    double binWidthMs = 0;
    std::vector<int> counts;  // 2 * half + 1 bins, earliest first

    int BinsPerSide() const { return static_cast<int>(counts.size() / 2); }
    double BinCentreMs(size_t bin) const {
        return (static_cast<double>(bin) - BinsPerSide()) * binWidthMs;
    }
};

// Enough bins to cover +-reachMs (a judgement window) in bins of binWidthMs.
OffsetHistogram MakeOffsetHistogram(const std::vector<double>& offsetsMs, double binWidthMs,
                                    double reachMs);

// "평균 12 ms 늦음" for a late mean, "평균 12 ms 빠름" for an early one,
// "평균 0 ms" when it rounds to no whole millisecond.
std::wstring MeanOffsetText(double meanMs);

}  // namespace stepwright
