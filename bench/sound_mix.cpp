// Prints what mixing four streams costs, as a share of one core:
//  1. the audio callback alone (summing and limiting), driven directly;
//  2. decoding and resampling that feed it (the decoder thread's work);
//  3. the whole layer playing for real on SDL's dummy driver, measured as the
//     process's CPU time over wall time, minus an idle device's share.
// Target: at most 2 % of one core for the whole. The whole is measured again
// with a click track on the first stream (a click every 125 ms), at 100 % and
// at 50 % speed (every stream slowed through the stretcher): targets 2 % and
// 15 %.
#include "sound/mixer.h"
#include "sound/sound_stream.h"
#include "sound/sound_system.h"
#include "sound/stream_core.h"

#include <sndfile.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace stepwright;

namespace {

struct Song {
    const char* name;
    int format;
    int rate;
    int channels;
};

// Typical song files: different formats, one at a rate that is resampled.
const Song kSongs[] = {
    {"a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2},
    {"b.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 2},
    {"c.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2},
    {"d.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2},
};

bool writeSong(const std::string& path, const Song& song, double seconds) {
    SF_INFO info{};
    info.samplerate = song.rate;
    info.channels = song.channels;
    info.format = song.format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    const long frames = std::lround(seconds * song.rate);
    std::vector<float> block(4096 * static_cast<std::size_t>(song.channels));
    for (long start = 0; start < frames; start += 4096) {
        const long count = std::min(4096L, frames - start);
        for (long i = 0; i < count; ++i) {
            const double t = static_cast<double>(start + i) / song.rate;
            for (int c = 0; c < song.channels; ++c)
                block[static_cast<std::size_t>(i * song.channels + c)] =
                    static_cast<float>(0.2 * std::sin(2 * M_PI * (220.0 + 110.0 * c) * t) +
                                       0.1 * std::sin(2 * M_PI * 3520.0 * t));
        }
        sf_writef_float(file, block.data(), count);
    }
    sf_close(file);
    return true;
}

double threadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double processSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Figures 1 and 2: the engine's pieces driven by hand, as fast as they go.
void measurePieces(const std::vector<std::string>& paths) {
    constexpr int kRate = 44100;
    constexpr std::size_t kBuffer = 1024;
    constexpr double kAudioSeconds = 120.0;
    std::vector<std::shared_ptr<StreamCore>> streams;
    Mixer mixer;
    for (const auto& path : paths) {
        SoundError error = SoundError::None;
        auto stream = StreamCore::open(path, kRate, error);
        if (!stream) {
            std::printf("cannot open %s: %s\n", path.c_str(), SoundErrorText(error));
            return;
        }
        mixer.claim(stream.get());
        stream->phase.store(StreamCore::Playing);
        streams.push_back(std::move(stream));
    }
    std::vector<float> out(kBuffer * 2);
    double mixing = 0.0, decoding = 0.0;
    const auto buffers = static_cast<long>(kAudioSeconds * kRate / kBuffer);
    for (long b = 0; b < buffers; ++b) {
        double t0 = threadSeconds();
        for (auto& stream : streams) {
            if (stream->phase.load() == StreamCore::Ended) {
                stream->restartAt(0);  // loop the song
                stream->phase.store(StreamCore::Playing);
            }
            stream->fill();
        }
        double t1 = threadSeconds();
        mixer.mix(out.data(), kBuffer);
        double t2 = threadSeconds();
        decoding += t1 - t0;
        mixing += t2 - t1;
    }
    const double audio = static_cast<double>(buffers * static_cast<long>(kBuffer)) / kRate;
    std::printf("audio callback, mixing 4 streams:          %6.3f %% of one core\n",
                100.0 * mixing / audio);
    std::printf("decoding and resampling 4 streams:         %6.3f %% of one core\n",
                100.0 * decoding / audio);
}

// Figure 3: the real thing on the dummy driver.
void measureLayer(const std::vector<std::string>& paths, double rate, bool clicks,
                  const char* target) {
    using namespace std::chrono;
    constexpr auto kSpan = seconds(8);
    SoundOptions options;
    options.driver = "dummy";
    options.measureMixing = true;
    if (SoundSystem::start(options) != SoundError::None) {
        std::printf("cannot start the sound system: %s\n", SoundSystem::lastDetail().c_str());
        return;
    }
    // An idle device first: SDL's own thread costs something without us.
    std::this_thread::sleep_for(milliseconds(300));
    double cpu0 = processSeconds();
    auto wall0 = steady_clock::now();
    std::this_thread::sleep_for(seconds(3));
    const double idleShare =
        (processSeconds() - cpu0) / duration<double>(steady_clock::now() - wall0).count();

    std::vector<std::unique_ptr<SoundStream>> streams;
    for (const auto& path : paths) {
        streams.push_back(SoundStream::open(path));
        if (!streams.back() || streams.back()->setRate(rate) != SoundError::None ||
            streams.back()->play() != SoundError::None) {
            std::printf("cannot play %s\n", path.c_str());
            return;
        }
    }
    if (clicks) {
        std::vector<double> times;
        for (double ms = 0; ms < 30'000; ms += 125) times.push_back(ms);
        streams.front()->setClicks(times);
    }
    std::printf("-- four streams at %.0f %% speed%s\n", rate * 100,
                clicks ? ", with a click track" : "");
    std::this_thread::sleep_for(milliseconds(300));
    const long long mix0 = SoundSystem::mixNanoseconds();
    cpu0 = processSeconds();
    wall0 = steady_clock::now();
    std::this_thread::sleep_for(kSpan);
    const double wall = duration<double>(steady_clock::now() - wall0).count();
    const double busyShare = (processSeconds() - cpu0) / wall;
    const double callbackShare =
        static_cast<double>(SoundSystem::mixNanoseconds() - mix0) * 1e-9 / wall;
    std::printf("playing for real, audio callback only:     %6.3f %% of one core\n",
                100.0 * callbackShare);
    std::printf(
        "playing for real, whole process:           %6.3f %% of one core (idle device %.3f %%)\n",
        100.0 * busyShare, 100.0 * idleShare);
    std::printf(
        "=> they cost                               %6.3f %% of one core (target: at most %s)\n",
        100.0 * (busyShare - idleShare), target);
    streams.clear();
    SoundSystem::shutdown();
}

}  // namespace

int main() {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("stepwright-sound-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::vector<std::string> paths;
    for (const auto& song : kSongs) {
        paths.push_back((dir / song.name).string());
        if (!writeSong(paths.back(), song, 30.0)) {
            std::printf("cannot write %s\n", paths.back().c_str());
            return 1;
        }
    }
    measurePieces(paths);
    measureLayer(paths, 1.0, false, "2 %");
    measureLayer(paths, 1.0, true, "2 %");
    measureLayer(paths, 0.5, true, "15 %");
    std::filesystem::remove_all(dir);
    return 0;
}
