/*
 * Runs undo and redo as the same exchange, followed by the cursor. The swap goes first because the
 * cursor rows belong to the chart as it stands afterwards; without stored rows, the cursor is not
 * touched.
 */
#include "app/edits/chart_edit_command.h"

#include "app/document/stepwright_doc.h"

namespace stepwright {

ChartEditCommand::ChartEditCommand(CStepwrightDoc& document, const QString& text,
                                   std::optional<CursorRows> before,
                                   std::optional<CursorRows> after)
    : QUndoCommand(text), m_document(document), m_before(before), m_after(after) {}

void ChartEditCommand::undo() {
    Swap(true);
    if (m_before) m_document.RestoreCursor(*m_before);
}

void ChartEditCommand::redo() {
    Swap(false);
    if (m_after) m_document.RestoreCursor(*m_after);
}

}  // namespace stepwright
