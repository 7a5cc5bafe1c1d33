#include "sound/resampler.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace stepwright {

namespace {

constexpr int kTaps = 2 * Resampler::kHalfTaps;
constexpr int kPhases = 256;
constexpr double kPi = 3.14159265358979323846;

double besselI0(double x) {
    double sum = 1.0, term = 1.0;
    for (int k = 1; k < 40; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
        if (term < sum * 1e-12) break;
    }
    return sum;
}

}  // namespace

Resampler::Resampler(int sourceRate, int targetRate) {
    const auto g = std::gcd(sourceRate, targetRate);
    src_ = static_cast<std::uint64_t>(sourceRate / g);
    dst_ = static_cast<std::uint64_t>(targetRate / g);
    stepWhole_ = src_ / dst_;
    stepFrac_ = src_ % dst_;
    if (!passthrough()) buildTable();
    reset(0);
}

void Resampler::buildTable() {
    // Cut off a little below the lower of the two Nyquist frequencies, so that
    // downsampling does not fold high partials back into the audible band.
    const double cutoff =
        0.92 * std::min(1.0, static_cast<double>(dst_) / static_cast<double>(src_));
    const double beta = 8.0;
    const double norm = besselI0(beta);
    table_.assign(static_cast<std::size_t>(kPhases + 1) * kTaps, 0.0f);
    for (int row = 0; row <= kPhases; ++row) {
        const double phase = static_cast<double>(row) / kPhases;
        double taps[kTaps];
        double sum = 0.0;
        for (int t = 0; t < kTaps; ++t) {
            const double x = (t - kHalfTaps + 1) - phase;
            const double arg = cutoff * x;
            const double sinc = std::abs(arg) < 1e-12 ? 1.0 : std::sin(kPi * arg) / (kPi * arg);
            const double u = x / kHalfTaps;
            const double window =
                std::abs(u) >= 1.0 ? 0.0 : besselI0(beta * std::sqrt(1.0 - u * u)) / norm;
            taps[t] = sinc * window;
            sum += taps[t];
        }
        // Unit gain at every phase keeps a steady level steady.
        for (int t = 0; t < kTaps; ++t)
            table_[static_cast<std::size_t>(row) * kTaps + t] = static_cast<float>(taps[t] / sum);
    }
}

void Resampler::reset(int leadFrames) {
    leadFrames = std::clamp(leadFrames, 0, kHalfTaps);
    // The run starts at frame kHalfTaps; what lies before it is either the
    // pushed history or silence.
    buffer_.assign(static_cast<std::size_t>(kHalfTaps - leadFrames) * 2, 0.0f);
    pos_ = kHalfTaps;
    frac_ = 0;
    end_ = 0;
    finished_ = false;
}

void Resampler::push(const float* frames, std::size_t count) {
    buffer_.insert(buffer_.end(), frames, frames + count * 2);
}

void Resampler::finish() {
    if (finished_) return;
    finished_ = true;
    end_ = frames();
    buffer_.insert(buffer_.end(), static_cast<std::size_t>(kHalfTaps + 1) * 2, 0.0f);
}

void Resampler::compact() {
    // Drop input that no future output frame reaches, keeping the filter's
    // history; done in chunks so the copy cost stays small.
    if (pos_ < 4096 + kHalfTaps) return;
    const std::size_t drop = pos_ - kHalfTaps;
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(drop * 2));
    pos_ -= drop;
    if (finished_) end_ -= drop;
}

std::size_t Resampler::pull(float* out, std::size_t maxFrames) {
    std::size_t produced = 0;
    const float* in = buffer_.data();
    while (produced < maxFrames) {
        if (finished_ ? pos_ >= end_ : pos_ + kHalfTaps >= frames()) break;
        if (passthrough()) {
            out[produced * 2] = in[pos_ * 2];
            out[produced * 2 + 1] = in[pos_ * 2 + 1];
            ++pos_;
        } else {
            // Interpolate linearly between the two nearest precomputed phases.
            const std::uint64_t scaled = frac_ * kPhases;
            const std::size_t row = static_cast<std::size_t>(scaled / dst_);
            const float mix = static_cast<float>(scaled % dst_) / static_cast<float>(dst_);
            const float* a = &table_[row * kTaps];
            const float* b = a + kTaps;
            const float* x = &in[(pos_ + 1 - kHalfTaps) * 2];
            float left = 0.0f, right = 0.0f;
            for (int t = 0; t < kTaps; ++t) {
                const float c = a[t] + (b[t] - a[t]) * mix;
                left += c * x[t * 2];
                right += c * x[t * 2 + 1];
            }
            out[produced * 2] = left;
            out[produced * 2 + 1] = right;
            pos_ += stepWhole_;
            frac_ += stepFrac_;
            if (frac_ >= dst_) {
                frac_ -= dst_;
                ++pos_;
            }
        }
        ++produced;
    }
    compact();
    return produced;
}

}  // namespace stepwright
