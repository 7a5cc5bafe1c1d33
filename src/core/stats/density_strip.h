#pragma once
// The density resolved to a strip of pixels over the song's time, and the
// mapping between the strip's x and times and rows (for drawing the cursor,
// the playing position and the visible part, and for click-to-scroll).

#include <cstdint>
#include <vector>

#include "core/stats/density_profile.h"

namespace stepwright {

// Pixel x stands for [start + x * span / width, start + (x + 1) * span / width).
class StripScale {
public:
    StripScale(int64_t startMs, int64_t endMs, int width);
    int Width() const { return width_; }
    // Fractional x of a time; outside [0, width) for times outside the span.
    double XOfTime(int64_t ms) const;
    // The pixel holding a time, kept inside the strip.
    int PixelOfTime(int64_t ms) const;
    // The time at fractional x, kept inside the span.
    int64_t TimeAtX(double x) const;

private:
    int64_t startMs_;
    int64_t spanMs_;  // at least 1
    int width_;       // at least 1
};

// The scale of the profile's whole span (first row heard to the end).
StripScale StripOfProfile(const DensityProfile& profile, int width);

// Per pixel, the highest arrows per second of the measures overlapping it.
// Every measure reaches at least one pixel, so a peak is never lost however
// narrow the strip; a measure heard in no time reaches the pixel of its start.
std::vector<double> ResampleDensity(const std::vector<DensityBin>& bins, const StripScale& scale);

// The pixel of a row's time, and the row heard at a strip x (click-to-scroll).
int PixelOfRow(const DensityProfile& profile, const StripScale& scale, int32_t row);
int32_t RowAtStripX(const DensityProfile& profile, const StripScale& scale, double x);

}  // namespace stepwright
