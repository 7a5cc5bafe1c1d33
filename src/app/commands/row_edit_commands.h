#pragma once
// Changes of step rows and row commands: a splice for everything that adds,
// removes or moves rows or changes a row's commands, a patch for rewriting
// codes in place (notes, rotation).

#include "app/commands/chart_edit_command.h"
#include "core/row_splice.h"

namespace stepwright {

class RowSpliceCommand : public ChartEditCommand {
public:
    // An edit not made at the view passes no cursor rows: undo and redo
    // leave the cursor where it is.
    RowSpliceCommand(CStepwrightDoc& document, const QString& text, RowSplice splice,
                     std::optional<CursorRows> before, std::optional<CursorRows> after);
    size_t HeldBytes() const;

private:
    void Swap(bool undoing) override;
    RowSplice m_splice;
};

class RowPatchCommand : public ChartEditCommand {
public:
    RowPatchCommand(CStepwrightDoc& document, const QString& text, RowPatch patch, CursorRows before,
                    CursorRows after);
    size_t HeldBytes() const;

private:
    void Swap(bool undoing) override;
    RowPatch m_patch;
};

}  // namespace stepwright
