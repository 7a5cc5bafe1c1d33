#pragma once
// Changes of step rows and row commands: a splice for everything that adds,
// removes or moves rows or changes a row's commands, a patch for rewriting
// codes in place (notes, rotation).

#include "app/edits/chart_edit_command.h"
#include "core/row_splice.h"

namespace stepwright {

class RowSpliceCommand : public ChartEditCommand {
public:
    // An edit not made at the view passes no cursor rows: undo and redo
    // leave the cursor where it is.
    RowSpliceCommand(CStepwrightDoc& document, const QString& text, RowSplice splice,
                     std::optional<CursorRows> before, std::optional<CursorRows> after);
    size_t HeldBytes() const;

    // Rows inserted by a key: while it is held, each repeat's rows join the
    // first press's command, so one undo takes back the whole run.
    void MarkAsKeyInsertion(bool keyRepeat) {
        m_id = kKeyInsertionId;
        m_keyRepeat = keyRepeat;
    }
    int id() const override { return m_id; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    static constexpr int kKeyInsertionId = 2;
    void Swap(bool undoing) override;
    RowSplice m_splice;
    int m_id = -1;
    bool m_keyRepeat = false;
};

class RowPatchCommand : public ChartEditCommand {
public:
    RowPatchCommand(CStepwrightDoc& document, const QString& text, RowPatch patch,
                    CursorRows before, CursorRows after);
    size_t HeldBytes() const;

private:
    void Swap(bool undoing) override;
    RowPatch m_patch;
};

}  // namespace stepwright
