#include "core/play/song_clock.h"

#include <algorithm>
#include <cmath>

namespace stepwright {

void SongClock::Start(double steadyMs, double songMs, double rate) {
    anchorSteadyMs_ = steadyMs;
    anchorSongMs_ = songMs;
    rate_ = rate;
}

void SongClock::Report(double steadyMs, double reportedSongMs) {
    const double clock = SongTimeAt(steadyMs);
    const double difference = reportedSongMs - clock;
    if (std::abs(difference) > kSnapMs) {
        Start(steadyMs, reportedSongMs, rate_);
        return;
    }
    // Pulled back by at most half of what it ran since the last report, so
    // that notes never move backwards.
    const double ran = std::max(0.0, (steadyMs - anchorSteadyMs_) * rate_);
    anchorSongMs_ = clock + std::max(kPull * difference, -ran / 2);
    anchorSteadyMs_ = steadyMs;
}

double SongClock::SongTimeAt(double steadyMs) const {
    return anchorSongMs_ + (steadyMs - anchorSteadyMs_) * rate_;
}

}  // namespace stepwright
