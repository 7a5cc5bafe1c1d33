/*
 * Checks starting, refusing, failing and stopping the process-wide sound system, and what a stop
 * does to streams still held. All state sits behind static calls, so each test has to leave the
 * system stopped for the next one.
 */
#include "sound/sound_stream.h"
#include "sound/sound_system.h"

#include "audio_fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace stepwright {
namespace {

class SoundSystemTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a started system does not leak into the next test.
    // Tests that have already shut down rely on a repeated call being harmless.
    void TearDown() override { SoundSystem::shutdown(); }
};

TEST_F(SoundSystemTest, StartsWithTheAskedRateAndAShortBuffer) {
    ASSERT_EQ(SoundSystem::start(), SoundError::None) << SoundSystem::lastDetail();
    EXPECT_TRUE(SoundSystem::isStarted());
    EXPECT_EQ(SoundSystem::lastError(), SoundError::None);
    EXPECT_EQ(SoundSystem::deviceRate(), 44100);
    // At most 25 ms of audio per device buffer.
    EXPECT_GT(SoundSystem::bufferFrames(), 0);
    // Multiplying out avoids a rounding division: the limit is 1102.5 frames, so 1102 passes and
    // 1103 fails.
    EXPECT_LE(SoundSystem::bufferFrames() * 1000, 25 * 44100);
}

TEST_F(SoundSystemTest, SecondStartIsRefusedAndTheFirstKeepsRunning) {
    ASSERT_EQ(SoundSystem::start(), SoundError::None);
    const SoundError again = SoundSystem::start();
    EXPECT_EQ(again, SoundError::AlreadyStarted);
    EXPECT_STREQ(SoundErrorText(again),
                 "Cannot call this command after FSOUND_Init.  Call FSOUND_Close first.");
    // The refusal is recorded as the last error even though the running system is unaffected.
    EXPECT_EQ(SoundSystem::lastError(), SoundError::AlreadyStarted);
    EXPECT_TRUE(SoundSystem::isStarted());
}

TEST_F(SoundSystemTest, ShutDownWithoutStartOrTwiceIsHarmless) {
    SoundSystem::shutdown();
    SoundSystem::shutdown();
    EXPECT_FALSE(SoundSystem::isStarted());
    ASSERT_EQ(SoundSystem::start(), SoundError::None);
    SoundSystem::shutdown();
    SoundSystem::shutdown();
    EXPECT_FALSE(SoundSystem::isStarted());
    // A rate of 0 marks the stopped state, so code that divides by the rate must check that the
    // system is started.
    EXPECT_EQ(SoundSystem::deviceRate(), 0);
    // And it can be started again afterwards.
    EXPECT_EQ(SoundSystem::start(), SoundError::None);
    EXPECT_TRUE(SoundSystem::isStarted());
}

TEST_F(SoundSystemTest, UnknownDriverFailsWithTheDeviceText) {
    SoundOptions options;
    options.driver = "no-such-audio-driver";
    const SoundError error = SoundSystem::start(options);
    EXPECT_EQ(error, SoundError::DeviceInit);
    EXPECT_STREQ(SoundErrorText(error), "Error initializing output device.");
    EXPECT_EQ(SoundSystem::lastError(), SoundError::DeviceInit);
    EXPECT_FALSE(SoundSystem::lastDetail().empty());
    EXPECT_FALSE(SoundSystem::isStarted());
    // The failure leaves nothing behind: shutting down is harmless and a
    // later start on the working driver succeeds.
    SoundSystem::shutdown();
    EXPECT_EQ(SoundSystem::start(), SoundError::None) << SoundSystem::lastDetail();
}

TEST_F(SoundSystemTest, RefusesAbsurdOptions) {
    SoundOptions options;
    options.sampleRate = 0;
    // A zero rate is reported as a bad parameter, distinct from the device failure that an unknown
    // driver gives.
    EXPECT_EQ(SoundSystem::start(options), SoundError::InvalidParameter);
    EXPECT_FALSE(SoundSystem::isStarted());
}

TEST_F(SoundSystemTest, ShutDownClosesStreamsThatAreStillHeld) {
    // Declared before the streams, so it is destroyed after them.
    test::TempDir dir;
    const auto path = dir.file("song.wav");
    test::writeTone(path, test::kWav, 44100, 2, 2.0);
    ASSERT_EQ(SoundSystem::start(), SoundError::None);
    auto playing = SoundStream::open(path);
    auto idle = SoundStream::open(path);
    // One stream will be playing and the other was never played, so the stop is checked for both
    // states.
    ASSERT_TRUE(playing && idle);
    ASSERT_EQ(playing->play(), SoundError::None);
    SoundSystem::shutdown();
    EXPECT_EQ(playing->openState(), StreamOpenState::Closed);
    EXPECT_EQ(idle->openState(), StreamOpenState::Closed);
    EXPECT_FALSE(playing->isPlaying());
    EXPECT_NE(playing->play(), SoundError::None);
    // A new start does not revive handles of the old one.
    ASSERT_EQ(SoundSystem::start(), SoundError::None);
    EXPECT_NE(idle->play(), SoundError::None);
    EXPECT_EQ(idle->openState(), StreamOpenState::Closed);
    // Closing and destroying handles from the earlier run must also work while a new system is
    // running.
    idle->close();
    playing.reset();
}

}  // namespace
}  // namespace stepwright
