/*
 * Checks that a stream's position follows what is played: it holds still before play, advances
 * afterwards, jumps on a seek and stays within the file. Tests write a tone, open it and compare
 * positionMs with a steady clock. Lower bounds are waited for with a generous timeout, while upper
 * bounds come from elapsed time plus one device buffer, so a slow machine does not fail them. Two
 * streams are also run together to show that their positions are independent.
 */
#include "sound/sound_stream.h"
#include "sound/sound_system.h"

#include "audio_fixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <thread>

namespace stepwright {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The device takes a whole buffer at a time, so the position may run ahead of
// the wall clock by one buffer.
std::int64_t bufferMs() {
    // The division drops a fraction of a millisecond, and the extra 2 covers such rounding: 1024
    // frames at 44100 Hz give 23 + 2 = 25. The system must be running, since a stopped one reports
    // a rate of 0.
    return SoundSystem::bufferFrames() * 1000 / SoundSystem::deviceRate() + 2;
}

std::int64_t msSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

class StreamTimingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SoundSystem::start(), SoundError::None) << SoundSystem::lastDetail();
    }
    void TearDown() override { SoundSystem::shutdown(); }

    std::unique_ptr<SoundStream> openTone(const char* name, const test::AudioKind& kind, int rate,
                                          int channels, double seconds) {
        const auto path = dir_.file(name);
        test::writeTone(path, kind, rate, channels, seconds);
        SoundError error = SoundError::None;
        auto stream = SoundStream::open(path, &error);
        // This check is not fatal and a null stream is still returned, so callers assert on the
        // result before using it.
        EXPECT_NE(stream, nullptr) << SoundErrorText(error);
        return stream;
    }

    test::TempDir dir_;
};

TEST_F(StreamTimingTest, PositionStaysPutUntilPlay) {
    auto stream = openTone("a.wav", test::kWav, 44100, 2, 2.0);
    ASSERT_TRUE(stream);
    // The decoder runs ahead at once; the position must not follow it.
    std::this_thread::sleep_for(200ms);
    // Any value above 0 here would mean that decoded audio, not played audio, is being counted.
    EXPECT_EQ(stream->positionMs(), 0);
    EXPECT_FALSE(stream->isPlaying());
}

struct SeekCase {
    const char* name;
    test::AudioKind kind;
    int rate;
    int channels;
};

void PrintTo(const SeekCase& c, std::ostream* os) { *os << c.name; }

class SeekTest : public StreamTimingTest, public ::testing::WithParamInterface<SeekCase> {};

// How far a position may be is bounded by the wall clock from above only:
// on a busy machine a starved decoder holds it back (what the device really
// took is checked in mix_output_test).
TEST_P(SeekTest, PlaysOnFromTheSoughtTime) {
    const auto& c = GetParam();
    auto stream = openTone(c.name, c.kind, c.rate, c.channels, 3.0);
    ASSERT_TRUE(stream);
    ASSERT_EQ(stream->seekMs(1500), SoundError::None);
    // The seek must show at once although nothing is playing yet.
    EXPECT_EQ(stream->positionMs(), 1500);
    // Taken before play, so the measured time covers at least the whole playing time and the upper
    // bound holds.
    const auto start = Clock::now();
    ASSERT_EQ(stream->play(), SoundError::None);
    ASSERT_TRUE(test::waitUntil([&] { return stream->positionMs() >= 1600; }, 10s))
        << "playing did not go on";
    EXPECT_LE(stream->positionMs(), 1500 + msSince(start) + bufferMs());

    // A seek while playing moves the position at once and playing goes on.
    const auto seekedAt = Clock::now();
    ASSERT_EQ(stream->seekMs(250), SoundError::None);
    const auto after = stream->positionMs();
    // Playing may already have moved on between the two calls, so the position is checked as a
    // range starting at the target, not as an exact value.
    EXPECT_GE(after, 250);
    EXPECT_LE(after, 250 + msSince(seekedAt) + bufferMs());
    ASSERT_TRUE(test::waitUntil([&] { return stream->positionMs() >= 350; }, 10s))
        << "playing stopped at the seek";
    EXPECT_TRUE(stream->isPlaying());
    EXPECT_LE(stream->positionMs(), 250 + msSince(seekedAt) + bufferMs());
}

