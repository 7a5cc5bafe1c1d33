#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace stepwright {

// Single-producer, single-consumer queue of interleaved stereo frames between
// the decoder thread (writer) and the audio callback (reader). Wait-free on
// both sides; the storage is allocated once, on the thread that opens the
// stream, never by the audio callback.
class RingBuffer {
public:
    static constexpr int kChannels = 2;

    explicit RingBuffer(std::size_t capacityFrames) {
        std::size_t size = 1;
        while (size < capacityFrames) size <<= 1;
        capacity_ = size;
        mask_ = size - 1;
        data_ = std::make_unique<float[]>(size * kChannels);
    }

    std::size_t capacity() const { return capacity_; }

    std::size_t readableFrames() const {
        return static_cast<std::size_t>(write_.load(std::memory_order_acquire) -
                                        read_.load(std::memory_order_relaxed));
    }

    std::size_t writableFrames() const {
        return capacity_ - static_cast<std::size_t>(write_.load(std::memory_order_relaxed) -
                                                    read_.load(std::memory_order_acquire));
    }

    // Producer side: copies up to `frames` frames, returns how many fitted.
    std::size_t write(const float* src, std::size_t frames) {
        const std::uint64_t w = write_.load(std::memory_order_relaxed);
        const std::uint64_t r = read_.load(std::memory_order_acquire);
        const std::size_t room = capacity_ - static_cast<std::size_t>(w - r);
        if (frames > room) frames = room;
        for (std::size_t i = 0; i < frames; ++i) {
            float* dst = &data_[((w + i) & mask_) * kChannels];
            dst[0] = src[i * kChannels];
            dst[1] = src[i * kChannels + 1];
        }
        write_.store(w + frames, std::memory_order_release);
        return frames;
    }

    // Consumer side: adds up to `frames` frames onto `dst` (the mix), returns
    // how many were available.
    std::size_t readAdd(float* dst, std::size_t frames) {
        const std::uint64_t r = read_.load(std::memory_order_relaxed);
        const std::uint64_t w = write_.load(std::memory_order_acquire);
        const std::size_t avail = static_cast<std::size_t>(w - r);
        if (frames > avail) frames = avail;
        for (std::size_t i = 0; i < frames; ++i) {
            const float* src = &data_[((r + i) & mask_) * kChannels];
            dst[i * kChannels] += src[0];
            dst[i * kChannels + 1] += src[1];
        }
        read_.store(r + frames, std::memory_order_release);
        return frames;
    }

    // Empties the queue. Only while neither side is using it (the stream is
    // held off the mix and its decoder lock is taken).
    void reset() {
        read_.store(0, std::memory_order_relaxed);
        write_.store(0, std::memory_order_release);
    }

private:
    std::unique_ptr<float[]> data_;
    std::size_t capacity_ = 0;
    std::size_t mask_ = 0;
    // Counters run freely; only their difference is taken, so they never wrap
    // in practice (64 bits of frames).
    alignas(64) std::atomic<std::uint64_t> write_{0};
    alignas(64) std::atomic<std::uint64_t> read_{0};
};

}  // namespace stepwright
