#pragma once
// The cursor and anchor rows of a chart view, as an edit records them before
// and after itself.

#include <cstdint>

namespace stepwright {

struct CursorRows {
    int32_t anchor = 0;
    uint32_t cursor = 0;
    bool operator==(const CursorRows&) const = default;
};

}  // namespace stepwright
