#include "sound/sound_stream.h"
#include "sound/sound_system.h"

#include "audio_fixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace stepwright {
namespace {

using namespace std::chrono_literals;

class StreamLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SoundSystem::start(), SoundError::None) << SoundSystem::lastDetail();
        shortFile_ = dir_.file("short.wav");
        test::writeTone(shortFile_, test::kWav16, 44100, 2, 0.2);
        longFile_ = dir_.file("long.flac");
        test::writeTone(longFile_, test::kFlac, 48000, 1, 3.0);
    }
    void TearDown() override { SoundSystem::shutdown(); }

    std::unique_ptr<SoundStream> open(const std::string& path) {
        auto stream = SoundStream::open(path);
        EXPECT_NE(stream, nullptr);
        return stream;
    }

    test::TempDir dir_;
    std::string shortFile_;
    std::string longFile_;
};

TEST_F(StreamLifecycleTest, EndCallbackRunsOnceOnTheAudioThread) {
    auto stream = open(shortFile_);
    ASSERT_TRUE(stream);
    std::atomic<int> calls{0};
    std::atomic<bool> onTestThread{false};
    const auto testThread = std::this_thread::get_id();
    ASSERT_EQ(stream->setEndCallback([&] {
        onTestThread = std::this_thread::get_id() == testThread;
        ++calls;
    }),
              SoundError::None);
    ASSERT_EQ(stream->play(), SoundError::None);
    ASSERT_TRUE(test::waitUntil([&] { return calls.load() > 0; }, 2s));
    // The device keeps running; the stream must not report its end again.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(calls.load(), 1);
    EXPECT_FALSE(onTestThread.load());
    EXPECT_TRUE(stream->hasEnded());
    EXPECT_FALSE(stream->isPlaying());
    EXPECT_EQ(stream->openState(), StreamOpenState::Ready);
    EXPECT_EQ(stream->positionMs(), 200);
}

TEST_F(StreamLifecycleTest, PlayAfterTheEndStartsOverAndEndsOnceMore) {
    auto stream = open(shortFile_);
    ASSERT_TRUE(stream);
    std::atomic<int> calls{0};
    stream->setEndCallback([&] { ++calls; });
    ASSERT_EQ(stream->play(), SoundError::None);
    ASSERT_EQ(stream->play(), SoundError::None);  // already playing: no second voice
    ASSERT_TRUE(test::waitUntil([&] { return calls.load() == 1; }, 2s));
    ASSERT_EQ(stream->play(), SoundError::None);
    EXPECT_LT(stream->positionMs(), 100);
    EXPECT_FALSE(stream->hasEnded());
    ASSERT_TRUE(test::waitUntil([&] { return calls.load() == 2; }, 2s));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(calls.load(), 2);
}

TEST_F(StreamLifecycleTest, EndCallbackNeverRunsAfterClose) {
    // Close at moments around the end of the file, including while the audio
    // thread is about to report it; whatever has not run by the time close
    // returns must never run.
    for (int round = 0; round < 12; ++round) {
        auto stream = open(shortFile_);
        ASSERT_TRUE(stream);
        std::atomic<int> calls{0};
        stream->setEndCallback([&] {
            std::this_thread::sleep_for(2ms);  // widen the window for a racing close
            ++calls;
        });
        ASSERT_EQ(stream->play(), SoundError::None);
        std::this_thread::sleep_for(std::chrono::milliseconds(150 + 8 * round));
        stream->close();
        const int atClose = calls.load();
        EXPECT_LE(atClose, 1);
        std::this_thread::sleep_for(60ms);
        EXPECT_EQ(calls.load(), atClose) << "round " << round;
    }
}

TEST_F(StreamLifecycleTest, CloseWaitsForAnEndCallbackThatIsRunning) {
    // Close lands while the audio thread is inside the end callback: close
    // must not return before the callback has finished, or its effects would
    // come after the close.
    auto stream = open(shortFile_);
    ASSERT_TRUE(stream);
    std::atomic<bool> entered{false};
    std::atomic<bool> finished{false};
    stream->setEndCallback([&] {
        entered = true;
        std::this_thread::sleep_for(80ms);
        finished = true;
    });
    ASSERT_EQ(stream->play(), SoundError::None);
    ASSERT_TRUE(test::waitUntil([&] { return entered.load(); }, 2s));
    stream->close();
    EXPECT_TRUE(finished.load());
}

TEST_F(StreamLifecycleTest, ShutDownWhileAnEndCallbackRuns) {
    // Shut-down waits for the audio thread; the callback meanwhile asks the
    // system about itself. Neither may wait for the other.
    auto stream = open(shortFile_);
    ASSERT_TRUE(stream);
    std::atomic<bool> entered{false};
    std::atomic<int> rateSeen{-1};
    stream->setEndCallback([&] {
        entered = true;
        std::this_thread::sleep_for(50ms);
        rateSeen = SoundSystem::isStarted() ? SoundSystem::deviceRate() : 0;
    });
    ASSERT_EQ(stream->play(), SoundError::None);
    ASSERT_TRUE(test::waitUntil([&] { return entered.load(); }, 2s));
    SoundSystem::shutdown();
    EXPECT_NE(rateSeen.load(), -1) << "shut-down returned before the callback finished";
    EXPECT_EQ(stream->openState(), StreamOpenState::Closed);
}

