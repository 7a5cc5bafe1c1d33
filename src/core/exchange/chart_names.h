#pragma once
// Names for the charts of a file of several: the caption of a window
// ("Song Title - Hard 17") and a file name for each chart written apart.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/simfile.h"

namespace stepwright::exchange {

// One caption per chart, in order: the song's title, the difficulty and the
// meter; charts that would share a caption are told apart by their steps
// type, then by a number.
std::vector<std::string> ChartCaptions(std::string_view songTitle,
                                       const std::vector<ChartSummary>& charts);

// One file name stem per chart, in order: title, steps type, difficulty and
// meter, made safe (SafeFileStem) and unique regardless of letter case.
std::vector<std::string> ChartFileStems(std::string_view songTitle,
                                        const std::vector<ChartSummary>& charts);

// UTF-8 text as a file name: no path separators, control characters or
// characters other systems refuse (each becomes '_'), no leading dots or
// blanks, no trailing dots or blanks, at most maxBytes bytes (never cutting
// a character in two); "chart" when nothing is left.
std::string SafeFileStem(std::string_view text, size_t maxBytes = 120);

// The names in order, a later one that equals an earlier one (regardless of
// ASCII letter case) with " (2)", " (3)", ... added.
std::vector<std::string> UniqueNames(const std::vector<std::string>& names);

}  // namespace stepwright::exchange
