#pragma once
// The timing lists of an .ssc file (beat=value,...), on StepMania's grid of
// 48 rows a beat.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stepwright::exchange {

struct Refusal;

struct TimingEntry {
    int64_t position = 0;  // in 48ths of a beat
    std::vector<long double> values;
};

// Entries sorted by position (a later entry at the same position replaces an
// earlier one). Refuses, with a reason in *refusal, an entry that is not beat
// followed by valueCount numbers, or a beat past maxPosition, or below 0
// unless negativeBeats is given: such entries are then left out and counted.
bool ParseTimingList(std::string_view tag, std::string_view text, size_t valueCount,
                     int64_t maxPosition, std::vector<TimingEntry>& entries, Refusal* refusal,
                     size_t* negativeBeats = nullptr);

// Whether a list holds anything but entries at beat 0 with these values
// (the defaults StepMania writes for a tag that is not in use).
bool OnlyDefaults(const std::vector<TimingEntry>& entries,
                  const std::vector<long double>& defaults);

}  // namespace stepwright::exchange
