#include "analysis/beat_level.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "analysis/beat_periods.h"

namespace stepwright {
namespace {

// A level a fifth or a third away replaces the chosen one when its beats
// and bars repeat this much better.
constexpr double kMeterSwitch = 1.15;
constexpr double kTripleMeter = 0.9;
constexpr double kRelatives[] = {1.5, 2.0 / 3, 4.0 / 3, 0.75, 3.0, 1.0 / 3};
// Bars (or a few of them) are looked for between these lengths (ms). A
// beat more than kNotWhole off a whole number of them is in doubt; one
// within kWhole divides them.
constexpr double kShortestBar = 1200, kLongestBar = 4200;
constexpr double kNotWhole = 0.2, kWhole = 0.08;

// How well a beat period and bars of two (one, two and four beats) or
// three (one, three and six) repeat, as a geometric mean: a level whose own
// beats do not repeat scores nothing however well its bars do. Bars of
// three count a little less; most songs run in two or four. Only lags
// within half the signal are heard.
double MeterScore(const Autocorrelations& signal, double period) {
    const double reach = static_cast<double>(signal.Size()) / 2;
    auto score = [&](std::initializer_list<int> multiples) {
        double product = 1;
        int count = 0;
        for (int k : multiples)
            if (k == 1 || period * k <= reach) {
                product *= signal.PeakNear(period * k);
                ++count;
            }
        return std::pow(product, 1.0 / count);
    };
    return std::max(score({1, 2, 4}), kTripleMeter * score({1, 3, 6}));
}

// The lag between 1.2 and 4.2 s that repeats most: a bar or a few, which
// a beat divides into a whole number of beats. Zero when the signal is too
// short to tell.
double BarLag(const Autocorrelations& signal) {
    const double low = kShortestBar / kHop,
                 high = std::min(kLongestBar / kHop, static_cast<double>(signal.Size()) / 2);
    double best = 0, bestValue = 0;
    for (auto lag = static_cast<size_t>(low); static_cast<double>(lag) <= high; ++lag)
        if (const double value = signal.At(lag); value > bestValue) {
            bestValue = value;
            best = static_cast<double>(lag);
        }
    return best;
}

// How far a number of beats is from a whole number.
double OffWhole(double beats) { return std::fabs(beats - std::round(beats)); }

// A beat that does not divide the bar (dotted eighths over a bar of four
// count five and a third of them) gives way to the relative a fifth or a
// third away that does, the best repeating of those.
double WholeBeatsInBar(const MeterSignals& meter, double period, Alternatives* other) {
    const double bar = BarLag(meter.all);
    if (!(bar > 0) || OffWhole(bar / period) < kNotWhole) return period;
    double best = period, bestScore = 0;
    for (double ratio : kRelatives) {
        const double candidate = period * ratio;
        if (candidate < kShortestPeriod - 1e-9 || candidate > kLongestPeriod + 1e-9) continue;
        const double beats = bar / candidate;
        if (OffWhole(beats) > kWhole || beats < 1.5 || beats > 12.5) continue;
        if (const double score = meter.Score(candidate); score > bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    if (BeatDebug())
        std::fprintf(stderr, "bar: %.0f ms is %.2f beats; %.2f BPM divides it\n", bar * kHop,
                     bar / period, 60000 / (best * kHop));
    if (best == period) return period;
    // Chosen by the bar, not by how well it repeats: a real doubt.
    other->Clear();
    other->Offer(period, bestScore > 0 ? meter.Score(period) / bestScore : 1);
    return best;
}

}  // namespace

void Alternatives::Offer(double period, double closeness) {
    offers_.emplace_back(period, std::clamp(closeness, 0.0, 1.0));
}

std::pair<double, double> Alternatives::NearestOtherThan(double chosen) const {
    std::pair<double, double> best{0, 0};
    for (const auto& offer : offers_)
        if (std::fabs(offer.first / chosen - 1) > 0.03 && offer.second > best.second) best = offer;
    return best;
}

Autocorrelations::Autocorrelations(std::vector<float> signal)
    : signal_(std::move(signal)), energy_(Autocorrelation(signal_, 0)) {}

double Autocorrelations::At(size_t lag) const {
    if (!(energy_ > 0) || lag >= signal_.size()) return 0;
    if (lag >= values_.size()) values_.resize(lag + 1, -1);
    if (values_[lag] < 0) values_[lag] = std::max(0.0, Autocorrelation(signal_, lag) / energy_);
    return values_[lag];
}

double Autocorrelations::PeakNear(double lag) const {
    const auto low = static_cast<size_t>(std::floor(lag * 0.98)),
               high = static_cast<size_t>(std::ceil(lag * 1.02));
    double best = 0;
    for (size_t l = low; l <= high; ++l) best = std::max(best, At(l));
    return best;
}

double MeterSignals::Repeat(double period) const {
    return (all.PeakNear(period) + 2 * low.PeakNear(period)) / 3;
}

double MeterSignals::Score(double period) const {
    return (MeterScore(all, period) + 2 * MeterScore(low, period)) / 3;
}

// Among the levels a fifth or a third away from the chosen beat (3/2, 2/3,
// 4/3, 3/4, 3 and 1/3 of its period), the one whose beats and bars repeat
// clearly better: a shuffle's triplets, a figure of two against three or
// dotted eighths over the beat give the first estimate their own period.
// A slower level also needs the chosen beats to repeat less than its own
// do, or a click on every beat would be as well counted in threes.
double MeterLevel(const MeterSignals& meter, double period, Alternatives* other) {
    const double ownRepeat = meter.Repeat(period);
    const double own = meter.Score(period);
    std::vector<std::pair<double, double>> scored;  // period, score
    for (double ratio : kRelatives) {
        const double candidate = period * ratio;
        if (candidate < kShortestPeriod - 1e-9 || candidate > kLongestPeriod + 1e-9) continue;
        double score = meter.Score(candidate);
        if (ratio > 1) {
            const double repeat = meter.Repeat(candidate);
            score *= std::clamp(repeat > 0 ? 2 * (repeat - ownRepeat) / repeat : 0.0, 0.0, 1.0);
        }
        if (BeatDebug())
            std::fprintf(stderr, "meter: %.2f BPM scores %.3f against %.3f\n",
                         60000 / (candidate * kHop), score, own);
        scored.emplace_back(candidate, score);
    }
    std::sort(scored.begin(), scored.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    if (scored.empty() || !(own > 0)) return period;
    auto [best, bestScore] = scored.front();
    // Of two candidates an octave apart, the slower only when clearly
    // better: whether the faster is counted in halves is the octave rule's
    // to say.
    for (const auto& [candidate, score] : scored)
        if (std::fabs(candidate * 2 / best - 1) < 0.01 && score * kMeterSwitch >= bestScore) {
            best = candidate;
            bestScore = score;
        }
    if (!(bestScore > kMeterSwitch * own)) {
        other->Offer(best, bestScore / own);
        return WholeBeatsInBar(meter, period, other);
    }
    // The octave decisions were about the level left behind.
    other->Clear();
    other->Offer(period, own / bestScore);
    for (const auto& [candidate, score] : scored)
        if (candidate != best) other->Offer(candidate, score / bestScore);
    return best;
}

}  // namespace stepwright
