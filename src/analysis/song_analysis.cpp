#include "analysis/song_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "analysis/beat_estimate.h"
#include "analysis/beat_grid_fit.h"
#include "analysis/block_reader.h"
#include "sound/audio_file.h"
#include "sound/sound_error.h"

namespace stepwright {
namespace {

// The onset strength hears the song at about 11 kHz, a quarter of the work
// of full rate: beats live below 5 kHz.
constexpr int kStrengthRate = 11025;
// Below this the strongest period is no more than noise's chance peaks
// (white noise measures under 0.1, the quietest groove here 0.3).
constexpr double kLeastPeriodicity = 0.15;
// Below it, the notes on the beats must cover this share of them and lie
// this close (a share of 5 % of a beat, root mean square).
constexpr double kWeakPulseCoverage = 0.7, kWeakPulseLooseness = 0.4;
// The first beat has a note at least this strong against the beats' median.
constexpr double kFirstBeatShare = 0.3;
// The song's first note counts from this share.
constexpr double kFirstNoteShare = 0.1;
constexpr double kSongStartMs = 50;
constexpr double kShortestStretchMs = 4000;
// Another beat level is named from this closeness on: further off, it is
// no real doubt.
constexpr double kLeastCloseness = 0.5;

// The simple ratio between two beat levels nearest to `ratio`.
double LevelRatio(double ratio) {
    constexpr double kRatios[] = {2, 0.5, 1.5, 2.0 / 3, 4.0 / 3, 0.75, 3, 1.0 / 3};
    double best = kRatios[0];
    for (double r : kRatios)
        if (std::fabs(std::log(ratio / r)) < std::fabs(std::log(ratio / best))) best = r;
    return best;
}

// Brings the decimated song to the onset strength's own rate by linear
// interpolation, so that its windows and bands see the same samples whatever
// the file's rate (48 kHz decimates to 12 kHz, 44.1 and 22.05 to 11.025).
class RateChanger {
public:
    RateChanger(double from, double to) : step_(from / to), same_(from == to) {}
    template <typename Out>
    void Add(float sample, Out&& out) {
        if (same_) {
            out(sample);
            return;
        }
        // Output samples fall at multiples of step_ input samples; emit those
        // between the previous input sample and this one.
        while (next_ <= static_cast<double>(count_)) {
            const double part = next_ - static_cast<double>(count_ - 1);
            out(count_ == 0 ? sample : static_cast<float>(previous_ + part * (sample - previous_)));
            next_ += step_;
        }
        previous_ = sample;
        ++count_;
    }

private:
    double step_;
    bool same_;
    double next_ = 0;
    int64_t count_ = 0;
    float previous_ = 0;
};

// Accumulates the mono sum into one peak and one RMS per millisecond.
class EnvelopeBuilder {
public:
    explicit EnvelopeBuilder(int rate) : rate_(rate) {}
    void Add(float sample) {
        const float magnitude = std::fabs(sample);
        peak_ = std::max(peak_, magnitude);
        square_ += static_cast<double>(sample) * sample;
        ++count_;
        ++frames_;
        // Millisecond m ends at frame floor((m + 1) * rate / 1000).
        if (frames_ * 1000 >= (static_cast<int64_t>(envelope_.peak.size()) + 1) * rate_) Flush();
    }
    SongEnvelope Take() {
        if (count_ > 0) Flush();
        return std::move(envelope_);
    }

private:
    void Flush() {
        envelope_.peak.push_back(peak_);
        envelope_.rms.push_back(static_cast<float>(
            std::sqrt(square_ / static_cast<double>(std::max<int64_t>(count_, 1)))));
        peak_ = 0;
        square_ = 0;
        count_ = 0;
    }
    int rate_;
    SongEnvelope envelope_;
    float peak_ = 0;
    double square_ = 0;
    int64_t count_ = 0;
    int64_t frames_ = 0;
};

// The beat grid fitted from a first period and beat, and whether it is a
// beat at all: enough notes, on enough of the beats, and for a period that
// stands out little (`weak`) notes that keep to it beat after beat,
// tightly (a soft pulse under a string tremolo), where the chance peaks of
// noise land anywhere near the beats.
struct CheckedGrid {
    FittedBeatGrid grid;
    double coverage = 0, looseness = 0;
    bool ok = false;
    std::string why;
};

CheckedGrid CheckGrid(const std::vector<Onset>& onsets, double periodMs, double beatMs, bool weak) {
    CheckedGrid checked;
    checked.grid = FitBeatGrid(onsets, periodMs, beatMs);
    const FittedBeatGrid& grid = checked.grid;
    if (grid.used.size() < 4 || !(grid.periodMs > 0)) {
        checked.why = "no steady beat found (too few notes)";
        return checked;
    }
    const double lowest = grid.used.front().beat, highest = grid.used.back().beat;
    checked.coverage =
        std::clamp(static_cast<double>(grid.used.size()) / (highest - lowest + 1), 0.0, 1.0);
    checked.looseness = std::clamp(grid.residualMs / (grid.periodMs * 0.05), 0.0, 1.0);
    // Notes that fall on a grid now and then by chance are no beat.
    if (checked.coverage < 0.3 || (weak && (checked.coverage < kWeakPulseCoverage ||
                                            checked.looseness > kWeakPulseLooseness))) {
        checked.why = "no steady beat found";
        return checked;
    }
    checked.ok = true;
    return checked;
}

}  // namespace

std::optional<SongAnalysis> AnalyseSong(const std::string& path, const std::atomic<bool>* cancel,
                                        std::string* error) {
    // Read as playback reads it: the same formats, the same stereo frames.
    AudioFile file;
    if (const SoundError opened = file.open(path);
        opened != SoundError::None || file.sampleRate() < 1000) {
        if (error)
            *error =
                std::string("cannot read ") + path + ": " +
                SoundErrorText(opened == SoundError::None ? SoundError::UnknownFormat : opened);
        return std::nullopt;
    }
    const int decimation = std::max(1, file.sampleRate() / kStrengthRate);
    SongAnalysis analysis;
    EnvelopeBuilder envelope(file.sampleRate());
    OnsetStrengthBuilder strength(kStrengthRate);
    RateChanger toStrengthRate(static_cast<double>(file.sampleRate()) / decimation, kStrengthRate);
    BlockReader reader(file);
    float sum = 0;  // of the frames averaged into one sample of the onset strength
    int averaged = 0;
    while (true) {
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            if (error) *error = "cancelled";
            return std::nullopt;
        }
        const std::vector<float> block = reader.Next();
        const size_t got = block.size() / 2;
        if (got == 0) break;
        for (size_t i = 0; i < got; ++i) {
            const float mono = (block[2 * i] + block[2 * i + 1]) / 2;
            envelope.Add(mono);
            sum += mono;
            if (++averaged < decimation) continue;
            toStrengthRate.Add(sum / static_cast<float>(decimation),
                               [&](float sample) { strength.Add(sample); });
            sum = 0;
            averaged = 0;
        }
    }
    analysis.envelope = envelope.Take();
    analysis.strength = strength.Take();
    return analysis;
}

