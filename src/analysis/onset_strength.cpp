#include "analysis/onset_strength.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>

namespace stepwright {
namespace {

// Kick, bass, snare body, low and high mids, snare crack and hats. Nothing
// above 5 kHz: a song at 22.05 kHz has nothing there after decimation, and
// the bands must mean the same for every rate.
constexpr double kBandEdgesHz[OnsetStrength::kBands + 1] = {30,   70,   130,  250, 500,
                                                            1000, 2000, 3500, 5000};
constexpr double kWindowMs = 40;
// Levels this far below the song's own count for little: quiet noise
// between notes does not make onsets.
constexpr double kCompressionFloor = 0.01;
// Rise over two frames: a 10 ms step sees an attack as one clear rise.
constexpr size_t kFluxLag = 2;
constexpr size_t kStartLookAhead = 10;
constexpr double kPi = 3.14159265358979323846;

}  // namespace

struct OnsetStrengthBuilder::Fft {
    explicit Fft(size_t size)
        : plan(new_aubio_fft(static_cast<uint_t>(size))),
          in(new_fvec(static_cast<uint_t>(size))),
          out(new_fvec(static_cast<uint_t>(size))) {}
    ~Fft() {
        if (plan) del_aubio_fft(plan);
        if (in) del_fvec(in);
        if (out) del_fvec(out);
    }
    aubio_fft_t* plan;
    fvec_t* in;
    fvec_t* out;
};

size_t OnsetStrength::FrameAt(double ms) const {
    const size_t frames = Frames();
    if (frames == 0 || !(ms > 0)) return 0;
    return std::min(frames - 1, static_cast<size_t>(std::llround(ms / kHopMs)));
}

OnsetStrengthBuilder::OnsetStrengthBuilder(int sampleRate) : rate_(std::max(sampleRate, 1000)) {
    window_ = 64;
    while (static_cast<double>(window_) < kWindowMs * rate_ / 1000) window_ *= 2;
    fft_ = std::make_unique<Fft>(window_);
    ring_.assign(window_, 0.0f);
    hann_.resize(window_);
    for (size_t i = 0; i < window_; ++i)
        hann_[i] = static_cast<float>(
            0.5 - 0.5 * std::cos(2 * kPi * static_cast<double>(i) / static_cast<double>(window_)));
    bandOfBin_.assign(window_ / 2 + 1, -1);
    for (size_t bin = 0; bin <= window_ / 2; ++bin) {
        const double hz = static_cast<double>(bin) * rate_ / static_cast<double>(window_);
        for (int band = 0; band < OnsetStrength::kBands; ++band)
            if (hz >= kBandEdgesHz[band] && hz < kBandEdgesHz[band + 1]) bandOfBin_[bin] = band;
    }
}

OnsetStrengthBuilder::~OnsetStrengthBuilder() = default;

void OnsetStrengthBuilder::Add(float sample) {
    ring_[static_cast<size_t>(samples_) % window_] = sample;
    ++samples_;
    // Frame k is centred on sample round(k * 5 ms * rate): its window is
    // complete once the half after the centre has arrived.
    const auto centre =
        std::llround(static_cast<double>(frames_) * OnsetStrength::kHopMs * rate_ / 1000);
    if (samples_ == centre + static_cast<int64_t>(window_ / 2)) AnalyseFrame();
}

void OnsetStrengthBuilder::AnalyseFrame() {
    if (!fft_->plan || !fft_->in || !fft_->out) return;
    // The ring's oldest sample sits where the next one goes.
    const size_t start = static_cast<size_t>(samples_) % window_;
    const size_t head = window_ - start;
    for (size_t i = 0; i < head; ++i) fft_->in->data[i] = ring_[start + i] * hann_[i];
    for (size_t i = head; i < window_; ++i) fft_->in->data[i] = ring_[i - head] * hann_[i];
    aubio_fft_do_complex(fft_->plan, fft_->in, fft_->out);
    // Real parts from the front, imaginary parts from the back.
    double power[OnsetStrength::kBands] = {};
    const float* spectrum = fft_->out->data;
    for (size_t bin = 1; bin < window_ / 2; ++bin) {
        const int band = bandOfBin_[bin];
        if (band < 0) continue;
        const double re = spectrum[bin], im = spectrum[window_ - bin];
        power[band] += re * re + im * im;
    }
    for (double p : power) levels_.push_back(static_cast<float>(std::sqrt(p)));
    ++frames_;
}

OnsetStrength OnsetStrengthBuilder::Take() {
    // The frames whose centre lies inside the song, the last ones padded with silence.
    const int64_t total = samples_;
    while (std::llround(static_cast<double>(frames_) * OnsetStrength::kHopMs * rate_ / 1000) <
           total)
        Add(0.0f);
    OnsetStrength result;
    std::vector<float>& values = levels_;
    const size_t frames = values.size() / OnsetStrength::kBands;
    // The song's own level: the mean over its frames of all bands together.
    double sum = 0;
    for (size_t frame = 0; frame < frames; ++frame) {
        double square = 0;
        for (int band = 0; band < OnsetStrength::kBands; ++band) {
            const double level = values[frame * OnsetStrength::kBands + static_cast<size_t>(band)];
            square += level * level;
        }
        sum += std::sqrt(square);
    }
    const double reference = frames > 0 ? sum / static_cast<double>(frames) * kCompressionFloor : 0;
    for (float& value : values)
        value = reference > 0
                    ? static_cast<float>(std::log1p(static_cast<double>(value) / reference))
                    : 0.0f;
    // Nothing comes before the song's first frames: a note there stands
    // above what follows it instead (a click at 0 ms is an onset, steady
    // noise from the start is not).
    const size_t opening = std::min(frames, kFluxLag);
    std::vector<float> after(opening * OnsetStrength::kBands);
    for (size_t frame = 0; frame < opening; ++frame)
        for (size_t band = 0; band < OnsetStrength::kBands; ++band)
            after[frame * OnsetStrength::kBands + band] =
                values[std::min(frame + kStartLookAhead, frames - 1) * OnsetStrength::kBands +
                       band];
    // Rises only, from the back so that each frame still sees the level before it.
    for (size_t frame = frames; frame-- > 0;)
        for (size_t band = 0; band < OnsetStrength::kBands; ++band) {
            float& value = values[frame * OnsetStrength::kBands + band];
            const float before = frame >= kFluxLag
                                     ? values[(frame - kFluxLag) * OnsetStrength::kBands + band]
                                     : after[frame * OnsetStrength::kBands + band];
            value = std::max(0.0f, value - before);
        }
    result.flux = std::move(values);
    levels_.clear();
    return result;
}

}  // namespace stepwright
