#pragma once

#include "sound/sound_error.h"

#include <string>

namespace stepwright {

struct SoundOptions {
    int sampleRate = 44100;
    // 23.2 ms per device buffer at 44100 Hz: within 25 ms of latency on
    // devices that take it. Measured with SDL's timer-driven drivers (dummy,
    // disk), which sleep whole milliseconds per buffer: at 1024 frames they
    // keep true pace (within 0.2 %), at 441 or 512 they drift by 4 to 10 %.
    int bufferFrames = 1024;
    // SDL audio driver to use ("dummy", "disk", "pulseaudio", ...); empty for
    // SDL's own choice, which honours the SDL_AUDIODRIVER environment variable.
    std::string driver;
    // Keep a count of the CPU time the audio callback spends (benchmarks).
    bool measureMixing = false;
};

// The process-wide sound system: one audio output device shared by every
// stream. Start it once at program start, shut it down once at the end.
// Every call is safe from any thread. Inside an end callback (audio thread)
// only isStarted, lastError, deviceRate and bufferFrames may be used here;
// start and shutdown are refused there.
class SoundSystem {
public:
    // Opens the default output device. Returns SoundError::None, or
    // AlreadyStarted, or DeviceInit when SDL or the device fails (the program
    // can carry on without sound; streams then fail to open with NotStarted).
    static SoundError start(const SoundOptions& options = {});
    // Closes every open stream (their handles report Closed) and the device.
    // Harmless when not started, or when called twice.
    static void shutdown();

    static bool isStarted();
    // The error of the most recent failing start or stream open.
    static SoundError lastError();
    // What SDL said on the most recent failed start, for logs; empty otherwise.
    static std::string lastDetail();
    // The device's sample rate and buffer size; 0 when not started.
    static int deviceRate();
    static int bufferFrames();
    // CPU time spent in the audio callback since start, when measured.
    static long long mixNanoseconds();
};

}  // namespace stepwright
