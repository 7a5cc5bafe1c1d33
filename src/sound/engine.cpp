#include "sound/engine.h"

#include "sound/click_track.h"

#include "sound/stream_core.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

namespace stepwright {

namespace {

std::int64_t threadCpuNanoseconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

}  // namespace

std::unique_ptr<Engine> Engine::create(const SoundOptions& options, std::uint64_t generation,
                                       SoundError& error) {
    if (options.sampleRate < 8000 || options.sampleRate > 192000 || options.bufferFrames < 16 ||
        options.bufferFrames > 16384) {
        error = SoundError::InvalidParameter;
        return nullptr;
    }
    // The hint is set only for this start, so a later start without a driver
    // name goes back to SDL's own choice.
    if (!options.driver.empty())
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, options.driver.c_str(), SDL_HINT_OVERRIDE);
    // SDL would catch SIGINT and SIGTERM and only queue a quit event that
    // nobody reads; the editor ends on them itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!options.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!initialised) {
        error = SoundError::DeviceInit;
        return nullptr;
    }

    std::unique_ptr<Engine> engine(new Engine);
    engine->generation_ = generation;
    engine->measure_ = options.measureMixing;

    SDL_AudioSpec want{};
    want.freq = options.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(options.bufferFrames);
    want.callback = &Engine::audioCallback;
    want.userdata = engine.get();
    // No changes allowed: SDL converts for devices that differ, so the mixer
    // always works at the rate asked for and every stream resamples to it.
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        error = SoundError::DeviceInit;
        return nullptr;
    }
    engine->deviceId_ = device;
    engine->rate_ = have.freq;
    engine->bufferFrames_ = have.samples;
    engine->decoder_ = std::thread([e = engine.get()] { e->decoderLoop(); });
    SDL_PauseAudioDevice(device, 0);
    error = SoundError::None;
    return engine;
}

