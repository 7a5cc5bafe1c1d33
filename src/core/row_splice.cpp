/*
 * Changes a chart's rows and commands in place and hands back what undoes the change. A splice
 * saves the old rows, overwrites or resizes the run, then takes out the commands of the old
 * window, shifts the later keys and puts in the new entries; the result goes through the same
 * function to undo it. A patch becomes its own undo by exchanging rows.
 */
#include "core/row_splice.h"

#include <algorithm>
#include <iterator>

#include "core/row_command_keys.h"

namespace stepwright {
namespace {

// Takes the entries keyed first..last out of the map.
RowCommandMap ExtractKeys(RowCommandMap& commands, int64_t first, int64_t last) {
    RowCommandMap taken;
    if (first > last) return taken;
    auto from = commands.lower_bound(static_cast<int32_t>(first));
    auto to = commands.upper_bound(static_cast<int32_t>(last));
    while (from != to) taken.insert(commands.extract(from++));
    return taken;
}

size_t EntryBytes(const RowCommandMap& commands) {
    size_t bytes = 0;
    for (const auto& [key, lines] : commands) {
        bytes += 64 + lines.capacity() * sizeof(std::wstring);  // a map node and the line vector
        for (const std::wstring& line : lines)
            if (line.capacity() > 3)
                bytes += (line.capacity() + 1) * sizeof(wchar_t);  // past the small buffer
    }
    return bytes;
}

}  // namespace

RowSplice ApplyRowSplice(ChartData& chart, RowSplice splice) {
    auto& rows = chart.StepRows;
    const int64_t rowCount = chart.RowCount();
    const int64_t first = std::clamp<int64_t>(splice.first, 0, rowCount);
    const int64_t removeCount = std::clamp<int64_t>(splice.removeCount, 0, rowCount - first);
    const int64_t added = std::min<int64_t>(static_cast<int64_t>(splice.rows.size()),
                                            kMaxIndexableRows - (rowCount - removeCount));
    splice.rows.resize(static_cast<size_t>(added));

    RowSplice undo;
    undo.first = static_cast<int32_t>(first);
    undo.removeCount = static_cast<int32_t>(added);
    const auto begin = rows.begin() + first;
    const auto end = begin + removeCount;
    // Overwrite what both hold, then insert or erase only the difference:
    // a same-sized splice moves no row.
    const int64_t common = std::min(removeCount, added);
    // The old rows are saved before the copy overwrites them; begin and end stay valid until the
    // insert or erase.
    undo.rows.assign(begin, end);
    std::copy(splice.rows.begin(), splice.rows.begin() + common, begin);
    if (added > removeCount)
        rows.insert(end, std::make_move_iterator(splice.rows.begin() + common),
                    std::make_move_iterator(splice.rows.end()));
    else
        rows.erase(begin + common, end);

    undo.commands = ExtractKeys(chart.RowCommands, first, first + removeCount);
    // The old window must be emptied and the later keys shifted before the new entries go in, or
    // some of those would be shifted too. With first 10, removeCount 2 and 5 added rows, keys
    // 10..12 leave, keys from 13 on move up by 3, and new entries may take 10..15.
    ShiftKeysFrom(chart.RowCommands, first + removeCount + 1, added - removeCount);
    for (auto entry = splice.commands.lower_bound(static_cast<int32_t>(first));
         entry != splice.commands.end() && entry->first <= first + added;) {
        chart.RowCommands.insert(splice.commands.extract(entry++));
    }
    return undo;
}

std::optional<RowSplice> MergeInsertionUndos(const RowSplice& earlier, const RowSplice& later) {
    if (!earlier.rows.empty() || !later.rows.empty()) return std::nullopt;
    if (later.first < earlier.first ||
        int64_t{later.first} > int64_t{earlier.first} + earlier.removeCount)
        return std::nullopt;
    if (int64_t{earlier.removeCount} + later.removeCount > kMaxIndexableRows) return std::nullopt;
    // The later undo's entries can be dropped: they sit at key later.first, inside the window that
    // the earlier undo replaces anyway. Blocks of 3 rows at 10 and 2 rows at 13 become 5 rows at
    // 10.
    RowSplice merged = earlier;
    merged.removeCount += later.removeCount;
    return merged;
}

RowSplice UnchangedSplice(const ChartData& chart, int32_t row) {
    RowSplice splice;
    splice.first = std::clamp<int32_t>(row, 0, chart.RowCount());
    // A splice replaces the entry at its own key even when it removes no row, so the present entry
    // is copied in; left out, it would be deleted.
    if (auto entry = chart.RowCommands.find(splice.first); entry != chart.RowCommands.end())
        splice.commands.insert(*entry);
    return splice;
}

void SwapRowPatch(ChartData& chart, RowPatch& patch) {
    // A patch of 5 rows at -2 exchanges its rows 2..4 with chart rows 0..2. patch.first stays as
    // it is, so a second swap meets the same rows.
    const int64_t first = std::max<int64_t>(patch.first, 0);
    const int64_t last = std::min<int64_t>(
        int64_t{patch.first} + static_cast<int64_t>(patch.rows.size()), chart.RowCount());
    for (int64_t row = first; row < last; ++row)
        std::swap(chart.StepRows[static_cast<size_t>(row)],
                  patch.rows[static_cast<size_t>(row - patch.first)]);
}

size_t HeldBytes(const RowSplice& splice) {
    return splice.rows.capacity() * sizeof(StepRow) + EntryBytes(splice.commands);
}

size_t HeldBytes(const RowPatch& patch) { return patch.rows.capacity() * sizeof(StepRow); }

}  // namespace stepwright
