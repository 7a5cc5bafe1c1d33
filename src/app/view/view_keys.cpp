// The chart view's keyboard: one key press moves the cursor row, extends or
// collapses the selection, places a note on one panel, or sends one of the
// commands the menus also offer, as the bindings of view_key_table.h say.

#include <QKeyEvent>

#include "app/view/stepwright_view.h"
#include "app/edits/row_edit_commands.h"
#include "app/document/stepwright_doc.h"
#include "app/dialogs/user_prompts.h"
#include "app/edits/document_edits.h"
#include "core/column_moves.h"
#include "core/song_info.h"
#include "core/edit_splices.h"

namespace stepwright {

void CStepwrightView::OnKeyDown(const QKeyEvent& event) {
    const int key = event.key();
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);

    const ViewKeyBinding* binding = FindViewKeyBinding(key, keypad, ctrl, shift);
    SetHandlingKeyRepeat(event.isAutoRepeat());
    if (binding) PerformKeyAction(binding->action, binding->value);
    SetHandlingKeyRepeat(false);
    // A movement key without Shift collapses the selection onto the cursor,
    // even when the cursor did not move.
    if (binding && IsMovement(binding->action)) {
        if (!shift) SetSelection({static_cast<int32_t>(CursorRow()), CursorRow()});
        ScrollRowIntoView(CursorRow());
    }
    Redraw();
}

void CStepwrightView::PerformKeyAction(ViewKeyAction action, int value) {
    const ChartData& chart = m_document->Chart();
    const uint32_t cursor = CursorRow();
    // In a chart without rows no move leaves row 0.
    const uint32_t lastRow = chart.RowCount() > 0 ? static_cast<uint32_t>(chart.RowCount() - 1) : 0;
    switch (action) {
        case ViewKeyAction::Command: SendCommand(value); break;
        case ViewKeyAction::Note: TogglePanel(value); break;
        case ViewKeyAction::KeypadNote: TogglePanel(IsDouble() ? value + 5 : value); break;
        case ViewKeyAction::PreviousColumn:
            SetCursorRow(PreviousColumnRow(chart, Scene().Layout(), cursor));
            break;
        case ViewKeyAction::NextColumn:
            SetCursorRow(NextColumnRow(chart, Scene().Layout(), cursor));
            break;
        case ViewKeyAction::FirstRow: SetCursorRow(0); break;
        case ViewKeyAction::LastRow: SetCursorRow(lastRow); break;
        case ViewKeyAction::RowUp:
            if (cursor != 0) SetCursorRow(cursor - 1);
            break;
        case ViewKeyAction::RowDown:
            if (cursor < lastRow) SetCursorRow(cursor + 1);
            break;
    }
}

// Marks the document modified; in a chart without rows there is nothing to
// toggle and nothing changes.
void CStepwrightView::TogglePanel(int panel) {
    CStepwrightDoc* document = m_document;
    if (document->Chart().RowCount() == 0) return;
    bool makeDouble = false;
    if (panel >= 5 && !PlaysDouble(document->Chart().Song) &&
        !AskBeforeSecondPadOnSingle(makeDouble))
        return;
    const CursorRows rows = Selection();
    RowPatch patch = TogglePanelPatch(document->Chart(), panel, rows.anchor, rows.cursor);
    auto* edit =
        new RowPatchCommand(*document, QString::fromUtf8(QT_TRANSLATE_NOOP("UndoNames", "노트")),
                            std::move(patch), rows, rows);
    if (makeDouble)
        PushEditMakingDouble(*document, edit);
    else
        document->PushEdit(edit);
}

// The game plays a SINGLE chart on one pad: a note on the second would never
// be seen, so the first one asks whether the chart is meant to be DOUBLE.
bool CStepwrightView::AskBeforeSecondPadOnSingle(bool& makeDouble) {
    if (m_secondPadOnSingleAccepted) return true;
    const QString player = QString::fromStdWString(m_document->Chart().Song.PLAYER);
    const SaveAnswer answer = AskYesNoCancel(
        this, QMessageBox::Question,
        tr("이 차트의 플레이어는 %1이라 두 번째 패드의 노트는 게임에서 쓰이지 않습니다.\n"
           "플레이어를 DOUBLE로 바꿀까요?\n\n"
           "예: DOUBLE로 바꾸고 노트를 놓습니다.\n아니요: %1 그대로 노트를 놓습니다.")
            .arg(player));
    if (answer == SaveAnswer::Cancel) return false;
    makeDouble = answer == SaveAnswer::Yes;
    m_secondPadOnSingleAccepted = !makeDouble;
    return true;
}

}  // namespace stepwright
