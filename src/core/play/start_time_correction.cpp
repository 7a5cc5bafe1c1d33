/*
 * Rounds a mean offset to whole steps of 10 ms and adds them to the start time, kept between 0 and
 * the int32_t maximum.
 */
#include "core/play/start_time_correction.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace stepwright {

StartTimeCorrection CorrectedStartTime(int32_t startTime, double meanOffsetMs) {
    const double steps = std::round(meanOffsetMs / 10.0);
    if (steps == 0 || !std::isfinite(steps)) return {startTime, 0};
    const double moved = std::clamp(static_cast<double>(startTime) + steps, 0.0,
                                    static_cast<double>(std::numeric_limits<int32_t>::max()));
    const auto corrected = static_cast<int32_t>(moved);
    // Taken from the clamped value: 3 moved by -50 ms becomes 0, a shift of -30.
    return {corrected, 10.0 * (static_cast<double>(corrected) - startTime)};
}

}  // namespace stepwright
