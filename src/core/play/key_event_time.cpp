#include "core/play/key_event_time.h"

#include <chrono>

namespace stepwright {
namespace {

// An event older than this was not stamped on our clock: input is never
// queued that long while a song plays.
constexpr int64_t kOldestAgeMs = 2000;
// The stamp is whole milliseconds while now has fractions.
constexpr int64_t kRoundingMs = 1;

}  // namespace

double SteadyNowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double KeyEventSteadyMs(uint64_t stamp, double steadyNowMs) {
    if (stamp == 0 || steadyNowMs < 0) return steadyNowMs;
    const auto now = static_cast<uint64_t>(steadyNowMs);
    // The difference in 32 bits reads a wrapped stamp right.
    const auto age = static_cast<int32_t>(static_cast<uint32_t>(now - stamp));
    if (age < -kRoundingMs || age > kOldestAgeMs) return steadyNowMs;
    return age < 0 ? steadyNowMs : static_cast<double>(now) - age;
}

}  // namespace stepwright
