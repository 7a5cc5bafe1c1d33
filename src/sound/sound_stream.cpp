/*
 * Gives the owner a handle on a shared stream core and routes every change through the engine.
 * Most changing calls refuse the audio thread, lock the system mutex, find the engine with
 * engineOf and let it act on the core. Queries read the core without the mutex, so they never wait
 * for a call in progress. A handle may outlive its engine; changing calls then report an error,
 * and close only marks the core.
 */
#include "sound/sound_stream.h"

#include "sound/engine.h"
#include "sound/mixer.h"
#include "sound/stream_core.h"
#include "sound/system_lock.h"

namespace stepwright {

namespace {

// The engine the stream belongs to, if it is still running and the stream is
// still open; null otherwise. Call with the system mutex held.
Engine* engineOf(const StreamCore& core) {
    Engine* engine = currentEngine();
    // A handle can survive a shutdown and a new start: a core of generation 1 is refused while the
    // engine of generation 2 runs.
    if (!engine || engine->generation() != core.generation ||
        core.phase.load() == StreamCore::Closed)
        return nullptr;
    return engine;
}

}  // namespace

std::unique_ptr<SoundStream> SoundStream::open(const std::string& path, SoundError* error) {
    SoundError result = SoundError::None;
    std::unique_ptr<SoundStream> stream;
    // Must come before the lock, or the audio thread could wait on a mutex whose holder waits for
    // its callback.
    if (Mixer::onAudioThread()) {
        result = SoundError::InvalidParameter;
    } else {
        std::lock_guard lock(systemMutex());
        Engine* engine = currentEngine();
        if (!engine) {
            result = SoundError::NotStarted;
        } else if (auto core = StreamCore::open(path, engine->deviceRate(), result)) {
            // The engine gets the core first, since the move below empties the local pointer.
            engine->adopt(core);
            stream.reset(new SoundStream(std::move(core)));
        }
    }
    // A successful open leaves the last recorded error in place.
    if (result != SoundError::None) recordError(result);
    if (error) *error = result;
    return stream;
}

SoundStream::SoundStream(std::shared_ptr<StreamCore> core) : core_(std::move(core)) {}

SoundStream::~SoundStream() { close(); }

SoundError SoundStream::seekMs(std::int64_t ms) {
    if (Mixer::onAudioThread()) return SoundError::InvalidParameter;
    std::lock_guard lock(systemMutex());
    Engine* engine = engineOf(*core_);
    return engine ? engine->seek(*core_, ms) : SoundError::InvalidParameter;
}

SoundError SoundStream::play() {
    if (Mixer::onAudioThread()) return SoundError::InvalidParameter;
    std::lock_guard lock(systemMutex());
    Engine* engine = engineOf(*core_);
    return engine ? engine->play(*core_) : SoundError::PlayFailed;
}

std::int64_t SoundStream::positionMs() const {
    // Closed is tested first because the core divides by the file's sample rate, which is 0 once
    // the file is closed.
    return core_->phase.load() == StreamCore::Closed ? 0 : core_->positionMs();
}

StreamOpenState SoundStream::openState() const {
    return core_->phase.load() == StreamCore::Closed ? StreamOpenState::Closed
                                                     : StreamOpenState::Ready;
}

bool SoundStream::isPlaying() const { return core_->phase.load() == StreamCore::Playing; }

// Set before the end callback runs, so it already reads true in there; a restart clears it.
bool SoundStream::hasEnded() const { return core_->ended(); }

SoundError SoundStream::setEndCallback(EndCallback callback) {
    if (Mixer::onAudioThread()) return SoundError::InvalidParameter;
    std::lock_guard lock(systemMutex());
    Engine* engine = engineOf(*core_);
    return engine ? engine->setEndCallback(*core_, std::move(callback))
                  : SoundError::InvalidParameter;
}

SoundError SoundStream::setRate(double rate) {
    if (Mixer::onAudioThread()) return SoundError::InvalidParameter;
    std::lock_guard lock(systemMutex());
    Engine* engine = engineOf(*core_);
    return engine ? engine->setRate(*core_, rate) : SoundError::InvalidParameter;
}

// The core stores 1.0 for anything not strictly between 0 and 1, so this never exceeds 1.
double SoundStream::rate() const { return core_->rate(); }

SoundError SoundStream::setClicks(std::vector<double> songMs) {
    if (Mixer::onAudioThread()) return SoundError::InvalidParameter;
    std::lock_guard lock(systemMutex());
    Engine* engine = engineOf(*core_);
    return engine ? engine->setClicks(*core_, std::move(songMs)) : SoundError::InvalidParameter;
}

void SoundStream::close() {
    // A close requested by the callback is still pending here, so the owner's later close goes on
    // to the engine.
    if (core_->phase.load() == StreamCore::Closed && !core_->closeRequested.load()) return;
    if (Mixer::onAudioThread()) {
        // The owner's thread may hold the system mutex while it waits for this
        // very callback; the engine finishes the close on its decoder thread.
        core_->phase.store(StreamCore::Closed);
        core_->closeRequested.store(true);
        return;
    }
    std::lock_guard lock(systemMutex());
    // engineOf would return null for a core its callback has already marked Closed, so only the
    // generation is compared.
    Engine* engine = currentEngine();
    if (engine && engine->generation() == core_->generation)
        engine->close(*core_);
    else
        core_->phase.store(StreamCore::Closed);
}

int SoundStream::sampleRate() const { return core_->sampleRate(); }

int SoundStream::channels() const { return core_->channels(); }

}  // namespace stepwright
