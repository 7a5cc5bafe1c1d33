#include "analysis/song_analysis.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "sound/audio_file.h"
#include "sound/sound_error.h"

namespace stepwright {
namespace {

// aubio's beat tracker gives only the first estimate, so it hears the song at
// about 11 kHz: a sixteenth of the work of full rate, the same tempo.
constexpr uint_t kHop = 256;
constexpr uint_t kWindow = 1024;
constexpr int kTrackerRate = 11025;
// Decoded this many frames at a time.
constexpr size_t kBlock = 4096;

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
        envelope_.rms.push_back(static_cast<float>(std::sqrt(square_ / static_cast<double>(std::max<int64_t>(count_, 1)))));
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

// Where notes begin: a millisecond whose level stands well above the 20 ms
// before it (and above the noise floor), at least 40 ms after the last one.
std::vector<double> FindOnsets(const SongEnvelope& envelope) {
    std::vector<double> onsets;
    const auto size = static_cast<int64_t>(envelope.rms.size());
    int64_t last = -1'000'000;
    constexpr int64_t kBefore = 20, kGap = 5, kMinimumGap = 40;
    constexpr float kFloor = 0.02f, kRatio = 3.0f;
    for (int64_t i = 0; i < size; ++i) {
        const float level = envelope.rms[static_cast<size_t>(i)];
        if (level < kFloor || i - last < kMinimumGap) continue;
        // At the very start there is nothing before: a note stands above
        // what follows it instead (a song that starts with steady noise
        // has no onset there).
        const int64_t from = i >= kBefore + kGap ? i - kBefore - kGap : i + kBefore;
        if (from + kBefore > size) continue;
        double before = 0;
        for (int64_t j = from; j < from + kBefore; ++j) before += envelope.rms[static_cast<size_t>(j)];
        before /= kBefore;
        if (level > kRatio * before + 0.005) {
            onsets.push_back(static_cast<double>(i));
            last = i;
        }
    }
    return onsets;
}

// The first millisecond near an onset where the peak reaches half of what
// follows: the note's start to the millisecond.
double RefineOnset(const SongEnvelope& envelope, double ms) {
    const auto size = static_cast<int64_t>(envelope.peak.size());
    const int64_t from = std::clamp<int64_t>(std::llround(ms) - 25, 0, size);
    const int64_t to = std::clamp<int64_t>(std::llround(ms) + 25, 0, size);
    if (from >= to) return ms;
    float top = 0;
    for (int64_t i = from; i < to; ++i) top = std::max(top, envelope.peak[static_cast<size_t>(i)]);
    // The level before the onset: the quietest millisecond leading up to it.
    float floor = top;
    for (int64_t i = from; i < std::min<int64_t>(std::llround(ms) + 1, to); ++i)
        floor = std::min(floor, envelope.peak[static_cast<size_t>(i)]);
    const float half = floor + (top - floor) / 2;
    for (int64_t i = from; i < to; ++i)
        if (envelope.peak[static_cast<size_t>(i)] >= half) return static_cast<double>(i);
    return ms;
}

}  // namespace

std::optional<SongAnalysis> AnalyseSong(const std::string& path, const std::atomic<bool>* cancel, std::string* error) {
    // Read as playback reads it: the same formats, the same stereo frames.
    AudioFile file;
    if (const SoundError opened = file.open(path); opened != SoundError::None || file.sampleRate() < 1000) {
        if (error)
            *error = std::string("cannot read ") + path + ": " +
                     SoundErrorText(opened == SoundError::None ? SoundError::UnknownFormat : opened);
        return std::nullopt;
    }
    const int decimation = std::max(1, file.sampleRate() / kTrackerRate);
    const auto trackerRate = static_cast<uint_t>(file.sampleRate() / decimation);
    std::unique_ptr<aubio_tempo_t, void (*)(aubio_tempo_t*)> tempo(
        new_aubio_tempo("default", kWindow, kHop, trackerRate), del_aubio_tempo);
    std::unique_ptr<fvec_t, void (*)(fvec_t*)> in(new_fvec(kHop), del_fvec);
    std::unique_ptr<fvec_t, void (*)(fvec_t*)> beat(new_fvec(1), del_fvec);
    if (!tempo || !in || !beat) {
        if (error) *error = "cannot start the analysis";
        return std::nullopt;
    }

    SongAnalysis analysis;
    EnvelopeBuilder envelope(file.sampleRate());
    std::vector<float> block(kBlock * 2);
    uint_t filled = 0;    // of the tracker's hop
    float sum = 0;        // of the frames averaged into one tracker sample
    int averaged = 0;
    while (true) {
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            if (error) *error = "cancelled";
            return std::nullopt;
        }
        const size_t got = file.readStereo(block.data(), kBlock);
        if (got == 0) break;
        for (size_t i = 0; i < got; ++i) {
            const float mono = (block[2 * i] + block[2 * i + 1]) / 2;
            envelope.Add(mono);
            sum += mono;
            if (++averaged < decimation) continue;
            in->data[filled++] = sum / static_cast<float>(decimation);
            sum = 0;
            averaged = 0;
            if (filled == kHop) {
                aubio_tempo_do(tempo.get(), in.get(), beat.get());
                filled = 0;
            }
        }
    }
    analysis.roughBpm = aubio_tempo_get_bpm(tempo.get());
    analysis.envelope = envelope.Take();
    const auto size = static_cast<int64_t>(analysis.envelope.peak.size());
    for (double found : FindOnsets(analysis.envelope)) {
        const double ms = RefineOnset(analysis.envelope, found);
        if (!analysis.onsetsMs.empty() && ms <= analysis.onsetsMs.back()) continue;
        float level = 0;
        for (int64_t i = std::llround(ms); i < std::min<int64_t>(size, std::llround(ms) + 30); ++i)
            level = std::max(level, analysis.envelope.peak[static_cast<size_t>(std::max<int64_t>(i, 0))]);
        analysis.onsetsMs.push_back(ms);
        analysis.onsetLevels.push_back(level);
    }
    return analysis;
}

