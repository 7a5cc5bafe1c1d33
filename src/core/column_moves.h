#pragma once
// The keyboard's moves to the neighbouring column of the chart view. They read
// only the rows' heights in the layout: a column boundary is where a row sits
// higher than the row before it.

#include <cstdint>

#include "core/chart_data.h"
#include "core/row_layout.h"

namespace stepwright {

// The lowest row of the preceding column that is level with or above the
// cursor row; row 0 when there is none.
uint32_t PreviousColumnRow(const ChartData& chart, const RowLayout& layout, uint32_t cursor);

// The first row of the following column that is level with or below the
// cursor row; the last row when there is none.
uint32_t NextColumnRow(const ChartData& chart, const RowLayout& layout, uint32_t cursor);

// Both leave the cursor where it is when the layout does not hold one position
// per row (a height without a measure) or the cursor is not one of the rows.

}  // namespace stepwright
