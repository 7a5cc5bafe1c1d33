#pragma once
// Stream breakdown as players write it: "32 (4) 16" is 32 measures of
// unbroken 16th notes, a break of 4 measures, then 16 more.
//
// The rules: a measure (four beats, the same measures as the density) is a
// stream measure when each of its sixteen 16th positions (beats 4m, 4m + 1/4,
// ..., 4m + 15/4) is a row on which an arrow starts. Rows between those
// positions (32nds) neither help nor break it. A run is a maximal sequence of
// stream measures in a row; the number in brackets is how many measures lie
// between two runs. Measures before the first run and after the last are not
// shown. For example, with S a stream measure and - any other:
//     - S S S - - S S -   gives   "3 (2) 2"

#include <cstdint>
#include <string>
#include <vector>

namespace stepwright {

struct StreamRun {
    int32_t firstMeasure = 0;
    int32_t measures = 0;
    bool operator==(const StreamRun&) const = default;
};

struct StreamBreakdown {
    std::vector<StreamRun> runs;
    int32_t streamMeasures = 0;  // the runs' measures together
    bool operator==(const StreamBreakdown&) const = default;
};

// From the measures' stream flags, in measure order from measure 0.
StreamBreakdown BreakdownOfMeasures(const std::vector<bool>& streamMeasures);
// "32 (4) 16"; empty when there is no stream.
std::string StreamBreakdownText(const StreamBreakdown& breakdown);

}  // namespace stepwright
