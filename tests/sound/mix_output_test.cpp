// What the device receives, read back from SDL's disk driver: raw 32-bit
// float stereo frames, silence included from the moment the device opens.
#include "sound/mixer.h"
#include "sound/sound_stream.h"
#include "sound/sound_system.h"

#include "audio_fixtures.h"
#include "disk_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>

namespace stepwright {
namespace {

using namespace std::chrono_literals;

class MixOutputTest : public test::DiskOutputTest {
protected:
    std::unique_ptr<SoundStream> open(const std::string& path) {
        SoundError error = SoundError::None;
        auto stream = SoundStream::open(path, &error);
        EXPECT_NE(stream, nullptr) << SoundErrorText(error);
        return stream;
    }
};

long firstFrameWhere(const std::vector<float>& samples, long from,
                     const std::function<bool(float)>& test) {
    for (long i = from; i < static_cast<long>(samples.size() / 2); ++i)
        if (test(samples[static_cast<std::size_t>(i * 2)])) return i;
    return -1;
}

struct ToneCase {
    const char* name;
    test::AudioKind kind;
    int rate;
    int channels;
    long tolerance;  // device frames; resampling smears the edge a little
};

void PrintTo(const ToneCase& c, std::ostream* os) { *os << c.name; }

class ToneOffsetTest : public MixOutputTest, public ::testing::WithParamInterface<ToneCase> {};

// A quiet steady level runs from the file's start to a loud tone at 1000 ms.
// After a seek to 700 ms the level marks where playing began in the device's
// output, and the tone must follow exactly 300 ms of device frames later.
TEST_P(ToneOffsetTest, ToneArrivesAtTheRightFrameAfterASeek) {
    const auto& c = GetParam();
    const auto path = dir_.file(std::string("tone.") + c.kind.extension);
    const long toneAt = c.rate;  // 1000 ms
    const double step = 2 * 3.14159265358979 * 1000.0 / c.rate;
    test::writeAudio(path, c.kind, c.rate, c.channels, c.rate * 3 / 2, [&](long frame, int) {
        return frame < toneAt
                   ? 0.1f
                   : static_cast<float>(0.6 * std::cos(step * static_cast<double>(frame - toneAt)));
    });
    auto stream = open(path);
    ASSERT_TRUE(stream);
    ASSERT_EQ(stream->seekMs(700), SoundError::None);
    std::this_thread::sleep_for(50ms);  // some silence first
    ASSERT_EQ(stream->play(), SoundError::None);
    ASSERT_TRUE(test::waitUntil([&] { return stream->positionMs() > 1100; }, 3s));
    const auto samples = deviceOutput();

    const long start = firstFrameWhere(samples, 0, [](float x) { return x != 0.0f; });
    ASSERT_GE(start, 0) << "nothing reached the device";
    EXPECT_NEAR(samples[static_cast<std::size_t>(start * 2)], 0.1f, 0.01f)
        << "playing did not begin on the level";
    const long tone = firstFrameWhere(samples, start, [](float x) { return x > 0.35f; });
    ASSERT_GT(tone, start);
    // A decoder starved on a busy machine leaves silence between the frames
    // of the song; only the song's own frames count.
    long songFrames = 0;
    for (long i = start; i < tone; ++i)
        songFrames += samples[static_cast<std::size_t>(i * 2)] != 0.0f ? 1 : 0;
    EXPECT_LE(std::labs(songFrames - 44100 * 300 / 1000), c.tolerance)
        << "tone after " << songFrames;
    // Both channels carry the sound, mono files included.
    EXPECT_NEAR(samples[static_cast<std::size_t>(tone * 2 + 1)],
                samples[static_cast<std::size_t>(tone * 2)], 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Files, ToneOffsetTest,
                         ::testing::Values(ToneCase{"WavStereo", test::kWav, 44100, 2, 0},
                                           ToneCase{"FlacMono", test::kFlac, 44100, 1, 0},
                                           ToneCase{"Wav48000", test::kWav, 48000, 2, 2},
                                           ToneCase{"Flac22050Mono", test::kFlac, 22050, 1, 2}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Steady levels make the sum visible sample by sample: while both streams
// play, every frame must be exactly their sum, and each stream reaches the
// device whole (whether or not a busy machine starved one of them a while).
TEST_F(MixOutputTest, TwoStreamsAddUp) {
    const auto left = dir_.file("a.wav");
    const auto right = dir_.file("b.wav");
    test::writeAudio(left, test::kWav, 44100, 2, 44100 / 2,
                     [](long, int ch) { return ch == 0 ? 0.25f : 0.125f; });
    test::writeAudio(right, test::kWav, 44100, 1, 44100 / 4, [](long, int) { return 0.375f; });
    auto a = open(left);
    auto b = open(right);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->play(), SoundError::None);
    std::this_thread::sleep_for(100ms);
    ASSERT_EQ(b->play(), SoundError::None);
    ASSERT_TRUE(test::waitUntil([&] { return a->hasEnded() && b->hasEnded(); }, 3s));
    const auto samples = deviceOutput();

    long firstAlone = 0, secondAlone = 0, both = 0, other = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float l = samples[i], r = samples[i + 1];
        if (l == 0.25f && r == 0.125f)
            ++firstAlone;
        else if (l == 0.375f && r == 0.375f)
            ++secondAlone;
        else if (l == 0.625f && r == 0.5f)
            ++both;
        else if (!(l == 0.0f && r == 0.0f))
            ++other;
    }
    EXPECT_EQ(other, 0) << "frames that are neither silence, one stream nor the sum";
    EXPECT_GT(both, 0) << "the streams never played together";
    EXPECT_EQ(firstAlone + both, 44100 / 2);
    EXPECT_EQ(secondAlone + both, 44100 / 4);
}

class PositionTest : public MixOutputTest, public ::testing::WithParamInterface<ToneCase> {};

// The position is what the device has taken of the stream, however busy the
// machine: every position read while playing is the count of frames the
// device had taken at the end of one of its buffers. A steady level shows
// them in the output (a starved buffer ends early in silence); a position
// from the wall clock or from what was decoded would fall between them.
TEST_P(PositionTest, IsWhatTheDeviceTook) {
    const auto& c = GetParam();
    const auto path = dir_.file(std::string("level.") + c.kind.extension);
    test::writeAudio(path, c.kind, c.rate, c.channels, c.rate * 2, [](long, int) { return 0.5f; });
    auto stream = open(path);
    ASSERT_TRUE(stream);
    const long buffer = SoundSystem::bufferFrames();
    const int deviceRate = SoundSystem::deviceRate();
    ASSERT_EQ(stream->play(), SoundError::None);
    std::vector<std::int64_t> seen;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            const std::int64_t position = stream->positionMs();
            if (seen.empty() || position != seen.back()) seen.push_back(position);
            return stream->hasEnded();
        },
        60s));
    const auto samples = deviceOutput();

