#pragma once
// When a key was pressed, as opposed to when its event arrived. X and Wayland
// stamp key events with the monotonic clock in whole milliseconds, in 32 bits
// that wrap; std::chrono::steady_clock is that clock, so a stamp placed near
// now gives the press's steady time. A stamp of 0 (synthesised events) or
// one that cannot be on that clock counts as the moment of arrival.

#include <cstdint>

namespace stepwright {

// The steady clock in milliseconds.
double SteadyNowMs();

// The steady time of a key event stamped `stamp`, received at `steadyNowMs`.
double KeyEventSteadyMs(uint64_t stamp, double steadyNowMs);

}  // namespace stepwright