Engine::~Engine() {
    // The device first: once it is closed no callback runs, so nothing below
    // races with the mix.
    if (deviceId_ != 0) SDL_CloseAudioDevice(deviceId_);
    {
        std::lock_guard lock(listMutex_);
        stopping_ = true;
    }
    wakeDecoder_.notify_all();
    if (decoder_.joinable()) decoder_.join();
    for (auto& stream : streams_) {
        stream->phase.store(StreamCore::Closed);
        std::lock_guard lock(stream->decodeMutex);
        stream->closeFile();
        stream->voice = -1;
    }
    streams_.clear();
    if (deviceId_ != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Engine::audioCallback(void* self, unsigned char* stream, int bytes) {
    auto* engine = static_cast<Engine*>(self);
    const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
    if (!engine->measure_) {
        engine->mixer_.mix(reinterpret_cast<float*>(stream), frames);
        return;
    }
    const auto begin = threadCpuNanoseconds();
    engine->mixer_.mix(reinterpret_cast<float*>(stream), frames);
    engine->callbackNs_.fetch_add(threadCpuNanoseconds() - begin, std::memory_order_relaxed);
}

void Engine::wake() { wakeDecoder_.notify_one(); }

void Engine::adopt(const std::shared_ptr<StreamCore>& stream) {
    stream->generation = generation_;
    {
        std::lock_guard lock(listMutex_);
        streams_.push_back(stream);
    }
    wake();
}

SoundError Engine::play(StreamCore& stream) {
    const int phase = stream.phase.load();
    if (phase == StreamCore::Closed) return SoundError::InvalidParameter;
    if (phase == StreamCore::Playing) return SoundError::None;
    if (phase == StreamCore::Ended) {
        mixer_.waitForCallback();
        std::lock_guard lock(stream.decodeMutex);
        stream.restartAt(0);
    }
    {
        std::lock_guard lock(listMutex_);
        if (stream.voice < 0) stream.voice = mixer_.claim(&stream);
        if (stream.voice < 0) return SoundError::NoFreeChannel;
    }
    // A close from an end callback (of another stream) may have come in
    // meanwhile; it must win.
    int current = stream.phase.load();
    if (current == StreamCore::Closed ||
        !stream.phase.compare_exchange_strong(current, StreamCore::Playing))
        return SoundError::InvalidParameter;
    wake();
    return SoundError::None;
}

SoundError Engine::seek(StreamCore& stream, std::int64_t ms) {
    return restartWith(stream, [&] { stream.restartAt(stream.frameForMs(ms)); });
}

SoundError Engine::setRate(StreamCore& stream, double rate) {
    return restartWith(stream, [&] {
        // Carries on from the song time reached, at the new pace.
        const std::int64_t position = stream.positionMs();
        stream.setRate(rate);
        stream.restartAt(stream.frameForMs(position));
    });
}

SoundError Engine::setClicks(StreamCore& stream, std::vector<double> songMs) {
    if (stream.phase.load() == StreamCore::Closed) return SoundError::InvalidParameter;
    std::unique_ptr<ClickTrack> fresh;
    if (!songMs.empty()) fresh = std::make_unique<ClickTrack>(std::move(songMs), rate_);
    auto old = stream.exchangeClicks(std::move(fresh));
    // The callback may be reading the old clicks right now.
    mixer_.waitForCallback();
    return SoundError::None;
}

SoundError Engine::restartWith(StreamCore& stream, const std::function<void()>& change) {
    int expected = StreamCore::Playing;
    // Hold the stream out of the mix while its ring is emptied and refilled.
    const bool wasPlaying = stream.phase.compare_exchange_strong(expected, StreamCore::Idle);
    if (!wasPlaying && expected == StreamCore::Closed) return SoundError::InvalidParameter;
    // Also when it just ended: the callback that ended it may still be
    // finishing, and must be done before the stream is restarted.
    mixer_.waitForCallback();
    {
        std::lock_guard lock(stream.decodeMutex);
        change();
    }
    int current = stream.phase.load();
    if (current == StreamCore::Closed ||
        !stream.phase.compare_exchange_strong(current,
                                              wasPlaying ? StreamCore::Playing : StreamCore::Idle))
        return SoundError::InvalidParameter;
    wake();
    return SoundError::None;
}

SoundError Engine::setEndCallback(StreamCore& stream, std::function<void()> callback) {
    if (stream.phase.load() == StreamCore::Closed) return SoundError::InvalidParameter;
    std::unique_ptr<StreamCore::EndCallback> fresh;
    if (callback) fresh = std::make_unique<StreamCore::EndCallback>(std::move(callback));
    auto old = stream.exchangeEndCallback(std::move(fresh));
    // The old callback may be running right now; free it only afterwards.
    mixer_.waitForCallback();
    return SoundError::None;
}

void Engine::close(StreamCore& stream) { detach(stream); }

void Engine::detach(StreamCore& stream) {
    stream.phase.store(StreamCore::Closed);
    std::shared_ptr<StreamCore> keep;  // released after the file, off the lock
    int voice = -1;
    {
        std::lock_guard lock(listMutex_);
        voice = std::exchange(stream.voice, -1);
        auto it = std::find_if(streams_.begin(), streams_.end(),
                               [&](const auto& s) { return s.get() == &stream; });
        if (it != streams_.end()) {
            keep = std::move(*it);
            streams_.erase(it);
        }
    }
    mixer_.release(voice);
    mixer_.waitForCallback();
    std::lock_guard lock(stream.decodeMutex);
    stream.closeFile();
    stream.exchangeEndCallback(nullptr);
}

void Engine::decoderLoop() {
    std::vector<std::shared_ptr<StreamCore>> work;
    std::unique_lock lock(listMutex_);
    while (!stopping_) {
        work = streams_;
        lock.unlock();
        bool playing = false;
        for (auto& stream : work) {
            if (stream->closeRequested.load()) {
                detach(*stream);
                continue;
            }
            const int phase = stream->phase.load();
            if (phase == StreamCore::Closed || phase == StreamCore::Ended) continue;
            playing = playing || (phase == StreamCore::Playing && stream->needsDecoding());
            if (!stream->wantsFill()) continue;
            std::lock_guard streamLock(stream->decodeMutex);
            if (stream->phase.load() != StreamCore::Closed) stream->fill();
        }
        work.clear();
        lock.lock();
        if (stopping_) break;
        // The callback never signals (that would mean a lock), so while a
        // stream plays the decoder looks again well within one ring's length
        // (16384 frames, 370 ms).
        if (playing || !streams_.empty())
            wakeDecoder_.wait_for(lock, std::chrono::milliseconds(playing ? 20 : 50));
        else
            wakeDecoder_.wait(lock);
    }
}

}  // namespace stepwright
