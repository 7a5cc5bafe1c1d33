#pragma once
// Decodes a song on a thread of its own while the caller analyses what has
// arrived: decoding an Ogg file takes about as long as the analysis, and
// the machine has two cores.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/audio_file.h"

namespace stepwright {

class BlockReader {
public:
    // `file` is open and is read only by the reader's thread until it is destroyed.
    explicit BlockReader(AudioFile& file);
    ~BlockReader();
    BlockReader(const BlockReader&) = delete;
    BlockReader& operator=(const BlockReader&) = delete;

    // The next block of stereo frames (two floats a frame); empty at the end.
    std::vector<float> Next();

private:
    void Run();
    AudioFile& file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<float>> ready_;
    bool finished_ = false;  // the file is read to its end
    bool stopping_ = false;  // the caller no longer wants blocks
    std::thread thread_;     // last: starts once everything above exists
};

}  // namespace stepwright
