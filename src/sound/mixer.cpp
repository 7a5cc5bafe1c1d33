#include "sound/mixer.h"

#include "sound/stream_core.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace stepwright {

namespace {
thread_local bool tInCallback = false;
constexpr float kKnee = 0.9f;
}  // namespace

float limitSample(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= kKnee) return x;
    if (std::isnan(x)) return 0.0f;
    // over / (1 + over) has slope 1 at the knee and tends to 1: no corner, and
    // the output stays below full scale however loud the sum.
    const float over = (magnitude - kKnee) / (1.0f - kKnee);
    const float bent = kKnee + (1.0f - kKnee) * (std::isinf(over) ? 1.0f : over / (1.0f + over));
    return std::copysign(bent, x);
}

void Mixer::mix(float* out, std::size_t frames) {
    tInCallback = true;
    epoch_.fetch_add(1);
    std::fill(out, out + frames * 2, 0.0f);
    for (auto& voice : voices_) {
        if (StreamCore* stream = voice.load()) stream->mixInto(out, frames);
    }
    for (std::size_t i = 0; i < frames * 2; ++i) out[i] = limitSample(out[i]);
    epoch_.fetch_add(1);
    tInCallback = false;
}

int Mixer::claim(StreamCore* stream) {
    for (int i = 0; i < kVoices; ++i) {
        StreamCore* expected = nullptr;
        if (voices_[i].compare_exchange_strong(expected, stream)) return i;
    }
    return -1;
}

void Mixer::release(int voice) {
    if (voice >= 0 && voice < kVoices) voices_[voice].store(nullptr);
}

void Mixer::waitForCallback() const {
    if (tInCallback) return;
    // Sequentially consistent with the callback's entry: a callback that
    // starts after this load sees every change made before it.
    const std::uint64_t seen = epoch_.load();
    if ((seen & 1) == 0) return;
    while (epoch_.load() == seen) std::this_thread::yield();
}

bool Mixer::onAudioThread() { return tInCallback; }

}  // namespace stepwright
