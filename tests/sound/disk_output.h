#pragma once
// What the device receives, read back from SDL's disk driver: raw 32-bit
// float stereo frames, silence included from the moment the device opens.
// Each test points SDL_DISKAUDIOFILE at a file of its own.

#include "sound/sound_system.h"

#include "audio_fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace stepwright::test {

class DiskOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        output_ = dir_.file("device.raw");
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        SoundOptions options;
        options.driver = "disk";
        ASSERT_EQ(SoundSystem::start(options), SoundError::None) << SoundSystem::lastDetail();
    }
    void TearDown() override { SoundSystem::shutdown(); }

    // Shuts the device down (which flushes the file) and returns its
    // interleaved stereo samples.
    std::vector<float> deviceOutput() {
        SoundSystem::shutdown();
        const auto bytes = readBytes(output_);
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    TempDir dir_;
    std::string output_;
};

}  // namespace stepwright::test
