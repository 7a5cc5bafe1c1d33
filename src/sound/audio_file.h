#pragma once

#include "sound/sound_error.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

typedef struct sf_private_tag SNDFILE;

namespace stepwright {

// A song file read through libsndfile, delivered as interleaved stereo float
// frames whatever its channel count (mono is doubled, extra channels beyond
// the first two are left out).
class AudioFile {
public:
    AudioFile() = default;
    ~AudioFile();
    AudioFile(const AudioFile&) = delete;
    AudioFile& operator=(const AudioFile&) = delete;

    // `path` is UTF-8. Fails with FileNotFound, UnknownFormat or FileLoad.
    SoundError open(const std::string& path);
    void close();
    bool isOpen() const { return file_ != nullptr; }

    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }
    // As the header says; some decoders deliver fewer frames than that.
    std::int64_t declaredFrames() const { return declaredFrames_; }

    // Reads up to `frames` frames; 0 at the end of the file or on a read error.
    std::size_t readStereo(float* out, std::size_t frames);
    // Moves to a frame from the start; positions past the end go to the end.
    bool seek(std::int64_t frame);

private:
    SNDFILE* file_ = nullptr;
    int rate_ = 0;
    int channels_ = 0;
    std::int64_t declaredFrames_ = 0;
    std::vector<float> scratch_;
};

}  // namespace stepwright
