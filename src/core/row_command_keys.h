#pragma once
// Moving RowCommandMap entries along with the rows they stand before, when
// rows are inserted or removed.

#include <cstdint>

#include "core/chart_data.h"

namespace stepwright {

// Moves every entry whose key is `from` or greater by `delta`, keeping its
// lines. The caller makes sure no moved key lands on a key that stays.
void ShiftKeysFrom(RowCommandMap& commands, int64_t from, int64_t delta);

// Removes the entries with keys first to last, both included.
void EraseKeys(RowCommandMap& commands, int64_t first, int64_t last);

}  // namespace stepwright
