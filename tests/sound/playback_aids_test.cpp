// Clicks and slowed playback as the device receives them, read back from
// SDL's disk driver: clicks start on the exact output sample where the song
// reaches their time, after a seek too; at half speed they stay on the song's
// time (twice as far apart in output), and a tone keeps its pitch while it
// lasts twice as long.
#include "sound/click_track.h"
#include "sound/sound_stream.h"
#include "sound/sound_system.h"

#include "audio_fixtures.h"
#include "disk_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace stepwright {
namespace {

using namespace std::chrono_literals;

constexpr int kRate = 44100;
constexpr float kLevel = 0.05f;  // the song: a steady level that marks where it plays

class PlaybackAidsTest : public test::DiskOutputTest {
protected:
    // The left channel of everything the device received.
    std::vector<float> leftOutput() {
        const std::vector<float> samples = deviceOutput();
        std::vector<float> left(samples.size() / 2);
        for (std::size_t i = 0; i < left.size(); ++i) left[i] = samples[i * 2];
        return left;
    }

    std::unique_ptr<SoundStream> openLevel(double seconds) {
        const auto path = dir_.file("level.wav");
        test::writeAudio(path, test::kWav, kRate, 2, static_cast<long>(seconds * kRate),
                         [](long, int) { return kLevel; });
        return SoundStream::open(path);
    }
};

long firstFrame(const std::vector<float>& left, long from, float above) {
    for (long i = from; i < static_cast<long>(left.size()); ++i)
        if (left[static_cast<std::size_t>(i)] > above) return i;
    return -1;
}

// The frames where a click starts: the click's first sample stands far above
// the song; a click lasts a few milliseconds.
std::vector<long> clickOnsets(const std::vector<float>& left, long from) {
    const long length = static_cast<long>(ClickTrack::MakeSound(kRate).size());
    std::vector<long> onsets;
    for (long at = firstFrame(left, from, kLevel + 0.3f); at >= 0;
         at = firstFrame(left, at + length, kLevel + 0.3f))
        onsets.push_back(at);
    return onsets;
}

TEST_F(PlaybackAidsTest, ClicksStartOnTheSampleOfTheirSongTime) {
    struct Case {
        const char* name;
        std::int64_t seekMs;
        std::vector<double> clicksMs;
        std::vector<double> heardMs;  // the clicks after the start
    };
    const Case cases[] = {
        {"from the start",
         0,
         {0.0, 100.0, 250.5, 733.3, 1000.0},
         {0.0, 100.0, 250.5, 733.3, 1000.0}},
        {"after a seek", 700, {600.0, 690.0, 800.0, 950.3, 1201.0}, {800.0, 950.3, 1201.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases) SetUp();
        auto stream = openLevel(2.0);
        ASSERT_TRUE(stream);
        ASSERT_EQ(stream->setClicks(c.clicksMs), SoundError::None);
        ASSERT_EQ(stream->seekMs(c.seekMs), SoundError::None);
        std::this_thread::sleep_for(30ms);  // some silence first
        ASSERT_EQ(stream->play(), SoundError::None);
        ASSERT_TRUE(test::waitUntil([&] { return stream->positionMs() > 1400; }, 4s));
        stream.reset();
        const auto left = leftOutput();
        const long start = firstFrame(left, 0, 0.0f);
        ASSERT_GE(start, 0) << "nothing reached the device";
        std::vector<long> expected;
        for (double ms : c.heardMs)
            expected.push_back(start +
                               std::lround((ms - static_cast<double>(c.seekMs)) * kRate / 1000.0));
        EXPECT_EQ(clickOnsets(left, start), expected);
    }
}

// Half speed: clicks twice as far apart as in the song, and the song's own
// mark (a 10 ms tone burst at 700 ms) where the clicks' time says it is,
// within what the stretcher's window leaves of an edge: its energy's centre
// within 5 ms of song time (the real-time stretcher leaves edges up to about
// 4 ms off, steadily, without drift over a minute).
TEST_F(PlaybackAidsTest, AtHalfSpeedClicksStayOnTheSongsTime) {
    const auto path = dir_.file("burst.wav");
    const long burstAt = kRate * 7 / 10, burstLength = kRate / 100;
    test::writeAudio(path, test::kWav, kRate, 2, kRate, [&](long frame, int) {
        if (frame < burstAt || frame >= burstAt + burstLength) return kLevel;
        return kLevel +
               static_cast<float>(0.2 * std::sin(2 * 3.14159265358979 * 1000.0 *
                                                 static_cast<double>(frame - burstAt) / kRate));
    });
    auto stream = SoundStream::open(path);
    ASSERT_TRUE(stream);
    ASSERT_EQ(stream->setRate(0.5), SoundError::None);
    ASSERT_EQ(stream->setClicks({200.0, 600.0, 850.0}), SoundError::None);
    ASSERT_EQ(stream->play(), SoundError::None);
    ASSERT_TRUE(test::waitUntil([&] { return stream->hasEnded(); }, 5s));
    EXPECT_NEAR(static_cast<double>(stream->positionMs()), 1000.0, 1.0)
        << "positions are song time";
    stream.reset();
    const auto left = leftOutput();
    const long start = firstFrame(left, 0, 0.01f);
    ASSERT_GE(start, 0);
    const auto onsets = clickOnsets(left, start);
    ASSERT_EQ(onsets.size(), 3u);
    // Exactly twice the song distance between the clicks.
    EXPECT_EQ(onsets[1] - onsets[0], 2 * kRate * 400 / 1000);
    EXPECT_EQ(onsets[2] - onsets[1], 2 * kRate * 250 / 1000);
    // The burst's centre, 105 ms of song after the click at 600 ms.
    const long expected = onsets[1] + 2 * kRate * 105 / 1000;
    double energy = 0, moment = 0;
    for (long i = expected - kRate / 20; i < expected + kRate / 20; ++i) {
        const double e = std::pow(left[static_cast<std::size_t>(i)] - kLevel, 2);
        energy += e;
        moment += e * static_cast<double>(i);
    }
    ASSERT_GT(energy, 0.0);
    const double offBy = (moment / energy - static_cast<double>(expected)) / 2.0 * 1000.0 / kRate;
    std::printf("burst centre %.1f ms of song from where its clicks place it\n", offBy);
    EXPECT_LE(std::fabs(offBy), 5.0);
}

TEST_F(PlaybackAidsTest, HalfSpeedKeepsThePitchAndDoublesTheLength) {
    const auto path = dir_.file("tone.wav");
    const double hz = 440.0;
    test::writeAudio(path, test::kWav, kRate, 2, kRate, [&](long frame, int) {
        return static_cast<float>(
            0.3 * std::sin(2 * 3.14159265358979 * hz * static_cast<double>(frame) / kRate));
    });
    auto stream = SoundStream::open(path);
    ASSERT_TRUE(stream);
    ASSERT_EQ(stream->setRate(0.5), SoundError::None);
    ASSERT_EQ(stream->play(), SoundError::None);
    ASSERT_TRUE(test::waitUntil([&] { return stream->hasEnded(); }, 5s));
    stream.reset();
    const auto left = leftOutput();
    long first = -1, last = -1;
    for (long i = 0; i < static_cast<long>(left.size()); ++i)
        if (std::fabs(left[static_cast<std::size_t>(i)]) > 0.05f) {
            if (first < 0) first = i;
            last = i;
        }
    ASSERT_GE(first, 0);
    EXPECT_NEAR(static_cast<double>(last - first), 2.0 * kRate, 0.02 * kRate) << "twice as long";
    // Zero crossings in the steady middle second of the two.
    const long from = first + kRate / 2, to = from + kRate;
    long crossings = 0;
    for (long i = from + 1; i < to; ++i)
        if ((left[static_cast<std::size_t>(i - 1)] < 0) != (left[static_cast<std::size_t>(i)] < 0))
            ++crossings;
    EXPECT_NEAR(static_cast<double>(crossings) / 2.0, hz, hz * 0.01) << "the same pitch";
}

}  // namespace
}  // namespace stepwright
