// The row edits of ChartData: notes, empty rows, deletion, clipboard text,
// re-spacing and row commands. Each keeps the RowCommandMap keys in line with
// the rows, so that a command stays before the row it stood before.

#include <algorithm>
#include <iterator>

#include "core/chart_data.h"
#include "core/edit_splices.h"
#include "core/row_splice.h"

namespace stepwright {

// The row edits that move rows are their splices applied, so that the
// editor's undoable edits and these operations follow one set of rules.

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
    if (auto splice = InsertRowsSplice(*this, pos, count))
        ApplyRowSplice(*this, std::move(*splice));
}

void ChartData::AppendEmptyRows(int64_t count) {
    if (auto splice = AppendRowsSplice(*this, count)) ApplyRowSplice(*this, std::move(*splice));
}

void ChartData::DeleteRows(int32_t first, int32_t last) {
    ApplyRowSplice(*this, DeleteRowsSplice(*this, first, last));
}

std::optional<int32_t> ChartData::PasteRows(std::wstring_view text, int32_t pos) {
    int32_t next = 0;
    auto splice = PasteRowsSplice(*this, text, pos, &next);
    if (!splice) return std::nullopt;
    ApplyRowSplice(*this, std::move(*splice));
    return next;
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
    auto splice = RespaceRowsSplice(*this, first, last, doubles, interval);
    if (!splice) return false;
    ApplyRowSplice(*this, std::move(*splice));
    return true;
}

void ChartData::SetRowCommands(int32_t row, std::wstring_view text) {
    ApplyRowSplice(*this, RowCommandsSplice(*this, row, text));
}

}  // namespace stepwright
