#include "analysis/beat_grid_fit.h"

#include <algorithm>
#include <cmath>

namespace stepwright {
namespace {

constexpr double kHop = OnsetStrength::kHopMs;
// A note belongs to a beat within a tenth of a beat: humanised playing
// stays inside, a swung off-beat or a sixteenth does not.
constexpr double kOnBeat = 0.1;

std::vector<float> AllBands(const OnsetStrength& strength, size_t first, size_t end) {
    std::vector<float> combined(end - first);
    for (size_t frame = first; frame < end; ++frame) {
        float sum = 0;
        for (int band = 0; band < OnsetStrength::kBands; ++band) sum += strength.At(frame, band);
        combined[frame - first] = sum;
    }
    return combined;
}

// Where the envelope first reaches half-way from the level before a note to
// its peak. The onset strength rises as soon as the note enters the
// analysis window, up to 20 ms before it sounds, so the search runs ahead.
double TimeOnEnvelope(const SongEnvelope& envelope, double ms) {
    const auto size = static_cast<int64_t>(envelope.peak.size());
    const int64_t from = std::clamp<int64_t>(std::llround(ms) - 10, 0, size);
    const int64_t to = std::clamp<int64_t>(std::llround(ms) + 35, 0, size);
    if (from >= to) return ms;
    int64_t top = from;
    for (int64_t i = from; i < to; ++i)
        if (envelope.peak[static_cast<size_t>(i)] > envelope.peak[static_cast<size_t>(top)])
            top = i;
    float floor = envelope.peak[static_cast<size_t>(top)];
    for (int64_t i = from; i <= top; ++i)
        floor = std::min(floor, envelope.peak[static_cast<size_t>(i)]);
    // Before the song there is silence.
    if (std::llround(ms) - 10 < 0) floor = 0;
    const float peak = envelope.peak[static_cast<size_t>(top)];
    // A note hidden under louder sound (a hat under pads) moves the
    // envelope too little to time it: keep the onset strength's time.
    if (!(peak > floor * 1.25f)) return ms + 10;
    const float half = floor + (peak - floor) / 2;
    for (int64_t i = from; i <= top; ++i)
        if (envelope.peak[static_cast<size_t>(i)] >= half) return static_cast<double>(i);
    return ms;
}

struct Line {
    double period = 0, offset = 0;
    bool ok = false;
};

Line WeightedFit(const std::vector<std::pair<double, double>>& points,
                 const std::vector<double>& weights) {
    double sw = 0, sk = 0, st = 0, skk = 0, skt = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const double w = weights[i], k = points[i].first, t = points[i].second;
        sw += w;
        sk += w * k;
        st += w * t;
        skk += w * k * k;
        skt += w * k * t;
    }
    Line line;
    const double denominator = sw * skk - sk * sk;
    if (!(denominator > 0) || !(sw > 0)) return line;
    line.period = (sw * skt - sk * st) / denominator;
    line.offset = (st - line.period * sk) / sw;
    line.ok = line.period > 0;
    return line;
}

}  // namespace

std::vector<Onset> PickOnsets(const OnsetStrength& strength, const SongEnvelope& envelope,
                              double fromMs, double toMs) {
    std::vector<Onset> onsets;
    const size_t first = toMs > fromMs ? strength.FrameAt(fromMs) : 0;
    const size_t end = toMs > fromMs ? strength.FrameAt(toMs) + 1 : strength.Frames();
    if (end <= first) return onsets;
    const std::vector<float> signal = AllBands(strength, first, end);
    // A peak higher than everything within 40 ms around it, and not lost
    // among the song's strongest: a tenth of what the loudest notes reach.
    constexpr size_t kAround = 8;
    std::vector<std::pair<size_t, float>> peaks;
    for (size_t i = 0; i < signal.size(); ++i) {
        const size_t from = i >= kAround ? i - kAround : 0,
                     to = std::min(signal.size(), i + kAround + 1);
        bool highest = signal[i] > 0;
        for (size_t j = from; j < to && highest; ++j)
            highest = j < i ? signal[j] < signal[i] : (j == i || signal[j] <= signal[i]);
        if (highest) peaks.emplace_back(i, signal[i]);
    }
    if (peaks.empty()) return onsets;
    std::vector<float> heights;
    for (const auto& peak : peaks) heights.push_back(peak.second);
    const size_t loud = heights.size() * 9 / 10;
    std::nth_element(heights.begin(), heights.begin() + static_cast<std::ptrdiff_t>(loud),
                     heights.end());
    const float threshold = heights[loud] / 10;
    for (const auto& [frame, height] : peaks) {
        if (height < threshold) continue;
        const double ms =
            TimeOnEnvelope(envelope, OnsetStrength::TimeOf(static_cast<double>(first + frame)));
        if (!onsets.empty() && ms <= onsets.back().ms) continue;
        onsets.push_back({ms, height});
    }
    return onsets;
}

FittedBeatGrid FitBeatGrid(const std::vector<Onset>& onsets, double periodMs, double beatMs) {
    FittedBeatGrid grid;
    grid.periodMs = periodMs;
    grid.beatMs = beatMs;
    if (onsets.empty() || !(periodMs > 0)) return grid;
    const double span = onsets.back().ms - onsets.front().ms;
    // One fit of the notes within `reach` beats of the anchor, each no
    // further than `tolerance` (ms) from where the grid has it.
    auto fit = [&](double reach, double tolerance) {
        // The strongest note on each beat: a flam or a noise peak beside a
        // kick does not count twice.
        std::vector<FittedBeatGrid::Note> near;
        for (const Onset& onset : onsets) {
            const double beats = (onset.ms - grid.beatMs) / grid.periodMs;
            const double beat = std::round(beats);
            if (std::fabs(beats) > reach || std::fabs(beats - beat) >= kOnBeat) continue;
            if (std::fabs(onset.ms - (grid.beatMs + beat * grid.periodMs)) > tolerance) continue;
            if (!near.empty() && near.back().beat == beat) {
                if (onset.strength <= near.back().strength) continue;
                near.pop_back();
            }
            near.push_back({beat, onset.ms, onset.strength});
        }
        if (near.size() < 4) return false;
        std::vector<std::pair<double, double>> points;
        std::vector<double> weights;
        for (const FittedBeatGrid::Note& note : near) {
            points.emplace_back(note.beat, note.ms);
            weights.push_back(std::sqrt(note.strength));
        }
        const Line line = WeightedFit(points, weights);
        if (!line.ok) return false;
        grid.periodMs = line.period;
        grid.beatMs = line.offset;
        double squares = 0, total = 0;
        for (size_t i = 0; i < near.size(); ++i) {
            const double off = near[i].ms - (grid.beatMs + near[i].beat * grid.periodMs);
            squares += weights[i] * off * off;
            total += weights[i];
        }
        grid.residualMs = std::sqrt(squares / total);
        grid.used = std::move(near);
        return true;
    };
    // First the beats near the anchor, then twice as far each round: a
    // rough period drifts off the beat far away, a fitted one does not.
    double reach = 8;
    for (;; reach *= 2) {
        for (int round = 0; round < 2; ++round)
            if (!fit(reach, periodMs)) break;
        if (reach * grid.periodMs > span * 2) break;
    }
    // Then without the notes far off the line (a fill, a noise peak), which
    // least squares would let pull it.
    if (!grid.used.empty()) fit(reach, std::max(3 * grid.residualMs, 2.0));
    return grid;
}

}  // namespace stepwright
