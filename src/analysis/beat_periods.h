#pragma once
// What the steps of the beat estimate share: the range of chart tempos in
// frames of the onset strength, the autocorrelation they all weigh periods
// by, and whether to print the decisions (STEPWRIGHT_BEAT_DEBUG).

#include <cstddef>
#include <cstdlib>
#include <vector>

#include "analysis/onset_strength.h"

namespace stepwright {

constexpr double kSlowestBpm = 60, kFastestBpm = 240;
constexpr double kHop = OnsetStrength::kHopMs;
// Chart tempos: a beat between 250 ms and 1 s.
constexpr double kShortestPeriod = 60000 / kFastestBpm / kHop,
                 kLongestPeriod = 60000 / kSlowestBpm / kHop;

inline bool BeatDebug() {
    static const bool debug = std::getenv("STEPWRIGHT_BEAT_DEBUG") != nullptr;
    return debug;
}

// The mean product of the signal with itself `lag` frames later.
inline double Autocorrelation(const std::vector<float>& signal, size_t lag) {
    if (lag >= signal.size()) return 0;
    double sum = 0;
    for (size_t i = 0; i + lag < signal.size(); ++i)
        sum += static_cast<double>(signal[i]) * signal[i + lag];
    return sum / static_cast<double>(signal.size() - lag);
}

}  // namespace stepwright
