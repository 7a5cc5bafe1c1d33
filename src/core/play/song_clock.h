#pragma once
// The song time of every frame and key event, between the sound layer's
// position reports. The position moves in steps of the audio buffer, which
// would make notes stutter; the clock runs on a steady clock at the
// playback rate and leans a little towards each report, snapping only on
// a seek or stall. Times in ms: steady time from any monotonic clock (the
// one key events are stamped with), song time as the sound layer gives it.

namespace stepwright {

class SongClock {
public:
    // Playback starts (or seeks, or changes rate) at song time `songMs`.
    void Start(double steadyMs, double songMs, double rate = 1.0);
    // The sound layer's position read at `steadyMs`.
    void Report(double steadyMs, double reportedSongMs);
    double SongTimeAt(double steadyMs) const;

    // A report this far from the clock moves it at once.
    static constexpr double kSnapMs = 150;
    // The share of a report's difference taken on at each report.
    static constexpr double kPull = 0.1;

private:
    double anchorSteadyMs_ = 0;
    double anchorSongMs_ = 0;
    double rate_ = 1.0;
};

}  // namespace stepwright
