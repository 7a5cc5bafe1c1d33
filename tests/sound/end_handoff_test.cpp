/*
 * Checks that work bound through an EndHandoff to a stream's end runs once, on the thread that
 * owns the stream. The handoff posts into a WorkQueue, and the test thread plays the owner by
 * draining it, so the callback body runs inside runOne.
 */
#include "sound/end_handoff.h"
#include "sound/sound_system.h"

#include "audio_fixtures.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace stepwright {
namespace {

using namespace std::chrono_literals;

// Stands in for an owner's event loop.
class WorkQueue {
public:
    void post(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
        ready_.notify_one();
    }
    // Runs queued work on the calling thread; false when nothing came in time.
    bool runOne(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        // The predicate covers work posted before the wait began as well as spurious wakeups.
        if (!ready_.wait_for(lock, timeout, [&] { return !queue_.empty(); })) return false;
        auto work = std::move(queue_.front());
        queue_.pop_front();
        // Work runs unlocked so that it can post again without deadlocking on the mutex.
        lock.unlock();
        work();
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> queue_;
};

TEST(EndHandoff, RunsTheEndsWorkOnTheOwnersThreadOnce) {
    ASSERT_EQ(SoundSystem::start(), SoundError::None) << SoundSystem::lastDetail();
    test::TempDir dir;
    const auto path = dir.file("short.ogg");
    test::writeTone(path, test::kOgg, 44100, 2, 0.2);
    auto stream = SoundStream::open(path);
    ASSERT_TRUE(stream);

    WorkQueue queue;
    EndHandoff handoff([&](std::function<void()> work) { queue.post(std::move(work)); });
    int runs = 0;
    std::thread::id ranOn;
    stream->setEndCallback(handoff.bind([&] {
        ++runs;
        ranOn = std::this_thread::get_id();
        stream->close();  // the owner's thread may do anything with the stream
    }));
    ASSERT_EQ(stream->play(), SoundError::None);
    ASSERT_TRUE(queue.runOne(2s));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(stream->openState(), StreamOpenState::Closed);
    // A second delivery would turn up here; waiting out the full 200 ms is the passing case.
    EXPECT_FALSE(queue.runOne(200ms));
    SoundSystem::shutdown();
}

}  // namespace
}  // namespace stepwright
