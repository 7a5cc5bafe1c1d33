/*
 * Checks the curve of limitSample: unchanged up to 0.9, then a smooth bend that keeps rising yet
 * stays under full scale, mirrored for negative input, with defined results for NaN and infinity.
 */
#include "sound/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace stepwright {
namespace {

TEST(Limiter, LeavesOrdinaryLevelsUntouched) {
    for (float x : {0.0f, 0.1f, -0.25f, 0.5f, -0.75f, 0.9f, -0.9f})
        EXPECT_EQ(limitSample(x), x) << x;
}

TEST(Limiter, KeepsLoudSumsBelowFullScaleAndInOrder) {
    float previous = limitSample(0.9f);
    for (float x = 0.91f; x < 8.0f; x += 0.01f) {
        const float y = limitSample(x);
        EXPECT_LT(y, 1.0f) << x;
        // Strictly greater, so a curve that flattens out anywhere below 8.0 fails as well.
        EXPECT_GT(y, previous) << "loudness order lost at " << x;
        EXPECT_FLOAT_EQ(limitSample(-x), -y) << x;
        previous = y;
    }
}

TEST(Limiter, BendsWithoutACornerAtTheKnee) {
    // Slope just above the knee stays close to 1: no audible kink.
    const float slope = (limitSample(0.9001f) - limitSample(0.9f)) / 0.0001f;
    EXPECT_NEAR(slope, 1.0f, 0.01f);
}

TEST(Limiter, SilencesNonNumbersAndCapsInfinity) {
    EXPECT_EQ(limitSample(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    // Infinity may land on 1.0 itself, while the finite inputs tested above must stay below it.
    EXPECT_LE(limitSample(std::numeric_limits<float>::infinity()), 1.0f);
    EXPECT_GE(limitSample(-std::numeric_limits<float>::infinity()), -1.0f);
}

}  // namespace
}  // namespace stepwright