namespace {

struct Grid {
    double period = 0;
    double offset = 0;  // a beat's time
    std::vector<std::pair<double, double>> used;  // beat number, onset time
};

// Anchors on the onset with the loudest notes a whole number of beats away
// nearby (the beat, not the off-beat eighths of a hat), then fits onset
// time against beat number by least squares over the onsets near a beat:
// first a few beats around the anchor, then twice as many each round (a
// rough period drifts off the beat far away, the fit of the nearer beats
// does not).
Grid FitGrid(const std::vector<double>& onsets, const std::vector<float>& levels, double period) {
    Grid grid;
    grid.period = period;
    grid.offset = onsets.front();
    double best = 0;
    for (size_t a = 0; a < std::min<size_t>(onsets.size(), 64); ++a) {
        double weight = 0;
        for (size_t i = 0; i < onsets.size(); ++i) {
            const double beats = (onsets[i] - onsets[a]) / period;
            if (std::fabs(beats) <= 8 && std::fabs(beats - std::round(beats)) < 0.1) weight += levels[i];
        }
        if (weight > best) {
            best = weight;
            grid.offset = onsets[a];
        }
    }
    for (double reach = 8;; reach *= 2) {
        for (int round = 0; round < 2; ++round) {
            std::vector<std::pair<double, double>> near;
            for (double t : onsets) {
                const double beats = (t - grid.offset) / grid.period;
                if (std::fabs(beats) <= reach && std::fabs(beats - std::round(beats)) < 0.1)
                    near.emplace_back(std::round(beats), t);
            }
            if (near.size() < 4) break;
            double sk = 0, st = 0, skk = 0, skt = 0;
            for (const auto& [k, t] : near) {
                sk += k;
                st += t;
                skk += k * k;
                skt += k * t;
            }
            const double n = static_cast<double>(near.size());
            const double denominator = n * skk - sk * sk;
            if (denominator <= 0) break;
            grid.period = (n * skt - sk * st) / denominator;
            grid.offset = (st - grid.period * sk) / n;
            grid.used = std::move(near);
        }
        if (reach * grid.period > (onsets.back() - onsets.front()) * 2) break;
    }
    return grid;
}

// How loud the notes on the grid's beats are, and those half-way between.
std::pair<double, double> OnAndBetween(const std::vector<double>& onsets, const std::vector<float>& levels,
                                       const Grid& grid) {
    double on = 0, between = 0;
    for (size_t i = 0; i < onsets.size(); ++i) {
        const double beats = (onsets[i] - grid.offset) / grid.period;
        const double off = std::fabs(beats - std::round(beats));
        if (off < 0.1) on += levels[i];
        else if (std::fabs(off - 0.5) < 0.1) between += levels[i];
    }
    return {on, between};
}

}  // namespace

TempoFit FitTempo(const SongAnalysis& analysis, double fromMs, double toMs) {
    TempoFit fit;
    std::vector<double> onsets;
    std::vector<float> levels;
    for (size_t i = 0; i < analysis.onsetsMs.size(); ++i) {
        const double ms = analysis.onsetsMs[i];
        if (toMs > fromMs && (ms < fromMs || ms > toMs)) continue;
        onsets.push_back(ms);
        levels.push_back(i < analysis.onsetLevels.size() ? analysis.onsetLevels[i] : 1.0f);
    }
    if (onsets.size() < 4 || !(analysis.roughBpm > 0)) {
        fit.why = "no steady beat found (too few notes)";
        return fit;
    }
    // Beat trackers may count eighths or half notes: start in the usual
    // range of chart tempos, then double while notes as loud as the beats
    // fall half-way between them (an off-beat hat is quieter than a beat).
    double bpm = analysis.roughBpm;
    while (bpm >= 200) bpm /= 2;
    while (bpm < 70) bpm *= 2;
    Grid grid = FitGrid(onsets, levels, 60000.0 / bpm);
    for (int doubling = 0; doubling < 2 && grid.used.size() >= 4; ++doubling) {
        const auto [on, between] = OnAndBetween(onsets, levels, grid);
        if (between < 0.5 * on || 60000.0 / grid.period * 2 > 300) break;
        Grid doubled = FitGrid(onsets, levels, grid.period / 2);
        if (doubled.used.size() < grid.used.size()) break;
        grid = std::move(doubled);
    }
    if (grid.used.size() < 4 || !(grid.period > 0)) {
        fit.why = "no steady beat found";
        return fit;
    }
    double lowest = grid.used.front().first, highest = lowest;
    for (const auto& pair : grid.used) {
        lowest = std::min(lowest, pair.first);
        highest = std::max(highest, pair.first);
    }
    const double beats = highest - lowest + 1;
    fit.confidence = std::clamp(static_cast<double>(grid.used.size()) / beats, 0.0, 1.0);
    // Notes that fall on a grid now and then by chance are no beat.
    if (fit.confidence < 0.3) {
        fit.why = "no steady beat found";
        return fit;
    }
    fit.found = true;
    fit.bpm = 60000.0 / grid.period;
    fit.firstBeatMs = grid.offset + lowest * grid.period;
    fit.halfBpm = fit.bpm / 2;
    fit.doubleBpm = fit.bpm * 2;
    return fit;
}

}  // namespace stepwright
