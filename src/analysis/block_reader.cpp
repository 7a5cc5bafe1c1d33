/*
 * A producer thread decodes blocks into a bounded queue and the caller takes them in order; one
 * mutex and one condition variable serve both directions.
 */
#include "analysis/block_reader.h"

namespace stepwright {
namespace {

constexpr size_t kBlockFrames = 16384;
// Blocks decoded ahead of the analysis: enough to ride out an uneven pace,
// few enough to keep memory flat (0.5 MB).
constexpr size_t kAhead = 4;

}  // namespace

BlockReader::BlockReader(AudioFile& file) : file_(file), thread_([this] { Run(); }) {}

BlockReader::~BlockReader() {
    {
        // Set under the lock, so that Run cannot test the flag and then fall asleep past the
        // notify.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::vector<float> BlockReader::Next() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !ready_.empty() || finished_; });
    // Empty here means finished_ is set: blocks still queued at the end go out first.
    if (ready_.empty()) return {};
    std::vector<float> block = std::move(ready_.front());
    ready_.pop_front();
    changed_.notify_all();
    return block;
}

void BlockReader::Run() {
    while (true) {
        std::vector<float> block(kBlockFrames * 2);
        // Decoded without the lock, so Next can take queued blocks meanwhile.
        const size_t got = file_.readStereo(block.data(), kBlockFrames);
        block.resize(got * 2);
        std::unique_lock<std::mutex> lock(mutex_);
        if (got == 0) {
            finished_ = true;
            changed_.notify_all();
            return;
        }
        // With four blocks queued, the thread waits here holding a fifth.
        changed_.wait(lock, [this] { return ready_.size() < kAhead || stopping_; });
        if (stopping_) return;
        ready_.push_back(std::move(block));
        changed_.notify_all();
    }
}

}  // namespace stepwright
