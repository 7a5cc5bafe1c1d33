/*
 * Owns the single engine and the mutex that serialises access to it. A start creates the engine
 * under that mutex and then publishes its figures in atomics; shutdown takes the engine out,
 * clears them and destroys it. Streams reach it through currentEngine, whose raw pointer is good
 * only while systemMutex is held.
 */
#include "sound/sound_system.h"

#include "sound/engine.h"
#include "sound/system_lock.h"

#include <SDL.h>

#include <atomic>

namespace stepwright {

namespace {
std::unique_ptr<Engine> gEngine;
// Goes up on failed starts too, so no two engines share a number.
std::uint64_t gGeneration = 0;
std::atomic<int> gLastError{0};
// Copies of the engine's figures that end callbacks may read without taking
// the mutex (the owner's thread can hold it while waiting for the callback).
std::atomic<bool> gStarted{false};
std::atomic<int> gRate{0};
std::atomic<int> gBufferFrames{0};
std::string gLastDetail;
}  // namespace

std::mutex& systemMutex() {
    static std::mutex mutex;
    return mutex;
}

Engine* currentEngine() { return gEngine.get(); }

void recordError(SoundError error) { gLastError.store(static_cast<int>(error)); }

SoundError SoundSystem::start(const SoundOptions& options) {
    if (Mixer::onAudioThread()) return SoundError::InvalidParameter;
    std::lock_guard lock(systemMutex());
    if (gEngine) {
        recordError(SoundError::AlreadyStarted);
        return SoundError::AlreadyStarted;
    }
    SoundError error = SoundError::None;
    gEngine = Engine::create(options, ++gGeneration, error);
    if (gEngine) {
        // The figures are stored before gStarted, so a thread that sees the start also finds them
        // filled in.
        gRate.store(gEngine->deviceRate());
        gBufferFrames.store(gEngine->bufferFrames());
        gStarted.store(true);
    }
    // A successful start clears the old text; the AlreadyStarted return above leaves it alone.
    gLastDetail = error == SoundError::None ? std::string() : std::string(SDL_GetError());
    recordError(error);
    return error;
}

void SoundSystem::shutdown() {
    // From the audio thread this would wait for itself to finish.
    if (Mixer::onAudioThread()) return;
    std::unique_ptr<Engine> engine;
    std::lock_guard lock(systemMutex());
    engine = std::move(gEngine);
    gStarted.store(false);
    gRate.store(0);
    gBufferFrames.store(0);
    // Destroyed with the mutex still held, so a start on another thread cannot create a new engine
    // before this one is gone.
    engine.reset();
}

bool SoundSystem::isStarted() { return gStarted.load(); }

SoundError SoundSystem::lastError() { return static_cast<SoundError>(gLastError.load()); }

std::string SoundSystem::lastDetail() {
    std::lock_guard lock(systemMutex());
    return gLastDetail;
}

int SoundSystem::deviceRate() { return gRate.load(); }

int SoundSystem::bufferFrames() { return gBufferFrames.load(); }

long long SoundSystem::mixNanoseconds() {
    std::lock_guard lock(systemMutex());
    return gEngine ? gEngine->callbackNanoseconds() : 0;
}

}  // namespace stepwright
