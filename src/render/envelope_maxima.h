#pragma once
// The loudest moment of any stretch of a song in a few steps: beside the
// envelope's milliseconds, the maxima of blocks of 64 and 4,096 of them. A
// pixel row that stands for minutes (a tempo field cleared while typing)
// then costs about what one standing for a few milliseconds does.

#include <memory>
#include <vector>

#include "analysis/song_envelope.h"

namespace stepwright {

struct EnvelopeLevels {
    float peak = 0;
    float rms = 0;
};

class EnvelopeMaxima {
public:
    explicit EnvelopeMaxima(std::shared_ptr<const SongEnvelope> envelope);

    // The loudest millisecond between two times (ms, either order): every
    // millisecond the stretch touches, at least the one it starts in;
    // silence outside the song.
    EnvelopeLevels Between(double fromMs, double toMs) const;

private:
    std::shared_ptr<const SongEnvelope> envelope_;
    std::vector<EnvelopeLevels> blocks_;     // of 64 ms
    std::vector<EnvelopeLevels> bigBlocks_;  // of 4,096 ms
};

}  // namespace stepwright
