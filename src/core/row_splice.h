#pragma once
// The two primitives that every undoable change of step rows and row
// commands is made of. A splice replaces a run of rows, together with the
// command entries around them, and moves the later entries with their rows;
// a patch rewrites rows in place. Applying either gives back exactly what it
// replaced, in the same form, so applying that again takes the change back.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/chart_data.h"

namespace stepwright {

struct RowSplice {
    int32_t first = 0;          // the first row replaced
    int32_t removeCount = 0;    // rows first .. first + removeCount - 1 go
    std::vector<StepRow> rows;  // the block put in their place
    // The entries keyed first .. first + rows.size() afterwards (keys of the
    // chart, not of the block). They replace the entries keyed first ..
    // first + removeCount: the commands before the removed rows and the ones
    // before the row after them. Entries further on keep their rows.
    RowCommandMap commands;

    bool operator==(const RowSplice&) const = default;
};

// Applies the splice, with `first` and `removeCount` cut to the chart's
// rows and entries outside the new window dropped, and returns the splice
// that undoes it.
RowSplice ApplyRowSplice(ChartData& chart, RowSplice splice);

// A splice that replaces nothing and changes nothing, at `row`.
RowSplice UnchangedSplice(const ChartData& chart, int32_t row);

// Two undos of insertions, the later one applied after the earlier, as one:
// the later rows went in at or inside the earlier block, so taking out both
// blocks and putting back the earlier entries is the same as undoing them in
// turn. None when either undo puts rows back or the blocks are apart.
std::optional<RowSplice> MergeInsertionUndos(const RowSplice& earlier, const RowSplice& later);

struct RowPatch {
    int32_t first = 0;
    std::vector<StepRow> rows;  // rows first .. first + rows.size() - 1

    bool operator==(const RowPatch&) const = default;
};

// Exchanges the patch's rows with the chart's; rows outside the chart are
// left in the patch. Swapping again undoes it.
void SwapRowPatch(ChartData& chart, RowPatch& patch);

// Memory a splice or patch holds on the heap, roughly: undo history sizes.
size_t HeldBytes(const RowSplice& splice);
size_t HeldBytes(const RowPatch& patch);

}  // namespace stepwright
