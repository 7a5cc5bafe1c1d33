#pragma once

#include "sound/audio_file.h"
#include "sound/click_track.h"
#include "sound/resampler.h"
#include "sound/time_stretch.h"
#include "sound/ring_buffer.h"
#include "sound/sound_error.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace stepwright {

// Everything one open stream needs, shared by three threads:
// - the owner's thread (open, seek, play, close; serialised by the system),
// - the decoder thread (fill, under decodeMutex),
// - the audio callback (mixInto; atomics and the ring only, no lock).
class StreamCore {
public:
    enum Phase : int { Idle, Playing, Ended, Closed };
    using EndCallback = std::function<void()>;

    // Opens the file and decodes its first part, so that a file that cannot
    // be decoded fails here, not during playback.
    static std::shared_ptr<StreamCore> open(const std::string& path, int deviceRate,
                                            SoundError& error);
    ~StreamCore();

    // Owner side, with the stream held out of the mix and decodeMutex taken:
    // the next frame played is `frame` of the file (clamped to the file).
    void restartAt(std::int64_t frame);
    std::int64_t frameForMs(std::int64_t ms) const;
    std::int64_t positionMs() const;
    // Owner side, as restartAt: song seconds per second of output from the
    // next restart on (1 plays as recorded, below 1 slower at the same pitch).
    void setRate(double rate);
    double rate() const { return rate_; }
    // Owner side: swaps the click track the callback reads; the caller frees
    // the old one after the mixer's grace period.
    std::unique_ptr<ClickTrack> exchangeClicks(std::unique_ptr<ClickTrack> clicks);

    // Decoder side, under decodeMutex: decodes until the ring is full or the
    // file is exhausted. Returns the frames added.
    std::size_t fill();
    bool needsDecoding() const { return !decodeDone_.load(std::memory_order_acquire); }
    // Worth a decoder pass: decoding in larger batches costs less per frame.
    bool wantsFill() const;
    void closeFile() { file_.close(); }

    // Audio callback: adds this stream's next frames onto the mix.
    void mixInto(float* out, std::size_t frames);

    // Replaces the end callback. The old one may still be running on the audio
    // thread; the caller frees it after the mixer's grace period.
    std::unique_ptr<EndCallback> exchangeEndCallback(std::unique_ptr<EndCallback> callback);

    int sampleRate() const { return file_.sampleRate(); }
    int channels() const { return file_.channels(); }
    bool ended() const { return ended_.load(std::memory_order_acquire); }

    std::atomic<int> phase{Idle};
    // The owner asked to close from the audio thread; the decoder thread
    // finishes the job, since the audio thread must not wait or free.
    std::atomic<bool> closeRequested{false};
    std::mutex decodeMutex;
    // Which system start the stream belongs to, and its voice in the mix;
    // both kept by the engine.
    std::uint64_t generation = 0;
    int voice = -1;

private:
    explicit StreamCore(int deviceRate);

    AudioFile file_;
    std::unique_ptr<Resampler> resampler_;
    RingBuffer ring_;
    int deviceRate_;
    std::vector<float> inScratch_;
    std::vector<float> outScratch_;
    std::atomic<bool> decodeDone_{false};
    std::atomic<bool> ended_{false};
    std::atomic<std::int64_t> startFrame_{0};
    // Frames the device took from this stream since the last restart.
    std::atomic<std::int64_t> consumed_{0};
    std::atomic<EndCallback*> onEnd_{nullptr};
    std::atomic<const ClickTrack*> clicks_{nullptr};
    // Changed only with the stream out of the mix, like a restart.
    double rate_ = 1.0;
    std::unique_ptr<TimeStretch> stretch_;
    std::vector<float> stretchScratch_;
};

}  // namespace stepwright
