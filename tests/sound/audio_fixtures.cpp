/*
 * Supplies the sound tests with throwaway files and a way to wait on playback. A test takes a path
 * from TempDir and fills it with raw bytes or through writeAudio, where a callback computes each
 * sample. Paths travel as UTF-8 strings, so the byte helpers turn them back into filesystem paths
 * before opening a stream.
 */
#include "audio_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace stepwright {
// GoogleTest finds this overload by argument-dependent lookup on SoundError, so it belongs in that
// type's namespace.
void PrintTo(SoundError error, std::ostream* os) {
    *os << static_cast<int>(error) << " (" << SoundErrorText(error) << ")";
}
}  // namespace stepwright

namespace stepwright::test {

TempDir::TempDir() {
    std::random_device random;
    const auto name =
        "stepwright-sound-" + std::to_string(random()) + "-" + std::to_string(random());
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& name) const {
    const auto utf8 =
        (path_ / std::filesystem::path(std::u8string(name.begin(), name.end()))).u8string();
    return std::string(utf8.begin(), utf8.end());
}

void writeAudio(const std::string& path, const AudioKind& kind, int rate, int channels, long frames,
                const Signal& signal) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = kind.format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // A fatal assertion needs a void function and leaves only this one; the calling test runs on.
    ASSERT_NE(file, nullptr) << "cannot write " << path << ": " << sf_strerror(nullptr);
    std::vector<float> block;
    constexpr long kBlock = 4096;
    for (long start = 0; start < frames; start += kBlock) {
        // The last block may be short: 10000 frames go out as 4096, 4096 and 1808.
        const long count = std::min(kBlock, frames - start);
        block.resize(static_cast<std::size_t>(count * channels));
        for (long i = 0; i < count; ++i)
            for (int c = 0; c < channels; ++c)
                block[static_cast<std::size_t>(i * channels + c)] = signal(start + i, c);
        ASSERT_EQ(sf_writef_float(file, block.data(), count), count);
    }
    sf_close(file);
}

void writeTone(const std::string& path, const AudioKind& kind, int rate, int channels,
               double seconds) {
    const double step = 2.0 * 3.14159265358979 * 440.0 / rate;
    // Rounding gives 0.2 s at 44100 Hz its 8820 frames even if the product falls just short.
    writeAudio(path, kind, rate, channels, std::lround(seconds * rate), [step](long frame, int) {
        return static_cast<float>(0.25 * std::sin(step * static_cast<double>(frame)));
    });
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(std::filesystem::path(std::u8string(path.begin(), path.end())),
                      std::ios::binary);
    out << bytes;
}

std::string readBytes(const std::string& path) {
    std::ifstream in(std::filesystem::path(std::u8string(path.begin(), path.end())),
                     std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        // One last look, since the condition may have come true during the final sleep.
        if (std::chrono::steady_clock::now() >= deadline) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace stepwright::test
