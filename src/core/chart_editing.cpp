// The row edits of ChartData: notes, empty rows, deletion, clipboard text,
// re-spacing and row commands. Each keeps the RowCommandMap keys in line with
// the rows, so that a command stays before the row it stood before.

#include <algorithm>
#include <iterator>

#include "core/chart_data.h"
#include "core/chart_syntax.h"
#include "core/row_command_keys.h"

namespace stepwright {
namespace {

bool IsEmptyForRespacing(const StepRow& row, bool doubles) {
    // Single mode looks only at the ten panels; doubles mode wants the whole
    // row empty, so codes past the panels keep a row there.
    return row.AllEmpty(0, doubles ? StepRow::kLength : kPanelCount);
}

// Replaces rows first..last (existing, first <= last) by the block, dropping
// the commands of the replaced rows and moving later ones with their rows.
void ReplaceRowRange(ChartData& chart, int64_t first, int64_t last, std::vector<StepRow> block) {
    auto& rows = chart.StepRows;
    const int64_t removed = last - first + 1;
    rows.erase(rows.begin() + first, rows.begin() + last + 1);
    const int64_t added = static_cast<int64_t>(block.size());
    rows.insert(rows.begin() + first, std::make_move_iterator(block.begin()),
                std::make_move_iterator(block.end()));
    EraseKeys(chart.RowCommands, first, last);
    ShiftKeysFrom(chart.RowCommands, last + 1, added - removed);
}

}  // namespace

void ChartData::TogglePanel(int panel, int32_t anchor, uint32_t cursor) {
    if (panel < 0 || panel >= kPanelCount) return;
    const int64_t rowCount = RowCount();
    const auto cursorRow = static_cast<int32_t>(cursor);  // compared as a signed row index
    if (anchor == cursorRow) {
        if (cursorRow < 0 || cursorRow >= rowCount) return;  // no such row
        StepRow& row = StepRows[static_cast<size_t>(cursorRow)];
        row[static_cast<size_t>(panel)] = row[static_cast<size_t>(panel)] == L'0' ? L'1' : L'0';
        return;
    }
    // Rows of the selection that lie outside the chart are skipped.
    const int64_t first = std::max<int64_t>(std::min(anchor, cursorRow), 0);
    const int64_t last = std::min<int64_t>(std::max(anchor, cursorRow), rowCount - 1);
    for (int64_t row = first; row <= last; ++row)
        StepRows[static_cast<size_t>(row)][static_cast<size_t>(panel)] = L'4';
}

void ChartData::InsertEmptyRows(int32_t pos, int64_t count) {
    // A count is a distance between two rows; a negative one is ignored.
    if (count < 0) return;
    count = std::max<int64_t>(count, 1);
    const int64_t rowCount = RowCount();
    if (count > kMaxIndexableRows - rowCount) return;  // written so that no huge count overflows
    // A position outside the chart is moved to its nearer end.
    const int64_t at = std::clamp<int64_t>(pos, 0, rowCount);
    StepRows.insert(StepRows.begin() + at, static_cast<size_t>(count), StepRow());
    ShiftKeysFrom(RowCommands, at, count);
}

void ChartData::AppendEmptyRows(int64_t count) {
    if (count < 0) return;
    count = std::max<int64_t>(count, 1);
    const int64_t rowCount = RowCount();
    if (count > kMaxIndexableRows - rowCount) return;
    StepRows.resize(static_cast<size_t>(rowCount + count), StepRow());
}

void ChartData::DeleteRows(int32_t first, int32_t last) {
    const int64_t rowCount = RowCount();
    if (rowCount == 1) return;  // the last row of a chart is never deleted this way
    // The range is cut to the rows that exist; an inverted range deletes nothing.
    const int64_t from = std::max<int64_t>(first, 0);
    const int64_t to = std::min<int64_t>(last, rowCount - 1);
    if (from > to) return;
    ReplaceRowRange(*this, from, to, {});
}

std::optional<int32_t> ChartData::PasteRows(std::wstring_view text, int32_t pos) {
    const auto lines = SplitAtLineBreaks(text);
    int64_t pastedRows = 0;
    for (std::wstring_view line : lines) {
        // The caller validates the text; anything else is refused here so that
        // no malformed row or command can reach the chart.
        if (StartsRowCommand(line) ? !IsRowCommandLine(line) : !IsStepRowLine(line, false))
            return std::nullopt;
        if (!StartsRowCommand(line)) ++pastedRows;
    }
    const int64_t rowCount = RowCount();
    if (rowCount + pastedRows > kMaxRows) return std::nullopt;

    const int64_t at = std::clamp<int64_t>(pos, 0, rowCount);  // as InsertEmptyRows
    // The commands of row `at` stay put: they now stand before the pasted block.
    ShiftKeysFrom(RowCommands, at + 1, pastedRows);
    std::vector<StepRow> newRows;
    newRows.reserve(static_cast<size_t>(pastedRows));
    for (std::wstring_view line : lines) {
        if (StartsRowCommand(line))
            RowCommands[static_cast<int32_t>(at + static_cast<int64_t>(newRows.size()))]
                .emplace_back(line);
        else
            newRows.emplace_back(line);
    }
    StepRows.insert(StepRows.begin() + at, std::make_move_iterator(newRows.begin()),
                    std::make_move_iterator(newRows.end()));
    return static_cast<int32_t>(at + pastedRows);
}

std::wstring ChartData::CopyRowsText(int32_t first, int32_t last) const {
    // Rows outside the chart are left out; an inverted range gives no text.
    const int64_t from = std::max<int64_t>(first, 0);
    const int64_t to = std::min<int64_t>(last, static_cast<int64_t>(RowCount()) - 1);
    std::wstring text;
    for (int64_t row = from; row <= to; ++row) {
        if (auto entry = RowCommands.find(static_cast<int32_t>(row)); entry != RowCommands.end()) {
            for (const std::wstring& line : entry->second) text.append(line).append(L"\r\n");
        }
        StepRows[static_cast<size_t>(row)].AppendTo(text);
        text.append(L"\r\n");
    }
    return text;
}

bool ChartData::RespaceRows(int32_t first, int32_t last, bool doubles, uint32_t interval) {
    // The range is cut to the rows that exist; nothing to re-space is no failure.
    const int64_t from = std::max<int64_t>(first, 0);
    const int64_t to = std::min<int64_t>(last, static_cast<int64_t>(RowCount()) - 1);
    if (from > to) return true;

    std::vector<StepRow> kept;
    for (int64_t row = from; row <= to; ++row) {
        const StepRow& stepRow = StepRows[static_cast<size_t>(row)];
        if (!IsEmptyForRespacing(stepRow, doubles)) kept.push_back(stepRow);
    }
    if (kept.size() < 2) return true;

    // At most 2^31 kept rows times 2^32 - 1: fits in 64 bits.
    const uint64_t keptCount = kept.size();
    const uint64_t blockSize = keptCount + uint64_t{interval} * (keptCount - 1);
    const uint64_t newRowCount = static_cast<uint64_t>(RowCount() - (to - from + 1)) + blockSize;
    // Only growth past the limit is refused: re-spacing a chart that is
    // already longer into fewer rows is fine.
    if (newRowCount > static_cast<uint64_t>(kMaxRows) &&
        newRowCount > static_cast<uint64_t>(RowCount()))
        return false;

    std::vector<StepRow> block;
    block.reserve(static_cast<size_t>(blockSize));
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) block.insert(block.end(), interval, StepRow());
        block.push_back(std::move(kept[i]));
    }
    ReplaceRowRange(*this, from, to, std::move(block));
    return true;
}

void ChartData::SetRowCommands(int32_t row, std::wstring_view text) {
    // Key RowCount() holds the commands after the last row; other keys name no place.
    if (row < 0 || row > RowCount()) return;
    const auto lines = SplitAtLineBreaks(text);
    // The caller validates the text; a line that is no row command changes nothing.
    if (!std::all_of(lines.begin(), lines.end(), IsRowCommandLine)) return;
    // Text of line breaks only leaves no lines: no entry rather than an empty one.
    if (lines.empty()) {
        RowCommands.erase(row);
        return;
    }
    RowCommands[row] = std::vector<std::wstring>(lines.begin(), lines.end());
}

}  // namespace stepwright
