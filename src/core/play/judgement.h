#pragma once
// How far from its note a press may land for each judgement. A press
// farther than the Bad window from every note in its lane judges nothing.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace stepwright {

enum class Judgement { Perfect, Great, Good, Bad, Miss };
inline constexpr size_t kJudgementCount = 5;

struct JudgementWindows {
    // Each the largest |press - note| in ms for that judgement: 2.5, 5, 7.5
    // and 10 frames at 60 frames a second.
    double perfectMs = 41.7;
    double greatMs = 83.3;
    double goodMs = 125.0;
    double badMs = 166.7;
    // A long note let go this close before its end counts as held to the end.
    double releaseMs = 83.3;

    // Nothing when the offset lies outside the Bad window.
    std::optional<Judgement> Judge(double offsetMs) const;
};

// Perfect, Great and Good carry the combo on; Bad and Miss break it.
inline bool KeepsCombo(Judgement judgement) { return judgement <= Judgement::Good; }

// "PERFECT", "GREAT", "GOOD", "BAD", "MISS", as the game shows them.
std::string_view JudgementName(Judgement judgement);

}  // namespace stepwright
