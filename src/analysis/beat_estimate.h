#pragma once
// The first estimate of a song's beat, from its onset strength alone: which
// period repeats most (the tempo up to a factor of two), then which of that
// period, its double and its half is the beat (the level whose half-way
// points are clearly weaker), and where one beat falls. Only the frames
// between fromMs and toMs are heard.

#include "analysis/onset_strength.h"

namespace stepwright {

struct BeatEstimate {
    bool found = false;
    double periodMs = 0;
    double beatMs = 0;  // a time on the beat (not on an off-beat), inside the range
    // How clearly the beat level stands out from its double and half, 0..1:
    // near 0 when the song could as well be counted twice as fast or slow.
    double clarity = 0;
    // How far the strongest period stands above the song's other periods,
    // 0..1: near 0 for noise, whose chance peaks repeat at no period.
    double periodicity = 0;
    // The beat level it came nearest to choosing instead (twice or half as
    // fast, or a fifth or a third away), and how near, 0..1; no period when
    // none came near at all.
    double otherPeriodMs = 0;
    double otherCloseness = 0;
};

BeatEstimate EstimateBeat(const OnsetStrength& strength, double fromMs, double toMs);

}  // namespace stepwright
