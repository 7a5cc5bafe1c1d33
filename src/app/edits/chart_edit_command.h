#pragma once
// The base of every change of a chart: a command that holds only the
// difference it makes and swaps it with the chart, so that undo and redo are
// the same exchange. Edits made at the chart view also put the view's cursor
// and anchor back to where they stood before (undo) or after (redo).

#include <QUndoCommand>
#include <optional>

#include "app/document/cursor_rows.h"

namespace stepwright {

class CStepwrightDoc;

class ChartEditCommand : public QUndoCommand {
public:
    void undo() final;
    void redo() final;

protected:
    ChartEditCommand(CStepwrightDoc& document, const QString& text,
                     std::optional<CursorRows> before, std::optional<CursorRows> after);
    // Exchanges the held difference with the chart and tells the views.
    virtual void Swap(bool undoing) = 0;
    CStepwrightDoc& Document() const { return m_document; }
    // A merged command ends where the later one did.
    void TakeCursorAfter(const ChartEditCommand& later) { m_after = later.m_after; }

private:
    CStepwrightDoc& m_document;
    std::optional<CursorRows> m_before;
    std::optional<CursorRows> m_after;
};

}  // namespace stepwright