INSTANTIATE_TEST_SUITE_P(Formats, SeekTest,
                         ::testing::Values(SeekCase{"s.wav", test::kWav16, 44100, 2},
                                           SeekCase{"s.flac", test::kFlac, 48000, 1},
                                           SeekCase{"s.ogg", test::kOgg, 44100, 2},
                                           SeekCase{"s.opus", test::kOpus, 48000, 2},
                                           SeekCase{"s.mp3", test::kMp3, 44100, 2}),
                         [](const auto& testCase) {
                             return std::string(testCase.param.kind.name);
                         });

TEST_F(StreamTimingTest, SeekIsExactToTheSampleAndClampedToTheFile) {
    auto stream = openTone("c.wav", test::kWav, 44100, 1, 1.0);
    ASSERT_TRUE(stream);
    // The comma operator runs the seek first and then reads the position. At 44100 Hz one
    // millisecond is 44.1 frames; rounding down both ways would give 44 frames and read back as 0,
    // so each value has to survive the round trip. The last one, 1000, is the end of the file
    // itself.
    for (std::int64_t ms : {0, 1, 7, 333, 999, 1000})
        EXPECT_EQ((stream->seekMs(ms), stream->positionMs()), ms) << ms;
    EXPECT_EQ((stream->seekMs(-40), stream->positionMs()), 0);
    EXPECT_EQ((stream->seekMs(60000), stream->positionMs()), 1000);
    // Multiplying this value by the sample rate would overflow 64 bits, so clamping only after
    // such a conversion would come too late. The minimum below tests the same at the other end.
    EXPECT_EQ((stream->seekMs(std::numeric_limits<std::int64_t>::max()), stream->positionMs()),
              1000);
    EXPECT_EQ((stream->seekMs(std::numeric_limits<std::int64_t>::min()), stream->positionMs()), 0);
}

TEST_F(StreamTimingTest, SeekPastTheEndEndsAtOnce) {
    auto stream = openTone("short.wav", test::kWav, 44100, 2, 0.5);
    ASSERT_TRUE(stream);
    ASSERT_EQ(stream->seekMs(5000), SoundError::None);
    // Playing with nothing left is not an error; the stream accepts the call and then reports its
    // end.
    ASSERT_EQ(stream->play(), SoundError::None);
    EXPECT_TRUE(test::waitUntil([&] { return stream->hasEnded(); }, 1s));
    EXPECT_EQ(stream->positionMs(), 500);
}

TEST_F(StreamTimingTest, TwoStreamsKeepTheirOwnPositions) {
    auto first = openTone("one.wav", test::kWav16, 44100, 2, 3.0);
    // The file rate differs from the first stream's, so a position counted in the wrong rate would
    // show. Three seconds leave ample room, as the test needs this stream only to about 1400 ms.
    auto second = openTone("two.ogg", test::kOgg, 22050, 1, 3.0);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(second->seekMs(1000), SoundError::None);
    const auto firstStart = Clock::now();
    ASSERT_EQ(first->play(), SoundError::None);
    ASSERT_TRUE(test::waitUntil([&] { return first->positionMs() >= 200; }, 10s));
    EXPECT_EQ(second->positionMs(), 1000) << "a stream that is not playing stays put";
    // Each stream gets its own start time because they begin at different moments; one shared
    // start would loosen the second bound by the wait above.
    const auto secondStart = Clock::now();
    ASSERT_EQ(second->play(), SoundError::None);
    ASSERT_TRUE(test::waitUntil([&] { return second->positionMs() >= 1200; }, 10s));
    const auto a = first->positionMs();
    const auto b = second->positionMs();
    EXPECT_LE(a, msSince(firstStart) + bufferMs());
    EXPECT_LE(b, 1000 + msSince(secondStart) + bufferMs());
    // Closing one leaves the other playing at its own pace.
    first->close();
    EXPECT_EQ(first->openState(), StreamOpenState::Closed);
    const auto closedAt = Clock::now();
    // The target builds on b, read before the close, so the second stream has to keep advancing to
    // reach it.
    ASSERT_TRUE(test::waitUntil([&] { return second->positionMs() >= b + 200; }, 10s));
    EXPECT_TRUE(second->isPlaying());
    EXPECT_LE(second->positionMs(), b + msSince(closedAt) + bufferMs());
}

}  // namespace
}  // namespace stepwright
