#pragma once
// How strongly new sound begins at each moment of a song, in bands from the
// kick drum up to the hats: what the tempo and the beat are found from.
// Frames fall every 5 ms of song time whatever the file's sample rate, and
// the level is taken relative to the song's own, so that a resampled or
// quieter copy of a song gives the same frames.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace stepwright {

struct OnsetStrength {
    static constexpr double kHopMs = 5.0;
    static constexpr int kBands = 8;
    // Rise of the log-compressed level of each band: flux[frame * kBands + band].
    std::vector<float> flux;

    size_t Frames() const { return flux.size() / kBands; }
    float At(size_t frame, int band) const {
        return flux[frame * kBands + static_cast<size_t>(band)];
    }
    // The frame nearest to a time (ms), clamped to the song.
    size_t FrameAt(double ms) const;
    static double TimeOf(double frame) { return frame * kHopMs; }
};

// Takes the mono song sample by sample at `sampleRate`.
class OnsetStrengthBuilder {
public:
    explicit OnsetStrengthBuilder(int sampleRate);
    ~OnsetStrengthBuilder();
    OnsetStrengthBuilder(const OnsetStrengthBuilder&) = delete;
    OnsetStrengthBuilder& operator=(const OnsetStrengthBuilder&) = delete;

    void Add(float sample);
    OnsetStrength Take();

private:
    void AnalyseFrame();
    struct Fft;
    std::unique_ptr<Fft> fft_;
    int rate_;
    size_t window_;
    std::vector<float> ring_;  // the last `window_` samples
    int64_t samples_ = 0;      // added so far
    int64_t frames_ = 0;       // analysed so far
    std::vector<float> hann_;
    std::vector<int> bandOfBin_;  // -1 outside every band
    std::vector<float> levels_;   // band amplitudes per frame, before compression
};

}  // namespace stepwright
