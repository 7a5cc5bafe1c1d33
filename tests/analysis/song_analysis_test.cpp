// Songs made here with libsndfile: click tracks at known tempos and first
// beats (with and without noise), a drum pattern, silence, a tone burst.
#include "analysis/song_analysis.h"
#include "analysis/tempo_segments.h"

#include "../sound/audio_fixtures.h"
#include "../sound/drum_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>
#include <vector>

namespace stepwright {
namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// A 10 ms 1 kHz click at every beat from `firstMs`, over `seconds`.
test::Signal ClickTrack(double bpm, double firstMs, double noise) {
    auto random = std::make_shared<std::mt19937>(7);
    return [=](long frame, int) {
        const double ms = static_cast<double>(frame) * 1000.0 / kRate;
        float value = 0;
        if (ms >= firstMs) {
            const double period = 60000.0 / bpm;
            const double sinceBeat = std::fmod(ms - firstMs, period);
            if (sinceBeat < 10.0)
                value = static_cast<float>(0.7 * std::sin(2 * kPi * 1000.0 * sinceBeat / 1000.0));
        }
        if (noise > 0)
            value +=
                static_cast<float>(noise * std::uniform_real_distribution<double>(-1, 1)(*random));
        return value;
    };
}

std::optional<SongAnalysis> Analyse(const std::string& path) {
    std::string error;
    auto analysis = AnalyseSong(path, nullptr, &error);
    EXPECT_TRUE(analysis) << error;
    return analysis;
}

TEST(SongAnalysis, ClickTracksGiveTheirTempoAndFirstBeat) {
    struct Case {
        double bpm;
        double firstMs;
        double noise;
    };
    // Every tempo with every first beat, with and without noise.
    std::vector<Case> cases;
    for (double noise : {0.0, 0.1})
        for (double bpm : {97.5, 128.0, 150.25, 180.0})
            for (double firstMs : {0.0, 123.0, 2000.0}) cases.push_back({bpm, firstMs, noise});
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.bpm << " BPM from " << c.firstMs << " ms, noise " << c.noise);
        const std::string path = dir.file("clicks.wav");
        test::writeAudio(path, test::kWav16, kRate, 1, kRate * 30,
                         ClickTrack(c.bpm, c.firstMs, c.noise));
        const auto analysis = Analyse(path);
        ASSERT_TRUE(analysis);
        const TempoFit fit = FitTempo(*analysis);
        ASSERT_TRUE(fit.found) << fit.why;
        std::printf(
            "%.2f BPM from %.0f ms, noise %.1f: found %.3f BPM (%+.3f), first beat %.1f ms (%+.1f), confidence %.2f\n",
            c.bpm, c.firstMs, c.noise, fit.bpm, fit.bpm - c.bpm, fit.firstBeatMs,
            fit.firstBeatMs - c.firstMs, fit.confidence);
        EXPECT_NEAR(fit.bpm, c.bpm, 0.02);
        EXPECT_NEAR(fit.firstBeatMs, c.firstMs, 3.0);
        // Noise makes the notes fit less tightly, never a guess.
        EXPECT_GT(fit.confidence, c.noise > 0 ? 0.8 : 0.9);
        EXPECT_LT(fit.confidence, 1.0);
        EXPECT_DOUBLE_EQ(fit.halfBpm * 4, fit.doubleBpm);
        EXPECT_NEAR(fit.halfBpm * 2, fit.bpm, 0.005);
        // A click on every beat and nothing else: no other level in doubt.
        EXPECT_EQ(fit.otherBpm, 0);
    }
}

