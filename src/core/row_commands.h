#pragma once
// Whole-line recognisers of the row commands that layout and timing read.
// A line matches only as a whole: blanks around a command, or a decimal point
// in a tick, delay or delay-beat value, make it no match.

#include <cstdint>
#include <optional>
#include <string_view>

namespace stepwright {

// "|T<digits>|" or "#TICKCOUNT:<digits>;"
std::optional<int32_t> TickCommandValue(std::wstring_view line);
// "|B<number>|" or "#BPM:<number>;", number = digits with an optional inner point
std::optional<double> TempoCommandValue(std::wstring_view line);
// "|D<digits>|" or "#DELAY:<digits>;"
std::optional<int32_t> DelayCommandValue(std::wstring_view line);
// "|E<digits>|" or "#DELAYBEAT:<digits>;"
std::optional<int32_t> DelayBeatCommandValue(std::wstring_view line);

}  // namespace stepwright
