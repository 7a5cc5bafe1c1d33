#include "core/row_command_keys.h"

#include <algorithm>
#include <limits>

namespace stepwright {
namespace {

int32_t ClampToKey(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

void ShiftKeysFrom(RowCommandMap& commands, int64_t from, int64_t delta) {
    if (delta == 0 || from > std::numeric_limits<int32_t>::max()) return;
    // Lift the moving entries out first, so that a key moved up never meets
    // one that has yet to move.
    RowCommandMap moved;
    for (auto entry = commands.lower_bound(ClampToKey(from)); entry != commands.end();) {
        auto node = commands.extract(entry++);
        node.key() = ClampToKey(node.key() + delta);
        moved.insert(std::move(node));
    }
    commands.merge(moved);
}

void EraseKeys(RowCommandMap& commands, int64_t first, int64_t last) {
    if (first > last) return;
    commands.erase(commands.lower_bound(ClampToKey(first)), commands.upper_bound(ClampToKey(last)));
}

}  // namespace stepwright