// A low thump on every beat and an equally loud high tick every two thirds
// of a beat (two against three): either is the beat. The finder names one
// and the other as the level it nearly chose, and trusts itself less.
TEST(SongAnalysis, TwoAgainstThreeNamesBothLevels) {
    struct Case {
        double thumpBpm;
        double tickBpm;
    };
    const Case cases[] = {{120, 180}, {100, 150}};
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.thumpBpm << " against " << c.tickBpm << " BPM");
        const std::string path = dir.file("two_against_three.wav");
        test::writeAudio(path, test::kWav16, kRate, 1, kRate * 30, [c](long frame, int) {
            const double ms = static_cast<double>(frame) * 1000.0 / kRate - 250;
            if (ms < 0) return 0.0f;
            const double sinceThump = std::fmod(ms, 60000.0 / c.thumpBpm) / 1000;
            const double sinceTick = std::fmod(ms, 60000.0 / c.tickBpm) / 1000;
            return static_cast<float>(
                0.45 * std::sin(2 * kPi * 70 * sinceThump) * std::exp(-sinceThump / 0.012) +
                0.45 * std::sin(2 * kPi * 3000 * sinceTick) * std::exp(-sinceTick / 0.003));
        });
        const auto analysis = Analyse(path);
        ASSERT_TRUE(analysis);
        const TempoFit fit = FitTempo(*analysis);
        ASSERT_TRUE(fit.found) << fit.why;
        std::printf(
            "%.0f against %.0f BPM: found %.2f BPM, other level %.2f BPM (%.2f), "
            "confidence %.2f\n",
            c.thumpBpm, c.tickBpm, fit.bpm, fit.otherBpm, fit.otherCloseness, fit.confidence);
        const double found = std::round(fit.bpm), other = std::round(fit.otherBpm);
        EXPECT_TRUE((found == c.thumpBpm && other == c.tickBpm) ||
                    (found == c.tickBpm && other == c.thumpBpm))
            << fit.bpm << " and " << fit.otherBpm;
        EXPECT_NEAR(fit.otherBpm * 100, std::round(fit.otherBpm * 100), 1e-6);
        EXPECT_GE(fit.otherCloseness, 0.5);
        EXPECT_LE(fit.otherCloseness, 1.0);
        // A clean click track reaches over 0.9; without the doubt these reach 0.95.
        EXPECT_LT(fit.confidence, 0.85);
    }
}

// The drum pattern as a signal.
test::Signal Drums(double bpm, double firstMs, double changeMs = 1e12, double laterBpm = 0) {
    auto random = std::make_shared<std::mt19937>(11);
    return [=](long frame, int) {
        const double noise = std::uniform_real_distribution<double>(-1, 1)(*random);
        return static_cast<float>(test::DrumSample(static_cast<double>(frame) * 1000.0 / kRate,
                                                   noise, bpm, firstMs, changeMs, laterBpm));
    };
}

// The beat, not the eighths.
TEST(SongAnalysis, ADrumPatternGivesItsBeat) {
    const double bpm = 140, firstMs = 250;
    test::TempDir dir;
    const std::string path = dir.file("drums.wav");
    test::writeAudio(path, test::kWav16, kRate, 1, kRate * 30, Drums(bpm, firstMs));
    const auto analysis = Analyse(path);
    ASSERT_TRUE(analysis);
    const TempoFit fit = FitTempo(*analysis);
    ASSERT_TRUE(fit.found) << fit.why;
    std::printf(
        "drums at 140 BPM from 250 ms: found %.3f BPM, first beat %.1f ms, confidence %.2f\n",
        fit.bpm, fit.firstBeatMs, fit.confidence);
    EXPECT_NEAR(fit.bpm, bpm, 0.1);
    EXPECT_NEAR(fit.firstBeatMs, firstMs, 10.0);
}

// 150 BPM, then 180 from the beat at 16,250 ms: two stretches, the change on
// its beat, and each range's fit hears only its own tempo.
TEST(SongAnalysis, ATempoChangeGivesTwoStretches) {
    constexpr double kChangeMs = 250 + 40 * 400;
    test::TempDir dir;
    const std::string path = dir.file("change.wav");
    test::writeAudio(path, test::kWav16, kRate, 1, kRate * 36, Drums(150, 250, kChangeMs, 180));
    const auto analysis = Analyse(path);
    ASSERT_TRUE(analysis);
    const std::vector<TempoSegment> segments = FindTempoSegments(*analysis);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_NEAR(segments[0].fit.bpm, 150, 0.05);
    EXPECT_NEAR(segments[0].fit.firstBeatMs, 250, 5);
    EXPECT_NEAR(segments[1].fit.bpm, 180, 0.05);
    EXPECT_NEAR(segments[1].startMs, kChangeMs, 5);
    EXPECT_NEAR(segments[1].fit.firstBeatMs, kChangeMs, 5);
    EXPECT_EQ(segments[0].endMs, segments[1].startMs);
    for (const auto& [from, to, bpm] :
         {std::tuple{0.0, kChangeMs, 150.0}, std::tuple{kChangeMs, 36000.0, 180.0}}) {
        const TempoFit fit = FitTempo(*analysis, from, to);
        ASSERT_TRUE(fit.found) << fit.why;
        EXPECT_NEAR(fit.bpm, bpm, 0.05) << from << "-" << to;
    }
    // Two seconds hold too few beats to say.
    const TempoFit brief = FitTempo(*analysis, 1000, 3000);
    EXPECT_FALSE(brief.found);
    EXPECT_NE(brief.why.find("shorter than 4 seconds"), std::string::npos) << brief.why;
    // A steady song is one stretch.
    const std::string steady = dir.file("steady.wav");
    test::writeAudio(steady, test::kWav16, kRate, 1, kRate * 30, Drums(140, 250));
    const auto steadyAnalysis = Analyse(steady);
    ASSERT_TRUE(steadyAnalysis);
    const std::vector<TempoSegment> one = FindTempoSegments(*steadyAnalysis);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NEAR(one[0].fit.bpm, 140, 0.05);
}

