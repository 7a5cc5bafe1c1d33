/*
 * Adds a short synthesised tone to a stereo buffer wherever a song time falls. The constructor
 * renders the tone once and sorts the times; each mix call then finds the clicks overlapping its
 * frame range and adds their samples. No position is kept between calls, so a click cut by a
 * buffer's end resumes from the frame numbers alone.
 */
#include "sound/click_track.h"

#include <algorithm>
#include <cmath>

namespace stepwright {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kToneHz = 1760.0;
constexpr double kLengthSeconds = 0.012;
constexpr double kDecaySeconds = 0.0025;
constexpr float kHeight = 0.45f;
}  // namespace

std::vector<float> ClickTrack::MakeSound(int deviceRate) {
    const auto frames = static_cast<std::size_t>(std::lround(kLengthSeconds * deviceRate));
    std::vector<float> sound(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / deviceRate;
        // Cosine rather than sine, so sample 0 is kHeight itself instead of zero.
        sound[i] = static_cast<float>(kHeight * std::exp(-t / kDecaySeconds) *
                                      std::cos(2 * kPi * kToneHz * t));
    }
    return sound;
}

ClickTrack::ClickTrack(std::vector<double> songMs, int deviceRate)
    : sound_(MakeSound(deviceRate)), deviceRate_(deviceRate) {
    seconds_.reserve(songMs.size());
    // A NaN would break the ordering that the sort and the later binary search depend on.
    for (double ms : songMs)
        if (std::isfinite(ms)) seconds_.push_back(ms / 1000.0);
    std::sort(seconds_.begin(), seconds_.end());
}

std::int64_t ClickTrack::onsetFrame(double songSeconds, double startSeconds, double rate) const {
    // At 48000 Hz and rate 0.5, a click one song second after the start lands on frame 96000.
    return std::llround((songSeconds - startSeconds) * deviceRate_ / rate);
}

void ClickTrack::mixInto(float* out, std::int64_t first, std::size_t count, double startSeconds,
                         double rate) const {
    // Written as a negation so that a NaN rate is turned away too.
    if (seconds_.empty() || count == 0 || !(rate > 0)) return;
    const auto length = static_cast<std::int64_t>(sound_.size());
    const std::int64_t end = first + static_cast<std::int64_t>(count);
    // The earliest click still sounding at `first`, by song time (one frame
    // of margin for the rounding of onsets).
    const double earliest =
        startSeconds + static_cast<double>(first - length - 1) * rate / deviceRate_;
    for (auto it = std::lower_bound(seconds_.begin(), seconds_.end(), earliest);
         it != seconds_.end(); ++it) {
        const std::int64_t onset = onsetFrame(*it, startSeconds, rate);
        if (onset >= end) break;
        // With onset 1000 and first 1024, the tone resumes at its sample 24.
        const std::int64_t from = std::max(onset, first);
        const std::int64_t to = std::min(onset + length, end);
        for (std::int64_t frame = from; frame < to; ++frame) {
            const float value = sound_[static_cast<std::size_t>(frame - onset)];
            out[(frame - first) * 2] += value;
            out[(frame - first) * 2 + 1] += value;
        }
    }
}

}  // namespace stepwright
