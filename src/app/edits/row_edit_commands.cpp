/*
 * Applies row changes by exchanging the held splice or patch with the chart, then tells the views
 * which rows to refresh. After each swap the command holds what reverses it, which is why undo and
 * redo need no separate code.
 */
#include "app/edits/row_edit_commands.h"

#include <algorithm>

#include "app/document/stepwright_doc.h"

namespace stepwright {

RowSpliceCommand::RowSpliceCommand(CStepwrightDoc& document, const QString& text, RowSplice splice,
                                   std::optional<CursorRows> before,
                                   std::optional<CursorRows> after)
    : ChartEditCommand(document, text, before, after), m_splice(std::move(splice)) {}

void RowSpliceCommand::Swap(bool) {
    // The splice is cut to the chart's rows: nothing before either changes.
    const int32_t first = std::min(m_splice.first, Document().Chart().RowCount());
    // What comes back replaces the splice just applied, ready for the opposite direction.
    m_splice = ApplyRowSplice(Document().EditableChart(), std::move(m_splice));
    Document().NotifyRowsChanged(first);
}

size_t RowSpliceCommand::HeldBytes() const { return stepwright::HeldBytes(m_splice); }

bool RowSpliceCommand::mergeWith(const QUndoCommand* other) {
    const auto* later = static_cast<const RowSpliceCommand*>(other);
    // Only the later command's flag counts: a fresh key press starts a new undo step, while its
    // repeats may join it.
    if (!later->m_keyRepeat) return false;
    // The stack has already run both commands, so these are the two undo splices, not the
    // insertions.
    std::optional<RowSplice> merged = MergeInsertionUndos(m_splice, later->m_splice);
    if (!merged) return false;
    m_splice = std::move(*merged);
    TakeCursorAfter(*later);
    return true;
}

RowPatchCommand::RowPatchCommand(CStepwrightDoc& document, const QString& text, RowPatch patch,
                                 CursorRows before, CursorRows after)
    : ChartEditCommand(document, text, before, after), m_patch(std::move(patch)) {}

void RowPatchCommand::Swap(bool) {
    SwapRowPatch(Document().EditableChart(), m_patch);
    // The range is inclusive: 4 rows from row 8 end at row 11.
    const auto last = m_patch.first + static_cast<int32_t>(m_patch.rows.size()) - 1;
    Document().NotifyStepsChanged(m_patch.first, last);
}

size_t RowPatchCommand::HeldBytes() const { return stepwright::HeldBytes(m_patch); }

}  // namespace stepwright
