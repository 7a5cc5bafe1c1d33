#pragma once
// Header values that the file format takes but that leave nothing to play:
// a tempo that is not a positive number ("abc", "0", "-120") and a tick
// count below one. The chart keeps them; the editor marks them.

#include "core/song_info.h"

namespace stepwright {

struct HeaderFaults {
    bool tempo = false;      // BPM does not begin with a positive number
    bool tickCount = false;  // TICKCOUNT is below 1
    bool Any() const { return tempo || tickCount; }
};

HeaderFaults FindHeaderFaults(const SongInfo& song);

}  // namespace stepwright
