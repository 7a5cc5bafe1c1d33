#pragma once

#include "sound/sound_error.h"

#include <mutex>

namespace stepwright {

class Engine;

// Shared between SoundSystem and SoundStream: the mutex that serialises every
// owner-side call (never taken by the audio callback), the engine of the
// current start (null when stopped; read only under the mutex) and the record
// behind SoundSystem::lastError.
std::mutex& systemMutex();
Engine* currentEngine();
void recordError(SoundError error);

}  // namespace stepwright
