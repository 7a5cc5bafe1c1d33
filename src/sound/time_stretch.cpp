#include "sound/time_stretch.h"

#include <rubberband/RubberBandStretcher.h>

#include <algorithm>
#include <cmath>

namespace stepwright {

using RubberBand::RubberBandStretcher;

TimeStretch::TimeStretch(int sampleRate, double rate)
    : stretcher_(std::make_unique<RubberBandStretcher>(
          static_cast<std::size_t>(sampleRate), 2,
          // The finer engine with its short window: the least CPU of the
          // choices measured (about half the faster engine's), with edges
          // within 4 ms of song time of where they belong.
          RubberBandStretcher::OptionProcessRealTime | RubberBandStretcher::OptionEngineFiner |
              RubberBandStretcher::OptionWindowShort | RubberBandStretcher::OptionThreadingNever,
          1.0 / rate, 1.0)),
      left_(kMaxPush),
      right_(kMaxPush),
      rate_(rate) {
    stretcher_->setMaxProcessSize(kMaxPush);
    reset();
}

TimeStretch::~TimeStretch() = default;

void TimeStretch::reset() {
    stretcher_->reset();
    finished_ = false;
    pushed_ = pulled_ = outputLength_ = 0;
    // Rubber Band asks for silence before the first frame and returns that
    // much delay before the first frame comes out: both are taken away, so
    // the run starts on its first frame.
    std::fill(left_.begin(), left_.end(), 0.0f);
    std::fill(right_.begin(), right_.end(), 0.0f);
    const float* planes[2] = {left_.data(), right_.data()};
    for (std::size_t pad = stretcher_->getPreferredStartPad(); pad > 0;) {
        const std::size_t count = std::min(pad, kMaxPush);
        stretcher_->process(planes, count, false);
        pad -= count;
    }
    toDiscard_ = stretcher_->getStartDelay();
}

void TimeStretch::push(const float* frames, std::size_t count, bool last) {
    if (finished_) return;
    count = std::min(count, kMaxPush);
    for (std::size_t i = 0; i < count; ++i) {
        left_[i] = frames[i * 2];
        right_[i] = frames[i * 2 + 1];
    }
    const float* planes[2] = {left_.data(), right_.data()};
    stretcher_->process(planes, count, false);
    pushed_ += count;
    if (!last) return;
    // The last frames are still inside the stretcher's window: silence after
    // them brings them out, and the output is cut at the input's length.
    std::fill(left_.begin(), left_.end(), 0.0f);
    std::fill(right_.begin(), right_.end(), 0.0f);
    for (std::size_t tail =
             2 * (stretcher_->getPreferredStartPad() + stretcher_->getStartDelay()) + kMaxPush;
         tail > 0;) {
        const std::size_t chunk = std::min(tail, kMaxPush);
        tail -= chunk;
        stretcher_->process(planes, chunk, tail == 0);
    }
    outputLength_ = static_cast<std::size_t>(std::llround(static_cast<double>(pushed_) / rate_));
    finished_ = true;
}

std::size_t TimeStretch::pull(float* out, std::size_t maxFrames) {
    float* planes[2] = {left_.data(), right_.data()};
    while (toDiscard_ > 0) {
        const int available = stretcher_->available();
        if (available <= 0) return 0;
        const std::size_t dropped = stretcher_->retrieve(
            planes, std::min({static_cast<std::size_t>(available), toDiscard_, kMaxPush}));
        if (dropped == 0) return 0;
        toDiscard_ -= dropped;
    }
    const int available = stretcher_->available();
    if (available <= 0) return 0;
    std::size_t wanted = std::min({static_cast<std::size_t>(available), maxFrames, kMaxPush});
    if (finished_) wanted = std::min(wanted, outputLength_ - std::min(outputLength_, pulled_));
    if (wanted == 0) return 0;
    const std::size_t got = stretcher_->retrieve(planes, wanted);
    for (std::size_t i = 0; i < got; ++i) {
        out[i * 2] = left_[i];
        out[i * 2 + 1] = right_[i];
    }
    pulled_ += got;
    return got;
}

bool TimeStretch::drained() const {
    return finished_ && (pulled_ >= outputLength_ || stretcher_->available() < 0);
}

}  // namespace stepwright
