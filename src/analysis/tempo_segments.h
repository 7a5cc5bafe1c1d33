#pragma once
// A song whose tempo changes, as stretches of steady tempo: where each
// begins and ends, its tempo and its first beat, so that a chart can
// change tempo on the beat where the song does.

#include <vector>

#include "analysis/song_analysis.h"

namespace stepwright {

struct TempoSegment {
    double startMs = 0;
    double endMs = 0;
    TempoFit fit;  // found; its first beat is the segment's first beat
};

// The stretches between fromMs and toMs (all of the song when toMs <=
// fromMs), in time order. One stretch for a song of steady tempo; none
// when no beat is found at all.
std::vector<TempoSegment> FindTempoSegments(const SongAnalysis& analysis, double fromMs = 0,
                                            double toMs = 0);

}  // namespace stepwright