TEST_F(StreamLifecycleTest, CloseStopsAtOnceAndIsFinal) {
    auto stream = open(longFile_);
    ASSERT_TRUE(stream);
    std::atomic<int> calls{0};
    stream->setEndCallback([&] { ++calls; });
    ASSERT_EQ(stream->play(), SoundError::None);
    std::this_thread::sleep_for(150ms);
    stream->close();
    EXPECT_EQ(stream->openState(), StreamOpenState::Closed);
    EXPECT_FALSE(stream->isPlaying());
    EXPECT_NE(stream->play(), SoundError::None);
    EXPECT_NE(stream->seekMs(100), SoundError::None);
    EXPECT_NE(stream->setEndCallback([] {}), SoundError::None);
    stream->close();  // harmless
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(calls.load(), 0);
    // The system is unaffected: a new stream plays.
    auto next = open(shortFile_);
    ASSERT_TRUE(next);
    ASSERT_EQ(next->play(), SoundError::None);
    EXPECT_TRUE(test::waitUntil([&] { return next->hasEnded(); }, 2s));
}

TEST_F(StreamLifecycleTest, CloseAndReleaseFromInsideTheEndCallback) {
    // The pattern of an owner that drops its stream as soon as it ends: the
    // end callback closes and even destroys the handle on the audio thread.
    std::unique_ptr<SoundStream> stream = open(shortFile_);
    ASSERT_TRUE(stream);
    SoundStream* raw = stream.get();
    std::atomic<bool> done{false};
    std::atomic<int> stateInCallback{-1};
    raw->setEndCallback([&] {
        raw->close();
        stateInCallback = static_cast<int>(raw->openState());
        stream.reset();
        done = true;
    });
    ASSERT_EQ(raw->play(), SoundError::None);
    ASSERT_TRUE(test::waitUntil([&] { return done.load(); }, 2s));
    EXPECT_EQ(stateInCallback.load(), static_cast<int>(StreamOpenState::Closed));
    // Still fully working afterwards, shut-down included.
    auto next = open(longFile_);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->play(), SoundError::None);
}

TEST_F(StreamLifecycleTest, OwnerCallsFromTheAudioThreadAreRefusedNotDeadlocked) {
    auto stream = open(shortFile_);
    ASSERT_TRUE(stream);
    std::atomic<int> playResult{-1}, seekResult{-1}, openFailed{-1};
    std::atomic<bool> done{false};
    stream->setEndCallback([&] {
        playResult = static_cast<int>(stream->play());
        seekResult = static_cast<int>(stream->seekMs(0));
        openFailed = SoundStream::open(shortFile_) == nullptr;
        SoundSystem::shutdown();  // ignored here; it would wait for itself
        done = true;
    });
    ASSERT_EQ(stream->play(), SoundError::None);
    ASSERT_TRUE(test::waitUntil([&] { return done.load(); }, 2s));
    EXPECT_EQ(playResult.load(), static_cast<int>(SoundError::InvalidParameter));
    EXPECT_EQ(seekResult.load(), static_cast<int>(SoundError::InvalidParameter));
    EXPECT_EQ(openFailed.load(), 1);
    EXPECT_TRUE(SoundSystem::isStarted());
}

TEST_F(StreamLifecycleTest, ReplacingTheEndCallbackWhilePlaying) {
    auto stream = open(shortFile_);
    ASSERT_TRUE(stream);
    std::atomic<int> oldCalls{0}, newCalls{0};
    stream->setEndCallback([&] { ++oldCalls; });
    ASSERT_EQ(stream->play(), SoundError::None);
    ASSERT_EQ(stream->setEndCallback([&] { ++newCalls; }), SoundError::None);
    ASSERT_TRUE(test::waitUntil([&] { return newCalls.load() == 1; }, 2s));
    EXPECT_EQ(oldCalls.load(), 0);
    // Removing it: the end still shows through hasEnded.
    ASSERT_EQ(stream->setEndCallback(nullptr), SoundError::None);
    ASSERT_EQ(stream->play(), SoundError::None);
    ASSERT_TRUE(test::waitUntil([&] { return stream->hasEnded(); }, 2s));
    EXPECT_EQ(newCalls.load(), 1);
}

TEST_F(StreamLifecycleTest, VoicesRunOutCleanlyAndComeBackOnClose) {
    std::vector<std::unique_ptr<SoundStream>> streams;
    for (int i = 0; i < 32; ++i) {
        streams.push_back(open(longFile_));
        ASSERT_TRUE(streams.back());
        ASSERT_EQ(streams.back()->play(), SoundError::None) << i;
    }
    auto extra = open(longFile_);
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->play(), SoundError::NoFreeChannel);
    streams.front()->close();
    EXPECT_EQ(extra->play(), SoundError::None);
}

TEST_F(StreamLifecycleTest, ConcurrentOwnersOpenPlaySeekAndClose) {
    // Several owner threads, as with several chart windows each playing a
    // song, hammering the layer while the audio thread mixes.
    std::atomic<int> failures{0};
    std::vector<std::thread> owners;
    for (int t = 0; t < 3; ++t) {
        owners.emplace_back([&, t] {
            for (int i = 0; i < 15; ++i) {
                auto stream = SoundStream::open(t == 1 ? shortFile_ : longFile_);
                if (!stream || stream->play() != SoundError::None) {
                    ++failures;
                    continue;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(3 * ((i + t) % 5)));
                stream->seekMs(37 * i);
                if (i % 3 == 0) continue;  // destroyed while playing
                stream->close();
            }
        });
    }
    for (auto& owner : owners) owner.join();
    EXPECT_EQ(failures.load(), 0);
}

}  // namespace
}  // namespace stepwright
