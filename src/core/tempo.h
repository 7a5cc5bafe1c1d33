#pragma once
// The tempo product of the timing model: one row lasts 60000 / product ms.

#include <cstdint>

namespace stepwright {

// trunc(tick x bpm), never below 1 and saturating at the int64 range.
int64_t TempoProduct(int32_t tick, double bpm);

}  // namespace stepwright
