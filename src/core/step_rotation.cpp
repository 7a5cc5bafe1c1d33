// Mirroring and turning the steps of one pad, or of both pads as one wide pad.
// Each transform is a permutation of the ten panels; the codes move unchanged,
// so long notes move with their notes, and the characters past the panels
// stay where they are.

#include <algorithm>
#include <array>
#include <optional>

#include "core/chart_data.h"

namespace stepwright {
namespace {

// sources[i] is the panel whose old code becomes the new code of panel i.
using PanelSources = std::array<int, kPanelCount>;
using PadSources = std::array<int, 5>;

// Panels of one pad: 0 down-left, 1 up-left, 2 centre, 3 up-right, 4 down-right.
std::optional<PadSources> OnePadSources(RotationKind kind) {
    switch (kind) {
        case RotationKind::MirrorLeftRight: return PadSources{4, 3, 2, 1, 0};
        case RotationKind::MirrorTopBottom: return PadSources{1, 0, 2, 4, 3};
        case RotationKind::TurnLeft: return PadSources{1, 3, 2, 4, 0};
        case RotationKind::TurnRight: return PadSources{4, 0, 2, 1, 3};
        case RotationKind::HalfTurn: return PadSources{3, 4, 2, 0, 1};
    }
    return std::nullopt;
}

// Both pads side by side, the first on the left. A wide pad has no quarter turn.
std::optional<PanelSources> WidePadSources(RotationKind kind) {
    switch (kind) {
        case RotationKind::MirrorLeftRight: return PanelSources{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
        case RotationKind::MirrorTopBottom: return PanelSources{1, 0, 2, 4, 3, 6, 5, 7, 9, 8};
        case RotationKind::TurnLeft:
        case RotationKind::TurnRight: return PanelSources{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        case RotationKind::HalfTurn: return PanelSources{8, 9, 7, 5, 6, 3, 4, 2, 0, 1};
    }
    return std::nullopt;
}

std::optional<PanelSources> SourcesFor(RotationPlayer player, RotationKind kind) {
    if (player == RotationPlayer::Double) return WidePadSources(kind);
    if (player != RotationPlayer::OneP && player != RotationPlayer::TwoP) return std::nullopt;
    const auto pad = OnePadSources(kind);
    if (!pad) return std::nullopt;
    PanelSources sources{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const int offset = player == RotationPlayer::OneP ? 0 : 5;
    for (int i = 0; i < 5; ++i)
        sources[static_cast<size_t>(offset + i)] = offset + (*pad)[static_cast<size_t>(i)];
    return sources;
}

}  // namespace

void ChartData::RotateSteps(RotationPlayer player, RotationKind kind, int32_t first, int32_t last) {
    // An unknown player or kind changes nothing.
    const auto sources = SourcesFor(player, kind);
    if (!sources) return;
    // Rows of the range that lie outside the chart are skipped.
    const int64_t from = std::max<int64_t>(first, 0);
    const int64_t to = std::min<int64_t>(last, static_cast<int64_t>(RowCount()) - 1);
    for (int64_t row = from; row <= to; ++row) {
        StepRow& stepRow = StepRows[static_cast<size_t>(row)];
        const StepRow before = stepRow;
        for (size_t panel = 0; panel < kPanelCount; ++panel)
            stepRow[panel] = before[static_cast<size_t>((*sources)[panel])];
    }
}

}  // namespace stepwright