// Silence, and steady noise whose chance peaks fit no grid for long.
// Clicks at random times, `perSecond` of them a second on average: sharp
// notes that keep to no grid.
test::Signal RandomClicks(double perSecond, unsigned seed) {
    std::mt19937 random(seed);
    std::exponential_distribution<double> gap(perSecond);
    auto starts = std::make_shared<std::vector<long>>();
    for (double t = gap(random); t < 30; t += gap(random))
        starts->push_back(static_cast<long>(t * kRate));
    return [starts](long frame, int) {
        const auto next = std::upper_bound(starts->begin(), starts->end(), frame);
        if (next == starts->begin()) return 0.0f;
        const double since = static_cast<double>(frame - *(next - 1)) / kRate;
        return since < 0.01 ? static_cast<float>(0.6 * std::sin(2 * kPi * 1000 * since)) : 0.0f;
    };
}

TEST(SongAnalysis, NoBeatNoTempo) {
    test::TempDir dir;
    auto random = std::make_shared<std::mt19937>(3);
    const std::pair<const char*, test::Signal> songs[] = {
        {"silence", [](long, int) { return 0.0f; }},
        {"noise",
         [random](long, int) {
             return static_cast<float>(0.3 *
                                       std::uniform_real_distribution<double>(-1, 1)(*random));
         }},
        // A period that stands out little is still taken when notes keep
        // to it; these keep to none.
        {"two random clicks a second", RandomClicks(2, 5)},
        {"six random clicks a second", RandomClicks(6, 6)},
        {"twelve random clicks a second", RandomClicks(12, 7)},
    };
    for (const auto& [name, signal] : songs) {
        SCOPED_TRACE(name);
        const std::string path = dir.file("song.wav");
        test::writeAudio(path, test::kWav16, kRate, 2, kRate * 20, signal);
        const auto analysis = Analyse(path);
        ASSERT_TRUE(analysis);
        const TempoFit fit = FitTempo(*analysis);
        EXPECT_FALSE(fit.found) << fit.bpm << " BPM, confidence " << fit.confidence;
        EXPECT_FALSE(fit.why.empty());
    }
}

// A 50 ms burst at 1,000 ms in a quiet song: the envelope has one value per
// millisecond, and the burst's level exactly where it sounds.
TEST(SongAnalysis, EnvelopeOfAToneBurst) {
    test::TempDir dir;
    const std::string path = dir.file("burst.wav");
    test::writeAudio(path, test::kWav, kRate, 2, kRate * 2, [](long frame, int) {
        const double ms = static_cast<double>(frame) * 1000.0 / kRate;
        return ms >= 1000 && ms < 1050
                   ? static_cast<float>(0.5 * std::sin(2 * kPi * 1000.0 * ms / 1000.0))
                   : 0.0f;
    });
    const auto analysis = Analyse(path);
    ASSERT_TRUE(analysis);
    const SongEnvelope& envelope = analysis->envelope;
    ASSERT_EQ(envelope.Milliseconds(), 2000);
    EXPECT_EQ(envelope.peak[999], 0.0f);
    EXPECT_EQ(envelope.peak[1050], 0.0f);
    for (int ms = 1001; ms < 1049; ++ms) {
        EXPECT_NEAR(envelope.peak[static_cast<size_t>(ms)], 0.5f, 0.02f) << ms;
        EXPECT_NEAR(envelope.rms[static_cast<size_t>(ms)], 0.5f / std::sqrt(2.0f), 0.03f) << ms;
    }
}

TEST(SongAnalysis, UnreadableAndCancelled) {
    std::string error;
    EXPECT_FALSE(AnalyseSong("/nonexistent/song.wav", nullptr, &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    test::TempDir dir;
    const std::string path = dir.file("tone.wav");
    test::writeTone(path, test::kWav, kRate, 2, 2.0);
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(AnalyseSong(path, &cancel, &error));
    EXPECT_EQ(error, "cancelled");
}

}  // namespace
}  // namespace stepwright
