#include "analysis/tempo_segments.h"

#include <algorithm>
#include <cmath>

#include "analysis/beat_estimate.h"
#include "analysis/beat_grid_fit.h"

namespace stepwright {
namespace {

// Each stretch's tempo is first heard through windows this long, this far
// apart: long enough for a few bars, short enough to place a change within
// a few seconds, which the notes around it then place on the beat.
constexpr double kWindowMs = 10000, kStepMs = 2500;
// Windows whose tempos differ by less than this share are one stretch.
constexpr double kSameTempo = 0.02;
// A note fits a grid within this (humanised playing).
constexpr double kFitsMs = 15;

struct Window {
    double startMs = 0;
    double bpm = 0;  // 0 where no beat was heard
};

bool SameTempo(double a, double b) {
    return a > 0 && b > 0 && std::fabs(a - b) <= kSameTempo * std::max(a, b);
}

// On the grid's eighths: most notes of a song are, and two tempos' eighths
// seldom meet.
bool Fits(double ms, const TempoFit& fit) {
    const double period = 30000 / fit.bpm;
    const double off = std::fmod(std::fabs(ms - fit.firstBeatMs), period);
    return std::min(off, period - off) <= kFitsMs;
}

}  // namespace

std::vector<TempoSegment> FindTempoSegments(const SongAnalysis& analysis, double fromMs,
                                            double toMs) {
    const double songEnd = OnsetStrength::TimeOf(static_cast<double>(analysis.strength.Frames()));
    const double from = toMs > fromMs ? std::max(0.0, fromMs) : 0;
    const double to = toMs > fromMs ? std::min(toMs, songEnd) : songEnd;
    std::vector<TempoSegment> segments;
    // The tempo heard in each window, then runs of windows of one tempo.
    std::vector<Window> windows;
    for (double start = from; start + kWindowMs <= to || windows.empty(); start += kStepMs) {
        const BeatEstimate estimate =
            EstimateBeat(analysis.strength, start, std::min(to, start + kWindowMs));
        windows.push_back({start, estimate.found ? 60000 / estimate.periodMs : 0});
        if (start + kWindowMs > to) break;
    }
    std::vector<std::pair<size_t, size_t>> runs;  // first and last window
    for (size_t i = 0; i < windows.size(); ++i) {
        if (!runs.empty() &&
            (SameTempo(windows[runs.back().first].bpm, windows[i].bpm) || windows[i].bpm == 0))
            runs.back().second = i;
        else
            runs.emplace_back(i, i);
    }
    // A run too short to be a stretch of its own (a fill, a break heard as
    // another tempo) belongs to the run before it.
    std::vector<std::pair<size_t, size_t>> stretches;
    for (const auto& run : runs) {
        if (!stretches.empty() && run.second - run.first + 1 < 3)
            stretches.back().second = run.second;
        else
            stretches.push_back(run);
    }
    // Each change first placed between the last window of one tempo and
    // the first of the next, in the middle of their overlap.
    std::vector<double> bounds = {from};
    for (size_t i = 1; i < stretches.size(); ++i)
        bounds.push_back((windows[stretches[i - 1].second].startMs + kWindowMs +
                          windows[stretches[i].first].startMs) /
                         2);
    bounds.push_back(to);
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        // The fit keeps clear of the rough change, where the other tempo's notes are.
        const double start = i > 0 ? bounds[i] + kStepMs : bounds[i];
        const double end = i + 2 < bounds.size() ? bounds[i + 1] - kStepMs : bounds[i + 1];
        TempoFit fit = FitTempo(analysis, start, end > start ? end : bounds[i + 1]);
        if (!fit.found) continue;
        if (!segments.empty() && SameTempo(segments.back().fit.bpm, fit.bpm)) {
            segments.back().endMs = bounds[i + 1];
            continue;
        }
        segments.push_back({bounds[i], bounds[i + 1], fit});
    }
    // Each change moved onto the beat of the new tempo that best divides
    // the notes around it: those before on the old grid, those after on the new.
    std::vector<double> notes;
    for (const Onset& onset : PickOnsets(analysis.strength, analysis.envelope, from, to))
        notes.push_back(onset.ms);
    for (size_t i = 1; i < segments.size(); ++i) {
        TempoSegment& before = segments[i - 1];
        TempoSegment& after = segments[i];
        const double period = 60000 / after.fit.bpm;
        const double rough = after.startMs;
        double best = rough;
        int bestScore = -1'000'000;
        std::vector<double> ties;
        const double earliest = rough - kWindowMs;
        const double firstCandidate =
            after.fit.firstBeatMs - std::ceil((after.fit.firstBeatMs - earliest) / period) * period;
        for (double beat = firstCandidate; beat <= rough + kWindowMs / 2; beat += period) {
            if (beat <= before.fit.firstBeatMs) continue;
            int score = 0;  // notes on their stretch's eighths, less those off them
            for (double note : notes) {
                if (note < rough - kWindowMs || note > rough + kWindowMs) continue;
                score += (note < beat - kFitsMs ? Fits(note, before.fit) : Fits(note, after.fit))
                             ? 1
                             : -1;
            }
            if (score > bestScore) {
                bestScore = score;
                ties.clear();
            }
            if (score == bestScore) ties.push_back(beat);
        }
        // Notes that fit both grids leave a few beats equally good: the middle one.
        if (!ties.empty()) best = ties[ties.size() / 2];
        before.endMs = best;
        after.startMs = best;
        after.fit.firstBeatMs = best;
    }
    if (!segments.empty()) {
        segments.front().startMs = from;
        segments.back().endMs = to;
    }
    return segments;
}

}  // namespace stepwright
