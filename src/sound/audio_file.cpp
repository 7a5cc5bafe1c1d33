#include "sound/audio_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace stepwright {

namespace {

// Whether the file starts the way some audio file does. libsndfile gives the
// same error for a damaged song and for a file that was never one; the user
// is told which of the two it is.
bool startsLikeAudio(const std::filesystem::path& path) {
    unsigned char head[12] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (in.gcount() < 4) return false;
    static const char* const kMagic[] = {"RIFF", "RIFX", "RF64", "fLaC", "OggS", "FORM",
                                         ".snd", "caff", "wvpk", "ID3",  "BW64"};
    for (const char* magic : kMagic)
        if (std::memcmp(head, magic, std::strlen(magic)) == 0) return true;
    // A bare MPEG audio frame: eleven sync bits.
    return head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
}

}  // namespace

AudioFile::~AudioFile() { close(); }

SoundError AudioFile::open(const std::string& path) {
    close();
    // libsndfile reports a missing file and an unreadable one alike; the user
    // is told which it is.
    std::error_code ec;
    const auto fsPath = std::filesystem::path(std::u8string(path.begin(), path.end()));
    if (path.empty() || !std::filesystem::exists(fsPath, ec)) return SoundError::FileNotFound;
    if (!std::filesystem::is_regular_file(fsPath, ec)) return SoundError::UnknownFormat;

    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return sf_error(nullptr) != SF_ERR_UNRECOGNISED_FORMAT && startsLikeAudio(fsPath)
                   ? SoundError::FileLoad
                   : SoundError::UnknownFormat;
    if (info.channels < 1 || info.samplerate < 1 || info.samplerate > 768000) {
        sf_close(file);
        return SoundError::UnknownFormat;
    }
    file_ = file;
    rate_ = info.samplerate;
    channels_ = info.channels;
    declaredFrames_ = info.frames;
    // Decoders may hand back values beyond full scale (lossy formats overshoot);
    // leave them be, the mixer's limiter deals with peaks.
    sf_command(file_, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    return SoundError::None;
}

void AudioFile::close() {
    if (file_) sf_close(file_);
    file_ = nullptr;
    rate_ = channels_ = 0;
    declaredFrames_ = 0;
}

std::size_t AudioFile::readStereo(float* out, std::size_t frames) {
    if (!file_ || frames == 0) return 0;
    if (channels_ == 2)
        return static_cast<std::size_t>(
            std::max<sf_count_t>(0, sf_readf_float(file_, out, static_cast<sf_count_t>(frames))));
    scratch_.resize(frames * static_cast<std::size_t>(channels_));
    const auto got = static_cast<std::size_t>(std::max<sf_count_t>(
        0, sf_readf_float(file_, scratch_.data(), static_cast<sf_count_t>(frames))));
    const auto ch = static_cast<std::size_t>(channels_);
    for (std::size_t i = 0; i < got; ++i) {
        out[i * 2] = scratch_[i * ch];
        out[i * 2 + 1] = scratch_[i * ch + (ch > 1 ? 1 : 0)];
    }
    return got;
}

bool AudioFile::seek(std::int64_t frame) {
    if (!file_) return false;
    frame = std::max<std::int64_t>(0, frame);
    if (declaredFrames_ > 0) frame = std::min(frame, declaredFrames_);
    if (sf_seek(file_, frame, SEEK_SET) >= 0) return true;
    // Some decoders refuse a seek onto the very end (or a declared length
    // longer than the data); reading to the end gets there just the same.
    if (sf_seek(file_, 0, SEEK_SET) < 0) return false;
    std::vector<float> skip(4096 * 2);
    std::int64_t left = frame;
    while (left > 0) {
        const auto got =
            readStereo(skip.data(), static_cast<std::size_t>(std::min<std::int64_t>(left, 4096)));
        if (got == 0) break;
        left -= static_cast<std::int64_t>(got);
    }
    return true;
}

}  // namespace stepwright
