#pragma once

#include "sound/mixer.h"
#include "sound/sound_error.h"
#include "sound/sound_system.h"

#include <condition_variable>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace stepwright {

class StreamCore;

// One started sound system: the SDL audio device, the mixer its callback
// drives, and the decoder thread that keeps every stream's ring filled.
// Owner-side calls are serialised by the system's mutex; the decoder thread
// and the audio callback run beside them.
class Engine {
public:
    static std::unique_ptr<Engine> create(const SoundOptions& options, std::uint64_t generation,
                                          SoundError& error);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    int deviceRate() const { return rate_; }
    int bufferFrames() const { return bufferFrames_; }
    std::uint64_t generation() const { return generation_; }

    void adopt(const std::shared_ptr<StreamCore>& stream);
    SoundError play(StreamCore& stream);
    SoundError seek(StreamCore& stream, std::int64_t ms);
    SoundError setEndCallback(StreamCore& stream, std::function<void()> callback);
    SoundError setRate(StreamCore& stream, double rate);
    SoundError setClicks(StreamCore& stream, std::vector<double> songMs);
    // Stops the stream at once and releases its file. Safe while the audio
    // thread runs; not for the audio thread itself (SoundStream leaves that
    // case to the decoder thread).
    void close(StreamCore& stream);

    // Thread CPU time the audio callback has spent mixing, for measurement.
    std::int64_t callbackNanoseconds() const { return callbackNs_.load(std::memory_order_relaxed); }

private:
    Engine() = default;
    static void audioCallback(void* self, unsigned char* stream, int bytes);
    void decoderLoop();
    void detach(StreamCore& stream);
    // Runs `change` with the stream held out of the mix and its decoder
    // locked, then lets it play on if it was playing.
    SoundError restartWith(StreamCore& stream, const std::function<void()>& change);
    void wake();

    unsigned deviceId_ = 0;
    int rate_ = 0;
    int bufferFrames_ = 0;
    std::uint64_t generation_ = 0;
    bool measure_ = false;
    std::atomic<std::int64_t> callbackNs_{0};
    Mixer mixer_;

    std::mutex listMutex_;  // streams_, stopping_, every StreamCore::voice
    std::condition_variable wakeDecoder_;
    std::vector<std::shared_ptr<StreamCore>> streams_;
    bool stopping_ = false;
    std::thread decoder_;
};

}  // namespace stepwright