    std::set<std::int64_t> bufferEnds{0};
    long taken = 0;
    for (long first = 0; first * 2 < static_cast<long>(samples.size()); first += buffer) {
        for (long i = first; i < first + buffer && (i * 2 + 1) < static_cast<long>(samples.size());
             ++i) {
            if (samples[static_cast<std::size_t>(i * 2)] == 0.0f) break;
            ++taken;
        }
        bufferEnds.insert(std::llround(static_cast<double>(taken) * 1000.0 / deviceRate));
    }
    EXPECT_LE(std::labs(taken - 2 * deviceRate), c.tolerance)
        << "the whole file reaches the device";
    EXPECT_GE(seen.size(), 5u) << "too few positions to compare";
    for (std::int64_t position : seen) {
        const auto near = bufferEnds.lower_bound(position - 1);
        EXPECT_TRUE(near != bufferEnds.end() && *near <= position + 1)
            << "position " << position << " ms is not where a device buffer ended";
    }
    EXPECT_EQ(seen.back(), 2000);
}

INSTANTIATE_TEST_SUITE_P(Files, PositionTest,
                         ::testing::Values(ToneCase{"SameRate", test::kWav16, 44100, 2, 0},
                                           ToneCase{"Resampled", test::kFlac, 48000, 1, 2}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MixOutputTest, LoudSumsAreLimitedNotClipped) {
    const auto path = dir_.file("loud.wav");
    test::writeAudio(path, test::kWav, 44100, 2, 44100 / 4,
                     [](long, int ch) { return ch == 0 ? 0.8f : -0.8f; });
    auto a = open(path);
    auto b = open(path);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->play(), SoundError::None);
    ASSERT_EQ(b->play(), SoundError::None);
    ASSERT_TRUE(test::waitUntil([&] { return a->hasEnded() && b->hasEnded(); }, 3s));
    const auto samples = deviceOutput();
    long summed = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        ASSERT_LT(std::fabs(samples[i]), 1.0f);
        ASSERT_LT(std::fabs(samples[i + 1]), 1.0f);
        if (samples[i] == limitSample(1.6f) && samples[i + 1] == limitSample(-1.6f)) ++summed;
    }
    EXPECT_GT(limitSample(1.6f), 0.9f);
    EXPECT_GT(summed, 44100 / 8) << "the two streams overlapped too little to show the limit";
}

TEST_F(MixOutputTest, ResampledFileKeepsItsLevelAndLength) {
    const auto path = dir_.file("low.flac");
    test::writeAudio(path, test::kFlac, 22050, 1, 22050 / 2, [](long, int) { return 0.5f; });
    auto stream = open(path);
    ASSERT_TRUE(stream);
    ASSERT_EQ(stream->play(), SoundError::None);
    ASSERT_TRUE(test::waitUntil([&] { return stream->hasEnded(); }, 3s));
    EXPECT_EQ(stream->positionMs(), 500);
    const auto samples = deviceOutput();
    long level = 0, sounding = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        if (std::fabs(samples[i]) > 1e-3f) ++sounding;
        if (std::fabs(samples[i] - 0.5f) < 1e-3f && std::fabs(samples[i + 1] - 0.5f) < 1e-3f)
            ++level;
    }
    // Half a second at the device's rate; only the filter's edges differ.
    EXPECT_LE(std::labs(sounding - 22050), 40) << sounding;
    EXPECT_LE(std::labs(level - 22050), 40) << level;
}

}  // namespace
}  // namespace stepwright
