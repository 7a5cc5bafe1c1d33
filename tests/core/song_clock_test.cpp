#include <gtest/gtest.h>

#include <cmath>

#include "core/play/song_clock.h"

namespace stepwright {
namespace {

// Reports in 20 ms steps of the audio buffer, read every 16 ms frame: the
// clock runs smoothly, never backwards, and stays near the true song time.
TEST(SongClock, RunsBetweenCoarseReportsWithoutGoingBack) {
    SongClock clock;
    clock.Start(0, 5000, 0.5);  // half speed from 5 s
    double previous = clock.SongTimeAt(0);
    for (double steady = 16; steady < 3000; steady += 16) {
        const double truth = 5000 + steady * 0.5;
        const double reported = std::floor(truth / 20) * 20;
        clock.Report(steady, reported);
        const double now = clock.SongTimeAt(steady);
        EXPECT_GT(now, previous) << steady;
        EXPECT_NEAR(now, truth, 20) << steady;
        previous = now;
    }
}

TEST(SongClock, ASeekMovesItAtOnce) {
    SongClock clock;
    clock.Start(0, 0);
    clock.Report(100, 100 + SongClock::kSnapMs + 1);
    EXPECT_EQ(clock.SongTimeAt(100), 100 + SongClock::kSnapMs + 1);
    clock.Report(200, 150);  // the sound stalled
    EXPECT_EQ(clock.SongTimeAt(200), 150);
}

}  // namespace
}  // namespace stepwright
