#include "sound/stream_core.h"

#include <algorithm>
#include <cmath>

namespace stepwright {

namespace {
// About a third of a second of decoded audio: enough to ride out a busy
// machine, small enough that a seek refills quickly.
constexpr std::size_t kRingFrames = 16384;
constexpr std::size_t kChunkFrames = 1024;
// Decoded at open, on the caller's thread: proves the file decodes and lets
// playback start without waiting for the decoder thread.
constexpr std::size_t kPrefillFrames = 4096;
// The decoder tops a ring up once this much of it is free (about 93 ms).
constexpr std::size_t kRefillFrames = 4096;
}  // namespace

StreamCore::StreamCore(int deviceRate)
    : ring_(kRingFrames),
      deviceRate_(deviceRate),
      inScratch_(kChunkFrames * 2),
      outScratch_(kChunkFrames * 2) {}

StreamCore::~StreamCore() {
    delete onEnd_.load();
    delete clicks_.load();
}

void StreamCore::setRate(double rate) {
    rate_ = (rate > 0 && rate < 1) ? rate : 1.0;
    if (rate_ == 1.0) {
        stretch_.reset();
        return;
    }
    stretch_ = std::make_unique<TimeStretch>(deviceRate_, rate_);
    stretchScratch_.assign(TimeStretch::kMaxPush * 2, 0.0f);
}

std::unique_ptr<ClickTrack> StreamCore::exchangeClicks(std::unique_ptr<ClickTrack> clicks) {
    return std::unique_ptr<ClickTrack>(const_cast<ClickTrack*>(clicks_.exchange(clicks.release())));
}

std::shared_ptr<StreamCore> StreamCore::open(const std::string& path, int deviceRate,
                                             SoundError& error) {
    std::shared_ptr<StreamCore> core(new StreamCore(deviceRate));
    error = core->file_.open(path);
    if (error != SoundError::None) return nullptr;
    core->resampler_ = std::make_unique<Resampler>(core->file_.sampleRate(), deviceRate);
    core->restartAt(0);
    if (core->file_.declaredFrames() > 0 && core->ring_.readableFrames() == 0) {
        // The header promises audio but nothing decodes: a cut or damaged file.
        error = SoundError::FileLoad;
        return nullptr;
    }
    return core;
}

std::int64_t StreamCore::frameForMs(std::int64_t ms) const {
    // Beyond any song (31 years), and far from overflowing below.
    ms = std::clamp<std::int64_t>(ms, 0, 1'000'000'000'000);
    return (ms * file_.sampleRate() + 500) / 1000;
}

void StreamCore::restartAt(std::int64_t frame) {
    frame = std::max<std::int64_t>(0, frame);
    if (file_.declaredFrames() > 0) frame = std::min(frame, file_.declaredFrames());
    // The filter wants the frames just before the start as its history.
    const int lead = resampler_->passthrough()
                         ? 0
                         : static_cast<int>(std::min<std::int64_t>(frame, Resampler::kHalfTaps));
    file_.seek(frame - lead);
    resampler_->reset(lead);
    if (stretch_) stretch_->reset();
    ring_.reset();
    decodeDone_.store(false, std::memory_order_release);
    ended_.store(false, std::memory_order_release);
    startFrame_.store(frame, std::memory_order_relaxed);
    consumed_.store(0, std::memory_order_release);
    std::size_t filled = 0;
    while (filled < kPrefillFrames && needsDecoding()) {
        const auto added = fill();
        if (added == 0) break;
        filled += added;
    }
}

bool StreamCore::wantsFill() const {
    return needsDecoding() && ring_.writableFrames() >= kRefillFrames;
}

std::int64_t StreamCore::positionMs() const {
    const double seconds =
        static_cast<double>(startFrame_.load(std::memory_order_relaxed)) / file_.sampleRate() +
        static_cast<double>(consumed_.load(std::memory_order_acquire)) * rate_ / deviceRate_;
    return std::llround(seconds * 1000.0);
}

std::size_t StreamCore::fill() {
    std::size_t written = 0;
    if (!file_.isOpen() || !needsDecoding()) return 0;
    for (;;) {
        const std::size_t room = std::min(ring_.writableFrames(), kChunkFrames);
        if (room == 0) break;
        if (stretch_) {
            // Slowed: file, resampler, stretcher, ring.
            const std::size_t ready = stretch_->pull(outScratch_.data(), room);
            if (ready > 0) {
                written += ring_.write(outScratch_.data(), ready);
                continue;
            }
            if (stretch_->drained()) {
                decodeDone_.store(true, std::memory_order_release);
                break;
            }
            if (stretch_->finished())
                break;  // its last frames are not out yet; the next pass takes them
            const std::size_t resampled =
                resampler_->pull(stretchScratch_.data(), TimeStretch::kMaxPush);
            if (resampled > 0) {
                stretch_->push(stretchScratch_.data(), resampled, false);
                continue;
            }
            if (resampler_->drained()) {
                stretch_->push(stretchScratch_.data(), 0, true);
                continue;
            }
            const std::size_t got = file_.readStereo(inScratch_.data(), kChunkFrames);
            if (got == 0)
                resampler_->finish();
            else
                resampler_->push(inScratch_.data(), got);
            continue;
        }
        const std::size_t made = resampler_->pull(outScratch_.data(), room);
        if (made > 0) {
            written += ring_.write(outScratch_.data(), made);
            continue;
        }
        if (resampler_->drained()) {
            // Published after the last frames, so the callback that finds the
            // ring empty with this flag set knows the stream is over.
            decodeDone_.store(true, std::memory_order_release);
            break;
        }
        const std::size_t got = file_.readStereo(inScratch_.data(), kChunkFrames);
        if (got == 0)
            resampler_->finish();
        else
            resampler_->push(inScratch_.data(), got);
    }
    return written;
}

void StreamCore::mixInto(float* out, std::size_t frames) {
    if (phase.load() != Playing) return;
    const std::size_t got = ring_.readAdd(out, frames);
    const std::int64_t before = consumed_.load(std::memory_order_relaxed);
    if (const ClickTrack* clicks = clicks_.load(std::memory_order_acquire))
        clicks->mixInto(
            out, before, got,
            static_cast<double>(startFrame_.load(std::memory_order_relaxed)) / file_.sampleRate(),
            rate_);
    if (got > 0)
        consumed_.store(before + static_cast<std::int64_t>(got), std::memory_order_release);
    // A short read before the decoder is done is an underrun: play silence,
    // keep the position where the audio really is.
    if (got == frames || !decodeDone_.load(std::memory_order_acquire) ||
        ring_.readableFrames() != 0)
        return;
    int expected = Playing;
    if (!phase.compare_exchange_strong(expected, Ended)) return;
    ended_.store(true, std::memory_order_release);
    if (EndCallback* callback = onEnd_.load()) (*callback)();
}

std::unique_ptr<StreamCore::EndCallback> StreamCore::exchangeEndCallback(
    std::unique_ptr<EndCallback> callback) {
    return std::unique_ptr<EndCallback>(onEnd_.exchange(callback.release()));
}

}  // namespace stepwright
