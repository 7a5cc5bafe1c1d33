#pragma once
// Clicks mixed into a stream's output at song times, so that a click lands on
// the exact sample where the song reaches its time, whatever the device's
// buffer size or the UI's timers. Built on the owner's thread, then only read
// by the audio callback (no lock, no allocation there).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stepwright {

class ClickTrack {
public:
    // `songMs`: the times in the song, in any order.
    ClickTrack(std::vector<double> songMs, int deviceRate);

    // Adds the clicks sounding during output frames [first, first + count) of
    // a run that began at song time `startSeconds` and plays `rate` song
    // seconds per second of output. `out` holds those frames, interleaved
    // stereo.
    void mixInto(float* out, std::int64_t first, std::size_t count, double startSeconds,
                 double rate) const;

    // The output frame of the run at which the click for `songSeconds` starts.
    std::int64_t onsetFrame(double songSeconds, double startSeconds, double rate) const;

    // The click: a short decaying tone, its first sample at full height so
    // that its onset is the sample where it is placed.
    static std::vector<float> MakeSound(int deviceRate);

private:
    std::vector<double> seconds_;
    std::vector<float> sound_;
    int deviceRate_;
};

}  // namespace stepwright