TempoFit FitTempo(const SongAnalysis& analysis, double fromMs, double toMs) {
    TempoFit fit;
    // Four beats of the slowest chart tempo at least.
    const double length =
        toMs > fromMs ? toMs - fromMs
                      : OnsetStrength::TimeOf(static_cast<double>(analysis.strength.Frames()));
    if (length < kShortestStretchMs) {
        fit.why = "no steady beat found (the stretch is shorter than 4 seconds)";
        return fit;
    }
    const BeatEstimate estimate = EstimateBeat(analysis.strength, fromMs, toMs);
    if (!estimate.found) {
        fit.why = "no steady beat found";
        return fit;
    }
    const std::vector<Onset> onsets =
        PickOnsets(analysis.strength, analysis.envelope, fromMs, toMs);
    const bool weak = estimate.periodicity < kLeastPeriodicity;
    CheckedGrid checked = CheckGrid(onsets, estimate.periodMs, estimate.beatMs, weak);
    double clarity = estimate.clarity;
    bool fellBack = false;
    if (!checked.ok && estimate.otherPeriodMs > 0) {
        // The level chosen finds no steady notes; the other one may (a soft
        // pulse read at twice its tempo). Then the choice was no choice.
        // Its fit, loose as it is, may still have made the period exact; a
        // slower level's beat falls on one of its beats, which one is open.
        const bool fitted = checked.grid.used.size() >= 4 && checked.grid.periodMs > 0;
        const double period = fitted ? checked.grid.periodMs : estimate.periodMs;
        const double beat = fitted ? checked.grid.beatMs : estimate.beatMs;
        const double otherPeriod = estimate.otherPeriodMs * period / estimate.periodMs;
        const int phases = std::max(1, static_cast<int>(std::lround(otherPeriod / period)));
        CheckedGrid other;
        for (int phase = 0; phase < phases; ++phase) {
            CheckedGrid tried = CheckGrid(onsets, otherPeriod, beat + phase * period, weak);
            if (tried.ok && (!other.ok || tried.grid.residualMs < other.grid.residualMs))
                other = std::move(tried);
        }
        if (other.ok) {
            checked = std::move(other);
            clarity = 0;
            fellBack = true;
        }
    }
    if (!checked.ok) {
        fit.why = checked.why;
        return fit;
    }
    const FittedBeatGrid& grid = checked.grid;
    const double lowest = grid.used.front().beat, highest = grid.used.back().beat;
    const double coverage = checked.coverage, looseness = checked.looseness;
    fit.confidence = coverage * (0.5 + 0.5 * clarity) * (1 - 0.3 * looseness);
    if (weak) fit.confidence *= 0.5 + 0.5 * estimate.periodicity / kLeastPeriodicity;
    fit.found = true;
    fit.bpm = 60000.0 / grid.periodMs;
    // The first beat a real note falls on, not a chance peak of noise or
    // the song's first sound.
    std::vector<double> strengths;
    for (const FittedBeatGrid::Note& note : grid.used) strengths.push_back(note.strength);
    std::nth_element(strengths.begin(),
                     strengths.begin() + static_cast<std::ptrdiff_t>(strengths.size() / 2),
                     strengths.end());
    const double typical = strengths[strengths.size() / 2];
    double first = lowest;
    for (const FittedBeatGrid::Note& note : grid.used)
        if (note.strength >= kFirstBeatShare * typical) {
            first = note.beat;
            break;
        }
    // A quiet intro (pads before the drums) is on the beat too: the song's
    // first clear note, when it falls on a beat, starts the count. Not a
    // sound from the song's very start, which has nothing to rise from
    // (noise from the first sample on looks like a note there).
    for (const Onset& onset : onsets) {
        if (onset.strength < kFirstNoteShare * typical || onset.ms < kSongStartMs) continue;
        const double beats = (onset.ms - grid.beatMs) / grid.periodMs;
        if (std::round(beats) < first && std::fabs(beats - std::round(beats)) < 0.1)
            first = std::round(beats);
        break;
    }
    fit.firstBeatMs = grid.beatMs + first * grid.periodMs;
    // Of the tempo as shown, to a hundredth: 150.00 doubles to 300.00, not
    // to 300.01 because the fit said 150.005.
    const double shown = std::round(fit.bpm * 100) / 100;
    fit.halfBpm = shown / 2;
    fit.doubleBpm = shown * 2;
    if (!fellBack && estimate.otherPeriodMs > 0 && estimate.otherCloseness >= kLeastCloseness) {
        fit.otherBpm =
            std::round(shown * LevelRatio(estimate.periodMs / estimate.otherPeriodMs) * 100) / 100;
        fit.otherCloseness = estimate.otherCloseness;
    }
    if (std::getenv("STEPWRIGHT_BEAT_DEBUG"))
        std::fprintf(stderr, "fit: %zu notes on %.0f beats, residual %.2f ms, coverage %.2f\n",
                     grid.used.size(), highest - lowest + 1, grid.residualMs, coverage);
    return fit;
}

}  // namespace stepwright
