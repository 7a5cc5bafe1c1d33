#pragma once
// A drum pattern for the tempo finder's tests: a kick on beats 1 and 3, a
// noisy snare on 2 and 4 and a hat on every eighth, from `firstMs` on; from
// `changeMs` (a beat) on at `laterBpm`. `noise` is a fresh value in -1..1
// for each sample, from the caller's own seeded generator.

#include <cmath>

namespace stepwright::test {

inline double DrumSample(double ms, double noise, double bpm, double firstMs,
                         double changeMs = 1e12, double laterBpm = 0) {
    constexpr double kPi = 3.14159265358979323846;
    if (ms < firstMs) return 0;
    const double period = 60000.0 / (ms < changeMs ? bpm : laterBpm);
    const double beatTime = ms < changeMs ? ms - firstMs : ms - changeMs;
    const auto beat = static_cast<long>(beatTime / period);
    const double sinceBeat = beatTime - static_cast<double>(beat) * period;
    const double sinceEighth = std::fmod(beatTime, period / 2);
    double value = 0.15 * noise * std::exp(-sinceEighth / 8.0);  // hat
    if (beat % 2 == 0)
        value += 0.8 * std::sin(2 * kPi * 60.0 * sinceBeat / 1000.0) * std::exp(-sinceBeat / 60.0);
    else
        value += 0.5 * noise * std::exp(-sinceBeat / 40.0);
    return value;
}

}  // namespace stepwright::test
