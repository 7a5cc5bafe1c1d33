/*
 * Answers loudest-level queries over a time range from three tables: single milliseconds, small
 * blocks, and big blocks built from the small ones. The constructor fills both block tables once;
 * a query then walks left to right, taking the largest aligned block that still fits. Peak and RMS
 * are maximised separately, so the two values returned may come from different milliseconds.
 */
#include "render/envelope_maxima.h"

#include <algorithm>
#include <cmath>

namespace stepwright {
namespace {

constexpr int64_t kBlock = 64;
constexpr int64_t kBigBlock = kBlock * kBlock;

void TakeLouder(EnvelopeLevels& into, const EnvelopeLevels& other) {
    into.peak = std::max(into.peak, other.peak);
    into.rms = std::max(into.rms, other.rms);
}

std::vector<EnvelopeLevels> BlockMaxima(const std::vector<EnvelopeLevels>& levels, int64_t size) {
    // The division rounds up so that a short last block gets an entry too: 130 levels at size 64
    // give three blocks.
    std::vector<EnvelopeLevels> blocks(
        static_cast<size_t>((static_cast<int64_t>(levels.size()) + size - 1) / size));
    for (size_t i = 0; i < levels.size(); ++i)
        TakeLouder(blocks[i / static_cast<size_t>(size)], levels[i]);
    return blocks;
}

}  // namespace

EnvelopeMaxima::EnvelopeMaxima(std::shared_ptr<const SongEnvelope> envelope)
    : envelope_(std::move(envelope)) {
    const auto size = static_cast<size_t>(envelope_->Milliseconds());
    blocks_.resize((size + kBlock - 1) / kBlock);
    for (size_t ms = 0; ms < size; ++ms)
        TakeLouder(blocks_[ms / kBlock], {envelope_->peak[ms], envelope_->rms[ms]});
    bigBlocks_ = BlockMaxima(blocks_, kBlock);
}

EnvelopeLevels EnvelopeMaxima::Between(double fromMs, double toMs) const {
    if (toMs < fromMs) std::swap(fromMs, toMs);
    const int64_t size = envelope_->Milliseconds();
    // Also refuses NaN; the clamps keep huge times from overflowing.
    if (!(toMs >= 0) || !(fromMs < static_cast<double>(size))) return {};
    const auto first = static_cast<int64_t>(std::max(std::floor(fromMs), 0.0));
    const auto end = static_cast<int64_t>(std::min(std::ceil(toMs), static_cast<double>(size)));
    // Equal times still read one millisecond: 5 to 5 gives first 5, end 5 and last 6.
    const int64_t last = std::min(std::max(end, first + 1), size);
    EnvelopeLevels levels;
    // From 60 to 200 this takes 60-63 singly, the blocks at 64 and 128, then 192-199 singly: 14
    // steps instead of 140.
    for (int64_t ms = first; ms < last;) {
        if (ms % kBigBlock == 0 && ms + kBigBlock <= last) {
            TakeLouder(levels, bigBlocks_[static_cast<size_t>(ms / kBigBlock)]);
            ms += kBigBlock;
        } else if (ms % kBlock == 0 && ms + kBlock <= last) {
            TakeLouder(levels, blocks_[static_cast<size_t>(ms / kBlock)]);
            ms += kBlock;
        } else {
            TakeLouder(levels, {envelope_->peak[static_cast<size_t>(ms)],
                                envelope_->rms[static_cast<size_t>(ms)]});
            ++ms;
        }
    }
    return levels;
}

}  // namespace stepwright
