#include <gtest/gtest.h>

#include "core/play/key_event_time.h"

namespace stepwright {
namespace {

TEST(KeyEventTime, StampsOnTheSteadyClockGiveThePressTime) {
    const double now = 5'000'123.6;
    struct Case {
        uint64_t stamp;
        double expected;
    };
    const Case cases[] = {
        {5'000'123, 5'000'123},  // arrived at once
        {5'000'093, 5'000'093},  // queued 30 ms
        {5'000'124, now},        // a rounding ahead of now
        {0, now},                // synthesised: no stamp
        {4'990'000, now},        // ten seconds old: another clock
        {5'900'000, now},        // far in the future: another clock
        {123, now},              // a clock counting from elsewhere
    };
    for (const Case& test : cases)
        EXPECT_DOUBLE_EQ(KeyEventSteadyMs(test.stamp, now), test.expected) << test.stamp;
}

TEST(KeyEventTime, StampsThatWrappedIn32BitsAreUnwrapped) {
    const double now = 0x1'0000'0000 + 20.0;  // just past a wrap of the 32-bit stamp
    EXPECT_DOUBLE_EQ(KeyEventSteadyMs(0xFFFF'FFF6, now), 0x1'0000'0000 - 10.0);
    EXPECT_DOUBLE_EQ(KeyEventSteadyMs(15, now), 0x1'0000'0000 + 15.0);
}

}  // namespace
}  // namespace stepwright
