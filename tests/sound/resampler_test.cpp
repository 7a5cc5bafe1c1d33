/*
 * Runs the streaming resampler over whole signals and checks its frame count, level, tone
 * accuracy, exact pass-through at equal rates and a start with lead history. One shared pump feeds
 * the input in uneven pieces and gathers the output, so a result that depended on where a piece
 * ends would show up. Audio is interleaved stereo, so frame counts are half the vector sizes.
 */
#include "sound/resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace stepwright {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Feeds `input` (interleaved stereo) in uneven pieces, as the decoder does,
// and collects everything the resampler gives back.
std::vector<float> runThrough(Resampler& resampler, const std::vector<float>& input) {
    std::vector<float> output;
    std::vector<float> block(2 * 300);
    std::size_t fed = 0;
    const std::size_t frames = input.size() / 2;
    std::size_t piece = 1;
    for (;;) {
        // Pull comes first, and input is fed only after a pull gives nothing, so each piece is
        // used up before the next goes in. The loop ends only through drained(), which must turn
        // true some time after finish().
        const std::size_t made = resampler.pull(block.data(), 300);
        output.insert(output.end(), block.begin(), block.begin() + static_cast<long>(made * 2));
        if (made > 0) continue;
        if (resampler.drained()) break;
        if (fed < frames) {
            const std::size_t count = std::min(piece, frames - fed);
            resampler.push(input.data() + fed * 2, count);
            fed += count;
            // Sizes run 1, 4, 13, 40, 121, 364, 96 and so on. The remainder plus one stays within
            // 1 to 997, so no piece is empty and feeding makes progress.
            piece = piece * 3 % 997 + 1;
        } else {
            resampler.finish();
        }
    }
    return output;
}

// Left carries the sine and right the cosine, so swapped channels would not match.
std::vector<float> sine(double frequency, int rate, std::size_t frames, double amplitude) {
    std::vector<float> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        out[i * 2] = static_cast<float>(
            amplitude * std::sin(2 * kPi * frequency * static_cast<double>(i) / rate));
        out[i * 2 + 1] = static_cast<float>(
            amplitude * std::cos(2 * kPi * frequency * static_cast<double>(i) / rate));
    }
    return out;
}

struct RatePair {
    int from;
    int to;
};

void PrintTo(const RatePair& r, std::ostream* os) { *os << r.from << " Hz to " << r.to << " Hz"; }

class ResamplerRates : public ::testing::TestWithParam<RatePair> {};

TEST_P(ResamplerRates, OutputLengthFollowsTheRateRatio) {
    const auto [from, to] = GetParam();
    Resampler resampler(from, to);
    const std::size_t frames = 12345;
    const auto output = runThrough(resampler, std::vector<float>(frames * 2, 0.1f));
    // Output frame n sits at input time n * from / to, for every such time
    // inside the input.
    const auto expected =
        (frames * static_cast<std::size_t>(to) + static_cast<std::size_t>(from) - 1) /
        static_cast<std::size_t>(from);
    // The division rounds up: for 48000 to 44100, 12345 * 44100 / 48000 is 11341.97, giving 11342
    // frames. For 22050 to 44100 it is exactly 24690, the last one at input time 12344.5.
    EXPECT_EQ(output.size() / 2, expected);
}

TEST_P(ResamplerRates, KeepsASteadyLevelSteady) {
    const auto [from, to] = GetParam();
    Resampler resampler(from, to);
    std::vector<float> input(20000 * 2);
    for (std::size_t i = 0; i < input.size(); i += 2) {
        input[i] = 0.3f;
        input[i + 1] = -0.2f;
    }
    const auto output = runThrough(resampler, input);
    // Away from the edges, where the filter sees silence beyond the input.
    const std::size_t edge = (Resampler::kHalfTaps + 2) * static_cast<std::size_t>(to / from + 1);
    // The margin scales with upsampling: 8000 to 44100 gives a factor of 5 + 1 = 6. Adding edge to
    // i, not subtracting it from the unsigned size, avoids wrap-around on short output.
    for (std::size_t i = edge; i + edge < output.size() / 2; ++i) {
        ASSERT_NEAR(output[i * 2], 0.3f, 1e-4f) << "frame " << i;
        ASSERT_NEAR(output[i * 2 + 1], -0.2f, 1e-4f) << "frame " << i;
    }
}

TEST_P(ResamplerRates, KeepsPitchAndLevelOfATone) {
    const auto [from, to] = GetParam();
    Resampler resampler(from, to);
    const double frequency = 1000.0;
    const auto output =
        runThrough(resampler, sine(frequency, from, static_cast<std::size_t>(from), 0.5));
    // Compare with the ideal tone at the target rate, away from the edges.
    double worst = 0.0;
    const std::size_t frames = output.size() / 2;
    for (std::size_t i = 100; i + 100 < frames; ++i) {
        // Timing each output frame at the target rate makes a pitch drift or a delay count as
        // error, not just a wrong level.
        const double t = static_cast<double>(i) / to;
        worst = std::max(worst, std::abs(output[i * 2] - 0.5 * std::sin(2 * kPi * frequency * t)));
        worst =
            std::max(worst, std::abs(output[i * 2 + 1] - 0.5 * std::cos(2 * kPi * frequency * t)));
    }
    EXPECT_LT(worst, 0.005) << "from " << from << " to " << to;
}

INSTANTIATE_TEST_SUITE_P(Common, ResamplerRates,
                         ::testing::Values(RatePair{48000, 44100}, RatePair{22050, 44100},
                                           RatePair{44100, 44100}, RatePair{32000, 44100},
                                           RatePair{96000, 44100}, RatePair{8000, 44100},
                                           RatePair{44100, 48000}),
                         [](const auto& testCase) {
                             return std::to_string(testCase.param.from) + "To" +
                                    std::to_string(testCase.param.to);
                         });

TEST(Resampler, EqualRatesPassSamplesThroughExactly) {
    Resampler resampler(44100, 44100);
    const auto input = sine(441.0, 44100, 5000, 0.7);
    // Compares the length and each sample without tolerance, so even slight filtering would fail.
    EXPECT_EQ(runThrough(resampler, input), input);
}

TEST(Resampler, HistoryBeforeTheStartIsUsedNotReplayed) {
    // A run started mid-file: the lead frames are past, not output.
    Resampler resampler(48000, 44100);
    resampler.reset(Resampler::kHalfTaps);
    const auto output = runThrough(resampler, std::vector<float>(4000 * 2, 0.5f));
    const std::size_t body = 4000 - Resampler::kHalfTaps;
    // Lead frames drop out of the count, and adding 47999 rounds the division up.
    EXPECT_EQ(output.size() / 2, (body * 44100 + 47999) / 48000);
    // With real history the very first frame already has the full level.
    EXPECT_NEAR(output[0], 0.5f, 1e-4f);
    EXPECT_NEAR(output[1], 0.5f, 1e-4f);
}

}  // namespace
}  // namespace stepwright
