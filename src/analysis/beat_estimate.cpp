#include "analysis/beat_estimate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "analysis/beat_level.h"
#include "analysis/beat_periods.h"

namespace stepwright {
namespace {

// Kick and snare carry the beat; hats and leads often play between beats.
constexpr float kAllBands[OnsetStrength::kBands] = {1, 1, 1, 1, 1, 1, 1, 1};
constexpr float kBeatBands[OnsetStrength::kBands] = {1, 1, 1, 0.7f, 0.5f, 0.5f, 0.5f, 0.3f};
constexpr float kLowBands[OnsetStrength::kBands] = {1, 1, 1, 0, 0, 0, 0, 0};
// Half-way points at least this strong against the beats mean the beat is
// twice as fast.
constexpr double kDoubleAt = 0.6;
// A beat slower than this is read at twice the tempo when its half-way
// points' strength against the beats' and the share of its quarter points
// with a note add up to this.
constexpr double kHalfTimeBelowBpm = 102.5;
constexpr double kHalfTimeAt = 0.51;
constexpr double kTwoThirdsAt = 0.9;
// Phases are compared over stretches this long: long enough for a few bars,
// short enough that a slightly wrong period does not drift off the beat.
constexpr double kWindowFrames = 8000 / kHop;

std::vector<float> Combined(const OnsetStrength& strength, size_t first, size_t end,
                            const float* weights) {
    std::vector<float> combined(end - first);
    for (size_t frame = first; frame < end; ++frame) {
        float sum = 0;
        for (int band = 0; band < OnsetStrength::kBands; ++band)
            sum += weights[band] * strength.At(frame, band);
        combined[frame - first] = sum;
    }
    return combined;
}

// Less its mean over the 400 ms around it, never below zero: a loud passage
// is no periodicity.
std::vector<float> Peaks(const std::vector<float>& signal) {
    constexpr size_t kRadius = 40;
    std::vector<double> prefix(signal.size() + 1, 0);
    for (size_t i = 0; i < signal.size(); ++i) prefix[i + 1] = prefix[i] + signal[i];
    std::vector<float> peaks(signal.size());
    for (size_t i = 0; i < signal.size(); ++i) {
        const size_t from = i >= kRadius ? i - kRadius : 0,
                     to = std::min(signal.size(), i + kRadius + 1);
        const double mean = (prefix[to] - prefix[from]) / static_cast<double>(to - from);
        peaks[i] = static_cast<float>(std::max(0.0, signal[i] - mean));
    }
    return peaks;
}

// The strongest lag between `low` and `high`, to a fraction of a frame.
enum class Peak { ShortestStrong, Strongest };

double StrongestLag(const std::vector<float>& signal, size_t low, size_t high,
                    Peak which = Peak::ShortestStrong) {
    std::vector<double> values;
    for (size_t lag = low; lag <= high; ++lag) values.push_back(Autocorrelation(signal, lag));
    if (BeatDebug() && high - low > 20) {
        const double top = *std::max_element(values.begin(), values.end());
        for (size_t i = 1; i + 1 < values.size(); ++i)
            if (values[i] >= values[i - 1] && values[i] >= values[i + 1] && values[i] > 0.5 * top)
                std::fprintf(stderr, "lag %zu (%.1f BPM): %.2f\n", low + i,
                             60000 / (static_cast<double>(low + i) * kHop), values[i] / top);
    }
    // Clicks on every beat repeat as strongly at two and three beats: of
    // the peaks nearly as strong as the strongest, the shortest.
    const auto top = std::max_element(values.begin(), values.end());
    const double strongest = *top;
    size_t best = which == Peak::Strongest ? static_cast<size_t>(top - values.begin()) : 0;
    while (which == Peak::ShortestStrong && best < values.size() &&
           !(values[best] >= 0.9 * strongest && (best == 0 || values[best - 1] <= values[best]) &&
             (best + 1 == values.size() || values[best + 1] <= values[best])))
        ++best;
    double lag = static_cast<double>(low + best);
    if (best > 0 && best + 1 < values.size()) {
        const double left = values[best - 1], middle = values[best], right = values[best + 1];
        const double bend = left - 2 * middle + right;
        if (bend < 0) lag += 0.5 * (left - right) / bend;
    }
    return lag;
}

// The strongest period's autocorrelation above the median of all chart
// periods', against the signal's own energy above that median.
double Periodicity(const std::vector<float>& signal, double period) {
    std::vector<double> values;
    for (auto lag = static_cast<size_t>(kShortestPeriod);
         lag <= static_cast<size_t>(kLongestPeriod); ++lag)
        values.push_back(Autocorrelation(signal, lag));
    std::nth_element(values.begin(),
                     values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    const double median = values[values.size() / 2];
    const double energy = Autocorrelation(signal, 0) - median;
    if (!(energy > 0)) return 0;
    return std::clamp(
        (Autocorrelation(signal, static_cast<size_t>(std::llround(period))) - median) / energy, 0.0,
        1.0);
}

double AutocorrelationAt(const std::vector<float>& signal, double lag) {
    const auto below = static_cast<size_t>(lag);
    const double part = lag - static_cast<double>(below);
    return (1 - part) * Autocorrelation(signal, below) + part * Autocorrelation(signal, below + 1);
}

// The period brought to the slowest chart tempo its doubles and halves reach.
// A song at the slowest chart tempo itself measures a hair either side of
// it: it keeps that tempo rather than twice it.
double SlowestOfFamily(double period) {
    constexpr double kSlowestReach = 1.01;
    while (period * 2 <= kLongestPeriod * kSlowestReach) period *= 2;
    while (period > kLongestPeriod * kSlowestReach) period /= 2;
    return period;
}

// How well a beat and its eighths explain the song's periodicities: the
// mean autocorrelation at every multiple of half the beat in the range of
// chart tempos. A song whose strongest period is three eighths (a kick on
// one and on the and of two) has peaks at every eighth; counting it in
// dotted quarters leaves every other multiple in a trough.
double EighthsScore(const std::vector<float>& signal, double beat) {
    double sum = 0;
    int count = 0;
    for (double lag = beat / 2; lag <= kLongestPeriod; lag += beat / 2)
        if (lag >= kShortestPeriod) {
            sum += AutocorrelationAt(signal, lag);
            ++count;
        }
    return count > 0 ? sum / count : 0;
}

float MaxNear(const std::vector<float>& signal, double frame, int64_t radius = 1) {
    const auto centre = static_cast<int64_t>(std::llround(frame));
    float best = 0;
    for (int64_t i = centre - radius; i <= centre + radius; ++i)
        if (i >= 0 && i < static_cast<int64_t>(signal.size()))
            best = std::max(best, signal[static_cast<size_t>(i)]);
    return best;
}

// How strong the onsets are on the beats of a period and half-way between,
// each stretch of the song at its own best phase.
struct Level {
    double on = 0, between = 0;
    double beatFrame = 0;  // a beat of the stretch where beats stand out most
    // Share of the beats' quarter points (a quarter and three quarters of
    // the way to the next beat) where `notes` has a note: straight notes at
    // a quarter of the beat, the eighths of a song counted at half speed.
    double quarterFill = 0;
    // Each stretch's first beat.
    std::vector<double> stretchBeats;
    double window = 0;
};

// The quarter points with a note, within 15 ms (humanised playing), of the
// beats that have one: a stretch without notes is no evidence either way.
std::pair<int, int> QuarterNotes(const std::vector<float>& notes, double start, double window,
                                 double phase, double period) {
    std::vector<float> beats;
    for (double t = start + phase; t < start + window; t += period)
        beats.push_back(MaxNear(notes, t, 3));
    if (beats.empty()) return {0, 0};
    std::vector<float> sorted = beats;
    std::nth_element(sorted.begin(),
                     sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    const float typical = sorted[sorted.size() / 2];
    int filled = 0, points = 0;
    for (size_t j = 0; j < beats.size(); ++j) {
        if (!(beats[j] >= 0.5f * typical) || !(typical > 0)) continue;
        const double beat = start + phase + static_cast<double>(j) * period;
        for (double quarter : {0.25, 0.75}) {
            ++points;
            if (MaxNear(notes, beat + quarter * period, 3) >= 0.15f * typical) ++filled;
        }
    }
    return {filled, points};
}

Level LevelOf(const std::vector<float>& signal, double period, const std::vector<float>& notes) {
    Level level;
    const auto size = static_cast<double>(signal.size());
    const double window = std::min(size, std::max(kWindowFrames, 8 * period));
    level.window = window;
    double clearest = -1;
    int quarterFilled = 0, quarterPoints = 0;
    for (double start = 0; start + window <= size + 0.5; start += window / 2) {
        double bestOn = -1, bestPhase = 0;
        for (double phase = 0; phase < period; phase += 1) {
            double sum = 0;
            int count = 0;
            for (double t = start + phase; t < start + window; t += period, ++count)
                sum += MaxNear(signal, t);
            if (count > 0 && sum / count > bestOn) {
                bestOn = sum / count;
                bestPhase = phase;
            }
        }
        double between = 0;
        int count = 0;
        for (double t = start + bestPhase + period / 2; t < start + window; t += period, ++count)
            between += MaxNear(signal, t);
        between = count > 0 ? between / count : 0;
        level.on += bestOn;
        level.between += between;
        level.stretchBeats.push_back(start + bestPhase);
        const auto [filled, points] = QuarterNotes(notes, start, window, bestPhase, period);
        quarterFilled += filled;
        quarterPoints += points;
        if (bestOn - between > clearest) {
            clearest = bestOn - between;
            level.beatFrame = start + bestPhase;
        }
    }
    level.quarterFill = quarterPoints > 0 ? static_cast<double>(quarterFilled) / quarterPoints : 0;
    return level;
}

// The product of the onset strength of the low, middle and high bands at
// each stretch's beats moved by `shift` beats.
double Broadband(const OnsetStrength& strength, size_t first, size_t end, const Level& level,
                 double period, double shift) {
    constexpr int kGroups[OnsetStrength::kBands] = {0, 0, 0, 1, 1, 1, 2, 2};
    double sums[3] = {};
    for (size_t stretch = 0; stretch < level.stretchBeats.size(); ++stretch) {
        const double start =
            level.stretchBeats[stretch] - std::fmod(level.stretchBeats[stretch], level.window / 2);
        for (double t = level.stretchBeats[stretch] + shift * period; t < start + level.window;
             t += period) {
            const auto frame = static_cast<int64_t>(std::llround(t)) + static_cast<int64_t>(first);
            for (int band = 0; band < OnsetStrength::kBands; ++band) {
                float best = 0;
                for (int64_t i = frame - 1; i <= frame + 1; ++i)
                    if (i >= static_cast<int64_t>(first) && i < static_cast<int64_t>(end))
                        best = std::max(best, strength.At(static_cast<size_t>(i), band));
                sums[kGroups[band]] += best;
            }
        }
    }
    return sums[0] * sums[1] * sums[2];
}

// The period that repeats most, made exact over several of its multiples
// (a fifth of a frame off per beat is a frame off in five), in the range of
// chart tempos; zero when nothing repeats.
double RepeatingPeriod(const std::vector<float>& all, double* periodicity) {
    double period = StrongestLag(all, static_cast<size_t>(kShortestPeriod),
                                 static_cast<size_t>(kLongestPeriod));
    *periodicity = Periodicity(all, period);
    if (!(*periodicity > 0)) return 0;
    // The search around the multiple stays within half a period of it, clear
    // of the multiples beside it, and takes the highest peak there.
    const double reach = std::min(static_cast<double>(all.size()) / 2, 2 * kWindowFrames);
    const int multiple =
        std::max(1, std::min(static_cast<int>(period / 2) - 2, static_cast<int>(reach / period)));
    if (multiple > 1) {
        const double around = period * multiple;
        const auto low = static_cast<size_t>(std::max(1.0, around - multiple / 2.0 - 2));
        const auto high = static_cast<size_t>(around + multiple / 2.0 + 2);
        period = StrongestLag(all, low, high, Peak::Strongest) / multiple;
    }
    // Two thirds of it when that explains the song's periodicities about
    // as well (the strongest period was three eighths or three beats: a
    // shuffle, whose eighths are uneven, scores well below).
    period = SlowestOfFamily(period);
    const double twoThirds = SlowestOfFamily(period * 2 / 3);
    const double binary = EighthsScore(all, period), ternary = EighthsScore(all, twoThirds);
    if (BeatDebug())
        std::fprintf(stderr, "beat: family of %.2f BPM scores %.3f, of %.2f BPM %.3f\n",
                     60000 / (period * kHop), binary, 60000 / (twoThirds * kHop), ternary);
    return ternary > kTwoThirdsAt * binary ? twoThirds : period;
}

// Twice as fast while the half-way points are nearly as strong as the beats.
double FasterWhileHalfwayStrong(const std::vector<float>& beats, const std::vector<float>& all,
                                double period, Level* level, double* clarity, Alternatives* other) {
    *level = LevelOf(beats, period, all);
    while (period / 2 >= kShortestPeriod - 1e-9) {
        const double ratio = level->on > 0 ? level->between / level->on : 0;
        if (BeatDebug())
            std::fprintf(stderr, "beat: %.2f BPM, on %.3f between %.3f ratio %.2f\n",
                         60000 / (period * kHop), level->on, level->between, ratio);
        if (ratio < kDoubleAt) {
            *clarity = std::min(*clarity, (kDoubleAt - ratio) / kDoubleAt);
            other->Offer(period / 2, ratio / kDoubleAt);
            break;
        }
        *clarity = std::min(*clarity, (ratio - kDoubleAt) / (1 - kDoubleAt));
        other->Offer(period, 1 - (ratio - kDoubleAt) / (1 - kDoubleAt));
        period /= 2;
        *level = LevelOf(beats, period, all);
    }
    return period;
}

double BeatPeriod(const std::vector<float>& beats, const std::vector<float>& all, double period,
                  Level* level, double* clarity, Alternatives* other) {
    period = FasterWhileHalfwayStrong(beats, all, period, level, clarity, other);
    // Songs for this game mostly run 130 to 200 BPM. A slow reading with
    // notes between its beats and straight notes a quarter of a beat apart
    // is a half-time feel: those notes are the eighths of the song's tempo.
    if (60000 / (period * kHop) > kHalfTimeBelowBpm) return period;
    const double halfTime = (level->on > 0 ? level->between / level->on : 0) + level->quarterFill;
    if (BeatDebug())
        std::fprintf(stderr, "beat: %.2f BPM, quarter points filled %.2f, half-time %.2f\n",
                     60000 / (period * kHop), level->quarterFill, halfTime);
    const double margin = std::fabs(halfTime - kHalfTimeAt) / kHalfTimeAt;
    *clarity = std::min(*clarity, margin);
    if (halfTime < kHalfTimeAt) {
        other->Offer(period / 2, 1 - margin);
        return period;
    }
    // The slow reading stays a fair count of the song, the more so the
    // nearer it is to the line above which it would have been kept.
    other->Offer(period, std::max(1 - margin, 60000 / (period * kHop) / kHalfTimeBelowBpm));
    *level = LevelOf(beats, period / 2, all);
    return period / 2;
}

}  // namespace

BeatEstimate EstimateBeat(const OnsetStrength& strength, double fromMs, double toMs) {
    BeatEstimate estimate;
    const size_t first = toMs > fromMs ? strength.FrameAt(fromMs) : 0;
    const size_t end = toMs > fromMs ? strength.FrameAt(toMs) + 1 : strength.Frames();
    // A few beats of the slowest tempo at least.
    if (end <= first || static_cast<double>(end - first) < 4 * kLongestPeriod) return estimate;
    const std::vector<float> all = Peaks(Combined(strength, first, end, kAllBands));
    const std::vector<float> beats = Combined(strength, first, end, kBeatBands);
    double periodicity = 0;
    const double repeating = RepeatingPeriod(all, &periodicity);
    if (!(repeating > 0)) return estimate;
    double clarity = 1;
    Level level;
    Alternatives other;
    const double octave = BeatPeriod(beats, all, repeating, &level, &clarity, &other);
    const MeterSignals meter{Autocorrelations(all),
                             Autocorrelations(Peaks(Combined(strength, first, end, kLowBands)))};
    double period = MeterLevel(meter, octave, &other);
    if (period != octave) {
        // A level a third away may still be the slow half of the beat.
        period = FasterWhileHalfwayStrong(beats, all, period, &level, &clarity, &other);
    }
    const auto [otherPeriod, otherCloseness] = other.NearestOtherThan(period);
    // Another level less than a quarter near is no doubt; one as near as
    // the chosen is all doubt.
    clarity = std::min(clarity, 1 - std::clamp((otherCloseness - 0.25) / 0.75, 0.0, 1.0));
    // On the beat or half a beat off: a kick or a snare sounds in every band
    // at once, a bass note only low and a hat only high.
    const double onBeat = Broadband(strength, first, end, level, period, 0);
    const double offBeat = Broadband(strength, first, end, level, period, 0.5);
    if (BeatDebug())
        std::fprintf(stderr, "beat: every band on the beat %.3f, off it %.3f\n", onBeat, offBeat);
    if (offBeat > onBeat) level.beatFrame += period / 2;
    if (!(level.on > 0)) return estimate;
    estimate.found = true;
    estimate.periodMs = period * kHop;
    estimate.beatMs = (static_cast<double>(first) + level.beatFrame) * kHop;
    estimate.clarity = std::clamp(clarity, 0.0, 1.0);
    estimate.periodicity = periodicity;
    if (otherCloseness > 0) {
        estimate.otherPeriodMs = otherPeriod * kHop;
        estimate.otherCloseness = otherCloseness;
    }
    if (BeatDebug())
        std::fprintf(stderr,
                     "beat: chose %.3f BPM, a beat at %.0f ms, clarity %.2f, periodicity %.2f\n",
                     60000 / estimate.periodMs, estimate.beatMs, estimate.clarity, periodicity);
    return estimate;
}

}  // namespace stepwright
