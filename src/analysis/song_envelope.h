#pragma once
// A song's level over time, as the view draws it behind the columns. Its own
// header, so that the drawing needs neither libsndfile nor aubio.

#include <cstdint>
#include <vector>

namespace stepwright {

// Peak and RMS of the mono sum, one value per millisecond of the song.
struct SongEnvelope {
    std::vector<float> peak;
    std::vector<float> rms;
    int64_t Milliseconds() const { return static_cast<int64_t>(peak.size()); }
};

}  // namespace stepwright
