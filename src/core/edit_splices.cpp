#include "core/edit_splices.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/chart_syntax.h"

namespace stepwright {
namespace {

// The entry keyed `from`, if any, moved to key `to`.
RowCommandMap MovedEntry(const ChartData& chart, int64_t from, int64_t to) {
    RowCommandMap moved;
    if (auto entry = chart.RowCommands.find(static_cast<int32_t>(from));
        entry != chart.RowCommands.end())
        moved.emplace(static_cast<int32_t>(to), entry->second);
    return moved;
}

RowSplice EmptyRowsSplice(const ChartData& chart, int64_t at, int64_t count, int64_t commandsTo) {
    RowSplice splice;
    splice.first = static_cast<int32_t>(at);
    splice.rows.assign(static_cast<size_t>(count), StepRow());
    splice.commands = MovedEntry(chart, at, commandsTo);
    return splice;
}

// Runs a ChartData operation on a copy of rows first..last only (cut to the
// chart) and gives the rows it leaves there as a patch.
template <typename Edit>
RowPatch PatchOfRange(const ChartData& chart, int64_t first, int64_t last, Edit edit) {
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, int64_t{chart.RowCount()} - 1);
    RowPatch patch;
    patch.first = static_cast<int32_t>(first);
    if (first > last) return patch;
    ChartData range;
    range.StepRows.assign(chart.StepRows.begin() + first, chart.StepRows.begin() + last + 1);
    edit(range, static_cast<int32_t>(first));
    patch.rows = std::move(range.StepRows);
    return patch;
}

// Clipboard text as rows and, keyed by the block's own rows, the commands
// before each of them (key rows.size(): after the last).
struct PastedBlock {
    std::vector<StepRow> rows;
    RowCommandMap commands;
};

std::optional<PastedBlock> ReadPastedBlock(std::wstring_view text) {
    const auto lines = SplitAtLineBreaks(text);
    PastedBlock block;
    for (std::wstring_view line : lines) {
        if (StartsRowCommand(line) ? !IsRowCommandLine(line) : !IsStepRowLine(line, false))
            return std::nullopt;
        if (!StartsRowCommand(line) && block.rows.size() >= static_cast<size_t>(kMaxRows))
            return std::nullopt;
        if (StartsRowCommand(line))
            block.commands[static_cast<int32_t>(block.rows.size())].emplace_back(line);
        else
            block.rows.emplace_back(line);
    }
    return block;
}

// The block's commands, keyed from `at`, after any the target keys hold.
void AddBlockCommands(RowCommandMap& target, RowCommandMap block, int64_t at) {
    for (auto& [key, lines] : block) {
        std::vector<std::wstring>& into = target[static_cast<int32_t>(at + key)];
        into.insert(into.end(), std::make_move_iterator(lines.begin()),
                    std::make_move_iterator(lines.end()));
    }
}

}  // namespace

std::optional<RowSplice> InsertRowsSplice(const ChartData& chart, int32_t pos, int64_t count) {
    if (count < 0) return std::nullopt;
    count = std::max<int64_t>(count, 1);
    const int64_t rowCount = chart.RowCount();
    if (count > kMaxIndexableRows - rowCount) return std::nullopt;
    const int64_t at = std::clamp<int64_t>(pos, 0, rowCount);
    // The commands of the row at `at` move down with it.
    return EmptyRowsSplice(chart, at, count, at + count);
}

std::optional<RowSplice> AppendRowsSplice(const ChartData& chart, int64_t count) {
    if (count < 0) return std::nullopt;
    count = std::max<int64_t>(count, 1);
    const int64_t rowCount = chart.RowCount();
    if (count > kMaxIndexableRows - rowCount) return std::nullopt;
    // The commands after the last row stay where they are: before the first new row.
    return EmptyRowsSplice(chart, rowCount, count, rowCount);
}

RowSplice DeleteRowsSplice(const ChartData& chart, int32_t first, int32_t last) {
    const int64_t rowCount = chart.RowCount();
    const int64_t from = std::max<int64_t>(first, 0);
    const int64_t to = std::min<int64_t>(last, rowCount - 1);
    if (rowCount == 1 || from > to) return UnchangedSplice(chart, 0);
    RowSplice splice;
    splice.first = static_cast<int32_t>(from);
    splice.removeCount = static_cast<int32_t>(to - from + 1);
    splice.commands = MovedEntry(chart, to + 1, from);
    return splice;
}

std::optional<RowSplice> PasteRowsSplice(const ChartData& chart, std::wstring_view text,
                                         int32_t pos, int32_t* nextRow) {
    std::optional<PastedBlock> block = ReadPastedBlock(text);
    if (!block) return std::nullopt;
    const int64_t rowCount = chart.RowCount();
    const auto pastedRows = static_cast<int64_t>(block->rows.size());
    if (rowCount + pastedRows > kMaxRows) return std::nullopt;

    const int64_t at = std::clamp<int64_t>(pos, 0, rowCount);
    RowSplice splice;
    splice.first = static_cast<int32_t>(at);
    // The commands of the row at `at` stay, before the pasted block.
    splice.commands = MovedEntry(chart, at, at);
    AddBlockCommands(splice.commands, std::move(block->commands), at);
    splice.rows = std::move(block->rows);
    if (nextRow) *nextRow = static_cast<int32_t>(at + pastedRows);
    return splice;
}

