#pragma once
// Which panels an arrow starts on in a row. Every arrow counts once, whatever
// it is: a note ('1'), or a long note at its head (a '4' with no '4' on the
// same panel in the row above). Density, counts and streams all go by this.

#include <bit>
#include <cstdint>

#include "core/chart_data.h"

namespace stepwright {

inline constexpr int kSinglePanelCount = 5;
inline constexpr uint32_t kLeftPadMask = 0x1F;
inline constexpr uint32_t kRightPadMask = 0x3E0;

inline int PanelCountOf(bool doubles) { return doubles ? kPanelCount : kSinglePanelCount; }

// Bit p set when an arrow starts on panel p (p < panelCount) of the row.
uint32_t ArrowStarts(const ChartData& chart, int32_t row, int panelCount);
// Bit p set when panel p of the row holds a long-note piece.
uint32_t LongNotePieces(const ChartData& chart, int32_t row, int panelCount);

// The notes and the long-note pieces of a row, read in one pass; a walk over
// the rows keeps the row above's pieces and gets the arrows from these.
struct RowCodes {
    uint32_t notes = 0;   // bit p: a '1' on panel p
    uint32_t pieces = 0;  // bit p: a '4' on panel p
};
RowCodes CodesOf(const ChartData& chart, int32_t row, int panelCount);
inline uint32_t ArrowStartsBelow(const RowCodes& codes, uint32_t piecesAbove) {
    return codes.notes | (codes.pieces & ~piecesAbove);
}

inline int ArrowCount(uint32_t mask) { return std::popcount(mask); }

}  // namespace stepwright
