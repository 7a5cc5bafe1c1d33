/*
 * Grades a press by its distance from the note and gives the grades their display names.
 */
#include "core/play/judgement.h"

#include <cmath>

namespace stepwright {

std::optional<Judgement> JudgementWindows::Judge(double offsetMs) const {
    const double distance = std::abs(offsetMs);
    // Tried from narrowest to widest, first fit wins: -50 ms is past 41.7 but within 83.3, so
    // Great.
    if (distance <= perfectMs) return Judgement::Perfect;
    if (distance <= greatMs) return Judgement::Great;
    if (distance <= goodMs) return Judgement::Good;
    if (distance <= badMs) return Judgement::Bad;
    return std::nullopt;
}

std::string_view JudgementName(Judgement judgement) {
    // Indexed by the enum's value, so the order must follow Judgement.
    static constexpr std::array<std::string_view, kJudgementCount> kNames = {"PERFECT", "GREAT",
                                                                             "GOOD", "BAD", "MISS"};
    return kNames[static_cast<size_t>(judgement)];
}

}  // namespace stepwright
