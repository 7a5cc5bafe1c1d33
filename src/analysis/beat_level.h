#pragma once
// The beat level among those a fifth or a third away from the one the
// octave rules chose (3/2, 2/3, 4/3, 3/4, 3 and 1/3 of its period): the one
// whose beats and bars repeat clearly better, and one that divides the
// song's bar into whole beats. Also what the finder weighed against its
// choice, to name the other plausible level and how near it came.

#include <cstddef>
#include <utility>
#include <vector>

namespace stepwright {

// The beat levels the finder weighed against the one it chose, each with
// how near it came: 1 when it was a coin toss. A level may be offered
// before the choice settles on it; the nearest of the others counts.
class Alternatives {
public:
    void Offer(double period, double closeness);
    void Clear() { offers_.clear(); }
    // The nearest offer more than 3 % away from the chosen period: (period,
    // closeness), or zeros.
    std::pair<double, double> NearestOtherThan(double chosen) const;

private:
    std::vector<std::pair<double, double>> offers_;  // period, closeness
};

// A signal's autocorrelation against its energy, each lag worked out once:
// the levels weighed share many lags.
class Autocorrelations {
public:
    explicit Autocorrelations(std::vector<float> signal);
    size_t Size() const { return signal_.size(); }
    double At(size_t lag) const;
    // The highest within 2 % of a lag: a first period is rarely exact, and
    // its multiples drift further.
    double PeakNear(double lag) const;

private:
    std::vector<float> signal_;
    double energy_;
    mutable std::vector<double> values_;  // -1 until worked out
};

// The song's onsets in all bands and in the low ones alone. The kick and
// the bass count twice: a loud chord or hat figure across the beat (two
// against three, dotted eighths) is no beat.
struct MeterSignals {
    Autocorrelations all, low;
    // How well a period's own beats repeat.
    double Repeat(double period) const;
    // How well its beats and bars repeat.
    double Score(double period) const;
};

// The beat period chosen among `period` and its relatives; what was weighed
// goes to `other`.
double MeterLevel(const MeterSignals& meter, double period, Alternatives* other);

}  // namespace stepwright
