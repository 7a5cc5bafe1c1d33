#pragma once
// Plays stereo audio slower without lowering it: Rubber Band in its
// real-time mode, run on the decoder thread. Its start delay is trimmed, so
// output frame n of a run lies at input frame n * rate, as the positions and
// clicks of a slowed stream assume.

#include <cstddef>
#include <memory>
#include <vector>

namespace RubberBand {
class RubberBandStretcher;
}

namespace stepwright {

class TimeStretch {
public:
    static constexpr std::size_t kMaxPush = 1024;

    // `rate`: song seconds per second of output, 0 < rate < 1.
    TimeStretch(int sampleRate, double rate);
    ~TimeStretch();

    // Starts a new run.
    void reset();
    // Up to kMaxPush interleaved stereo frames; `last` once the input is over.
    void push(const float* frames, std::size_t count, bool last);
    // Up to `maxFrames` interleaved stereo frames that are ready.
    std::size_t pull(float* out, std::size_t maxFrames);
    // Everything pushed has come out.
    bool drained() const;
    bool finished() const { return finished_; }

private:
    std::unique_ptr<RubberBand::RubberBandStretcher> stretcher_;
    std::vector<float> left_;
    std::vector<float> right_;
    double rate_;
    std::size_t toDiscard_ = 0;
    std::size_t pushed_ = 0;        // frames of the run's input
    std::size_t pulled_ = 0;        // frames of its output handed out
    std::size_t outputLength_ = 0;  // once finished: the input's length at the rate
    bool finished_ = false;
};

}  // namespace stepwright
