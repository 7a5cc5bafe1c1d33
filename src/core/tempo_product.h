#pragma once

#include <cstdint>

namespace stepwright {

// trunc(tick x bpm), the denominator of a row interval (60000 / product ms).
// A tick count below 1 counts as 1. A product below 1 (a BPM of 0, empty or
// negative) or not a number becomes 1, so nothing divides by zero and times
// keep increasing; products past the int64 range saturate.
int64_t TempoProduct(int32_t tick, double bpm);

}  // namespace stepwright
