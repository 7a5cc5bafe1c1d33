#pragma once

#include "sound/sound_error.h"

#include <sndfile.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace stepwright {
// Failures name the error and its text instead of dumping bytes.
void PrintTo(SoundError error, std::ostream* os);
}  // namespace stepwright

namespace stepwright::test {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // UTF-8 path of a file in the folder.
    std::string file(const std::string& name) const;

private:
    std::filesystem::path path_;
};

struct AudioKind {
    const char* name;  // for test names and file extensions
    const char* extension;
    int format;  // libsndfile major | minor format
    bool lossy;
};

const AudioKind kWav{"Wav", "wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, false};
const AudioKind kWav16{"Wav16", "wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, false};
const AudioKind kFlac{"Flac", "flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, false};
const AudioKind kOgg{"Ogg", "ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, true};
const AudioKind kOpus{"Opus", "opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, true};
const AudioKind kMp3{"Mp3", "mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, true};

// Value of channel `channel` at frame `frame`.
using Signal = std::function<float(long frame, int channel)>;

// Writes `frames` frames of `signal`; fails the current test on error.
void writeAudio(const std::string& path, const AudioKind& kind, int rate, int channels, long frames,
                const Signal& signal);
// A quiet 440 Hz tone, long enough for timing tests.
void writeTone(const std::string& path, const AudioKind& kind, int rate, int channels,
               double seconds);
void writeBytes(const std::string& path, const std::string& bytes);
std::string readBytes(const std::string& path);

// Polls `done` every millisecond until it holds or `timeout` passes.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

}  // namespace stepwright::test
