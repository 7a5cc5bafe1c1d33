#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stepwright {

// Converts interleaved stereo frames from a file's sample rate to the device's
// with a windowed-sinc filter. The step between output frames is kept as an
// exact fraction, so output frame n always lies at input time n * src / dst
// (no drift over a long song), and output frame 0 is input frame 0 of the run.
// Equal rates pass samples through untouched.
class Resampler {
public:
    static constexpr int kHalfTaps = 16;

    Resampler(int sourceRate, int targetRate);

    bool passthrough() const { return src_ == dst_; }

    // Starts a new run. The first `leadFrames` frames pushed afterwards
    // (at most kHalfTaps) are the history before the run's first frame, so that
    // a run starting in the middle of a file is filtered with its real past.
    void reset(int leadFrames);
    void push(const float* frames, std::size_t count);
    // No more input: the filter's tail is fed with silence.
    void finish();
    // Produces up to `maxFrames` frames; fewer when more input is needed.
    std::size_t pull(float* out, std::size_t maxFrames);
    bool drained() const { return finished_ && pos_ >= end_; }
    // Input frames still wanted before pull can make progress again.
    bool needsInput() const { return !finished_ && pos_ + kHalfTaps >= frames(); }

private:
    std::size_t frames() const { return buffer_.size() / 2; }
    void compact();
    void buildTable();

    std::uint64_t src_ = 1;
    std::uint64_t dst_ = 1;
    std::uint64_t stepWhole_ = 1;
    std::uint64_t stepFrac_ = 0;
    std::vector<float> table_;   // (kPhases + 1) rows of 2 * kHalfTaps taps
    std::vector<float> buffer_;  // interleaved stereo input
    std::size_t pos_ = 0;        // input frame under the current output frame
    std::uint64_t frac_ = 0;     // fractional part of that position, over dst_
    std::size_t end_ = 0;        // first frame past the input, once finished
    bool finished_ = false;
};

}  // namespace stepwright
