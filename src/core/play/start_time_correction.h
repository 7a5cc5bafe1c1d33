#pragma once
// Moving the chart by the mean offset of a test play. STARTTIME counts
// hundredths of a second and every row's time begins with it, so one step
// moves every note by 10 ms; a player who presses late on average hears the
// song's beats after the notes, and the notes move later by that much.

#include <cstdint>

namespace stepwright {

struct StartTimeCorrection {
    int32_t startTime = 0;  // the new STARTTIME, hundredths of a second
    double shiftMs = 0;     // how far the notes move, positive later
};

// The STARTTIME that moves the notes by the mean offset, to the nearest
// 10 ms. It stays as it is when that is no step at all, and never goes
// below 0 (an unset -1 counts as 0 once moved).
StartTimeCorrection CorrectedStartTime(int32_t startTime, double meanOffsetMs);

}  // namespace stepwright
