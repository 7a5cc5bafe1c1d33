#include "sound/sound_system.h"

#include "sound/engine.h"
#include "sound/system_lock.h"

#include <SDL.h>

#include <atomic>

namespace stepwright {

namespace {
std::unique_ptr<Engine> gEngine;
std::uint64_t gGeneration = 0;
std::atomic<int> gLastError{0};
std::string gLastDetail;
}  // namespace

std::mutex& systemMutex()
{
    static std::mutex mutex;
    return mutex;
}

Engine* currentEngine()
{
    return gEngine.get();
}

void recordError(SoundError error)
{
    gLastError.store(static_cast<int>(error));
}

SoundError SoundSystem::start(const SoundOptions& options)
{
    if (Mixer::onAudioThread())
        return SoundError::InvalidParameter;
    std::lock_guard lock(systemMutex());
    if (gEngine) {
        recordError(SoundError::AlreadyStarted);
        return SoundError::AlreadyStarted;
    }
    SoundError error = SoundError::None;
    gEngine = Engine::create(options, ++gGeneration, error);
    gLastDetail = error == SoundError::None ? std::string() : std::string(SDL_GetError());
    recordError(error);
    return error;
}

void SoundSystem::shutdown()
{
    // From the audio thread this would wait for itself to finish.
    if (Mixer::onAudioThread())
        return;
    std::unique_ptr<Engine> engine;
    std::lock_guard lock(systemMutex());
    engine = std::move(gEngine);
    engine.reset();
}

bool SoundSystem::isStarted()
{
    std::lock_guard lock(systemMutex());
    return gEngine != nullptr;
}

SoundError SoundSystem::lastError()
{
    return static_cast<SoundError>(gLastError.load());
}

std::string SoundSystem::lastDetail()
{
    std::lock_guard lock(systemMutex());
    return gLastDetail;
}

int SoundSystem::deviceRate()
{
    std::lock_guard lock(systemMutex());
    return gEngine ? gEngine->deviceRate() : 0;
}

int SoundSystem::bufferFrames()
{
    std::lock_guard lock(systemMutex());
    return gEngine ? gEngine->bufferFrames() : 0;
}

long long SoundSystem::mixNanoseconds()
{
    std::lock_guard lock(systemMutex());
    return gEngine ? gEngine->callbackNanoseconds() : 0;
}

}  // namespace stepwright
