#include "core/header_faults.h"

#include "core/numbers.h"

namespace stepwright {

HeaderFaults FindHeaderFaults(const SongInfo& song) {
    HeaderFaults faults;
    // The timing reads the number the text begins with, as here.
    faults.tempo = !(LeadingDouble(song.BPM) > 0);
    faults.tickCount = song.TICKCOUNT < 1;
    return faults;
}

}  // namespace stepwright
