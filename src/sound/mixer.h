#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace stepwright {

class StreamCore;

// The audio callback's side of the engine: a fixed table of voices that it
// sums, then limits. It takes no lock and allocates nothing. Owners remove a
// voice by clearing its slot and then waiting out the callback that may still
// be using it (waitForCallback), which is what makes closing a playing stream
// safe and keeps end callbacks from running after a close.
class Mixer {
public:
    static constexpr int kVoices = 32;

    // Audio thread: fills `out` with `frames` interleaved stereo frames.
    void mix(float* out, std::size_t frames);

    // Owner side. claim returns the voice index, or -1 when all are taken.
    int claim(StreamCore* stream);
    void release(int voice);
    // Returns once no callback that could have seen a released voice or an old
    // stream state is still running. Returns at once on the audio thread.
    void waitForCallback() const;

    static bool onAudioThread();

private:
    std::array<std::atomic<StreamCore*>, kVoices> voices_{};
    // Odd while a callback runs; every callback adds two.
    std::atomic<std::uint64_t> epoch_{0};
};

// Soft limiter: identity up to the knee, then bends smoothly towards full
// scale, so summed streams never clip hard or wrap.
float limitSample(float x);

}  // namespace stepwright