std::optional<RowSplice> OverwriteRowsSplice(const ChartData& chart, std::wstring_view text,
                                             int32_t pos, int32_t* nextRow) {
    std::optional<PastedBlock> block = ReadPastedBlock(text);
    if (!block) return std::nullopt;
    const int64_t rowCount = chart.RowCount();
    const int64_t at = std::clamp<int64_t>(pos, 0, rowCount);
    const auto pastedRows = static_cast<int64_t>(block->rows.size());
    if (at + pastedRows > kMaxRows && at + pastedRows > rowCount) return std::nullopt;

    RowSplice splice;
    splice.first = static_cast<int32_t>(at);
    splice.removeCount = static_cast<int32_t>(std::min(pastedRows, rowCount - at));
    // The row after the overwritten ones keeps its commands (or, past the
    // end, the commands after the last row stay after it).
    splice.commands = MovedEntry(chart, at + splice.removeCount, at + pastedRows);
    AddBlockCommands(splice.commands, std::move(block->commands), at);
    splice.rows = std::move(block->rows);
    if (nextRow) *nextRow = static_cast<int32_t>(at + pastedRows);
    return splice;
}

std::optional<RowSplice> RespaceRowsSplice(const ChartData& chart, int32_t first, int32_t last,
                                           bool doubles, uint32_t interval) {
    // The range is cut to the rows that exist; nothing to re-space is no failure.
    const int64_t from = std::max<int64_t>(first, 0);
    const int64_t to = std::min<int64_t>(last, int64_t{chart.RowCount()} - 1);
    if (from > to) return UnchangedSplice(chart, 0);
    // Single mode looks only at the ten panels; doubles mode wants the whole
    // row empty, so codes past the panels keep a row there.
    std::vector<StepRow> kept;
    std::copy_if(chart.StepRows.begin() + from, chart.StepRows.begin() + to + 1,
                 std::back_inserter(kept), [doubles](const StepRow& row) {
                     return !row.AllEmpty(0, doubles ? StepRow::kLength : kPanelCount);
                 });
    // Fewer than two rows with notes: everything stays, the commands inside
    // the range included.
    if (kept.size() < 2) return UnchangedSplice(chart, 0);

    // At most 2^31 kept rows times 2^32 - 1: fits in 64 bits.
    const uint64_t keptCount = kept.size();
    const uint64_t blockSize = keptCount + uint64_t{interval} * (keptCount - 1);
    const uint64_t grown = static_cast<uint64_t>(chart.RowCount() - (to - from + 1)) + blockSize;
    // Only growth past the limit is refused: re-spacing a chart that is
    // already longer into fewer rows is fine.
    if (grown > static_cast<uint64_t>(kMaxRows) && grown > static_cast<uint64_t>(chart.RowCount()))
        return std::nullopt;

    RowSplice splice;
    splice.first = static_cast<int32_t>(from);
    splice.removeCount = static_cast<int32_t>(to - from + 1);
    splice.rows.reserve(static_cast<size_t>(blockSize));
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) splice.rows.insert(splice.rows.end(), interval, StepRow());
        splice.rows.push_back(std::move(kept[i]));
    }
    splice.commands = MovedEntry(chart, to + 1, from + static_cast<int64_t>(splice.rows.size()));
    return splice;
}

RowSplice RowCommandsSplice(const ChartData& chart, int32_t row, std::wstring_view text) {
    if (row < 0 || row > chart.RowCount()) return UnchangedSplice(chart, 0);
    const auto lines = SplitAtLineBreaks(text);
    if (!std::all_of(lines.begin(), lines.end(), IsRowCommandLine))
        return UnchangedSplice(chart, row);
    RowSplice splice;
    splice.first = row;
    if (!lines.empty())
        splice.commands.emplace(row, std::vector<std::wstring>(lines.begin(), lines.end()));
    return splice;
}

RowPatch TogglePanelPatch(const ChartData& chart, int panel, int32_t anchor, uint32_t cursor) {
    const auto cursorRow = static_cast<int32_t>(cursor);
    const int64_t first = std::min(anchor, cursorRow);
    const int64_t last = std::max(anchor, cursorRow);
    return PatchOfRange(chart, first, last, [&](ChartData& range, int32_t offset) {
        range.TogglePanel(panel, static_cast<int32_t>(anchor - int64_t{offset}),
                          static_cast<uint32_t>(cursorRow - int64_t{offset}));
    });
}

RowPatch RotationPatch(const ChartData& chart, RotationPlayer player, RotationKind kind,
                       int32_t first, int32_t last) {
    return PatchOfRange(chart, first, last, [&](ChartData& range, int32_t) {
        range.RotateSteps(player, kind, 0, range.RowCount() - 1);
    });
}

}  // namespace stepwright
