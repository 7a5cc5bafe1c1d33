#pragma once
// The exact beat: notes picked from the onset strength and timed to the
// millisecond on the song's envelope, then a straight line of beat number
// against time fitted by least squares to the notes on the first
// estimate's beats. Many beats average out where each note was played.

#include <vector>

#include "analysis/onset_strength.h"
#include "analysis/song_envelope.h"

namespace stepwright {

struct Onset {
    double ms = 0;
    double strength = 0;
};

// The notes between fromMs and toMs (all of the song when toMs <= fromMs).
std::vector<Onset> PickOnsets(const OnsetStrength& strength, const SongEnvelope& envelope,
                              double fromMs, double toMs);

// Not "BeatGrid": the chart drawing has a class of that name in this
// namespace, and two types of one name break the program where both link.
struct FittedBeatGrid {
    double periodMs = 0;
    double beatMs = 0;  // beat number 0
    struct Note {
        double beat = 0;  // its beat number
        double ms = 0;
        double strength = 0;
    };
    // The notes the fit used, one per beat, in time order.
    std::vector<Note> used;
    double residualMs = 0;  // root mean square distance of those notes from their beats
};

// Starts from a period and one beat's time and keeps the beat there: the
// fit moves the grid, it never moves to the off-beats.
FittedBeatGrid FitBeatGrid(const std::vector<Onset>& onsets, double periodMs, double beatMs);

}  // namespace stepwright
