#pragma once
// What a chart author needs to know of a song to sync a chart: its level over
// time (the envelope the view draws behind the columns) and where its beats
// fall (tempo to a hundredth, first beat to the millisecond). The song is
// decoded once, in whatever thread calls this; no Qt.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/onset_strength.h"
#include "analysis/song_envelope.h"

namespace stepwright {

struct SongAnalysis {
    SongEnvelope envelope;
    // Where and how strongly notes begin, every 5 ms: the beat is found
    // from this, each range of the song from its own frames.
    OnsetStrength strength;
};

// Decodes and analyses the song. Nothing, with the reason, when the file
// cannot be read or `cancel` became true.
std::optional<SongAnalysis> AnalyseSong(const std::string& path, const std::atomic<bool>* cancel,
                                        std::string* error);

struct TempoFit {
    bool found = false;
    std::string why;         // when not found
    double bpm = 0;          // to a hundredth at best
    double firstBeatMs = 0;  // the first beat inside the range
    // 0..1: the share of the range's beats with a note on them, less when
    // the song could as well be counted twice as fast or slow, or when the
    // notes fit the beats loosely. Never 1 for a guess.
    double confidence = 0;
    double halfBpm = 0;  // the alternatives a beat tracker may have meant
    double doubleBpm = 0;
    // The other beat level the music plausibly has (twice or half as fast,
    // or 3/2, 2/3, 4/3, 3/4, 3 or 1/3 of the tempo), and how close it came
    // to being chosen, 0..1; otherBpm is 0 when no other level came near.
    double otherBpm = 0;
    double otherCloseness = 0;
};

// Fits a steady beat to the onsets between fromMs and toMs (all of the song
// when toMs <= fromMs).
TempoFit FitTempo(const SongAnalysis& analysis, double fromMs = 0, double toMs = 0);

}  // namespace stepwright
