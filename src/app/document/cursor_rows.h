#pragma once
// The cursor and anchor rows of a chart view, as an edit records them before
// and after itself.

#include <algorithm>
#include <cstdint>

namespace stepwright {

struct CursorRows {
    int32_t anchor = 0;
    uint32_t cursor = 0;
    bool operator==(const CursorRows&) const = default;

    // The selection's first and last row, whichever way it was made.
    int32_t First() const { return std::min(anchor, static_cast<int32_t>(cursor)); }
    int32_t Last() const { return std::max(anchor, static_cast<int32_t>(cursor)); }
    // Both rows inside a chart of `rowCount` rows; row 0 in a chart without rows.
    CursorRows ClampedTo(int32_t rowCount) const {
        const int32_t last = std::max(rowCount - 1, 0);
        return {std::clamp(anchor, 0, last), std::min(cursor, static_cast<uint32_t>(last))};
    }
};

}  // namespace stepwright
