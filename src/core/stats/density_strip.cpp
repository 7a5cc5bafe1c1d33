/*
 * Maps between times, rows and pixels of a strip, and spreads the measures' arrow rates over its
 * pixels. StripScale does the arithmetic between time and x, and the row functions go through the
 * profile's heard times.
 */
#include "core/stats/density_strip.h"

#include <algorithm>
#include <cmath>

namespace stepwright {

StripScale::StripScale(int64_t startMs, int64_t endMs, int width)
    : startMs_(startMs),
      spanMs_(std::max<int64_t>(endMs - startMs, 1)),
      width_(std::max(width, 1)) {}

double StripScale::XOfTime(int64_t ms) const {
    return static_cast<double>(ms - startMs_) * width_ / static_cast<double>(spanMs_);
}

int StripScale::PixelOfTime(int64_t ms) const {
    // In whole numbers: x * span <= (ms - start) * width < (x + 1) * span.
    const int64_t offset = std::clamp<int64_t>(ms - startMs_, 0, spanMs_);
    // With a span of 1000 ms and a width of 300, offset 10 gives pixel 3. Offset 1000 gives 300,
    // which the clamp below brings back to 299.
    const int64_t pixel = offset * width_ / spanMs_;
    return static_cast<int>(std::clamp<int64_t>(pixel, 0, width_ - 1));
}

int64_t StripScale::TimeAtX(double x) const {
    x = std::clamp(x, 0.0, static_cast<double>(width_));
    return startMs_ + static_cast<int64_t>(std::floor(x * static_cast<double>(spanMs_) / width_));
}

StripScale StripOfProfile(const DensityProfile& profile, int width) {
    return StripScale(profile.StartMs(), profile.EndMs(), width);
}

std::vector<double> ResampleDensity(const std::vector<DensityBin>& bins, const StripScale& scale) {
    std::vector<double> pixels(static_cast<size_t>(scale.Width()), 0.0);
    for (const DensityBin& bin : bins) {
        // With 100 ms a pixel, a bin from 200 to 400 ms fills pixels 2 and 3; its end belongs to
        // the next bin. PixelOfTime clamps, so both indexes stay inside the vector.
        const int first = scale.PixelOfTime(bin.startMs);
        // The pixel holding the bin's last millisecond.
        const int last = std::max(first, scale.PixelOfTime(std::max(bin.endMs - 1, bin.startMs)));
        for (int x = first; x <= last; ++x) {
            double& value = pixels[static_cast<size_t>(x)];
            value = std::max(value, bin.arrowsPerSecond);
        }
    }
    return pixels;
}

int PixelOfRow(const DensityProfile& profile, const StripScale& scale, int32_t row) {
    return scale.PixelOfTime(profile.HeardMs(row));
}

int32_t RowAtStripX(const DensityProfile& profile, const StripScale& scale, double x) {
    return profile.RowAtTime(scale.TimeAtX(x));
}

}  // namespace stepwright
