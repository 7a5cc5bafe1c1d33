/*
 * Turns a key press into an action on the view by looking it up in the binding table and
 * performing the first match. Cursor moves go to the view directly, while notes become edits
 * pushed to the document, after a question if the panel lies on a second pad the chart does not
 * play. The selection is collapsed and scrolled into sight after the action, because both steps
 * need the cursor's new row. The dispatcher itself remembers just whether the user has accepted
 * such notes.
 */
#include "app/view_key_dispatcher.h"

#include <QKeyEvent>

#include "app/commands/row_edit_commands.h"
#include "app/stepwright_doc.h"
#include "app/stepwright_view.h"
#include "app/user_prompts.h"
#include "core/column_moves.h"
#include "core/song_info.h"
#include "core/edit_splices.h"

namespace stepwright {
namespace {

using Action = ViewKeyAction;

// Table order decides between several matches, and a binding marked Either passes its test
// whatever was held. Shift is not looked at, so Shift with a movement key finds the same binding
// as the key alone.
const ViewKeyBinding* FindBinding(int key, bool keypad, bool ctrl) {
    for (const ViewKeyBinding& binding : ViewKeyBindings()) {
        if (binding.key != key) continue;
        if ((binding.pad == KeyPad::Keypad && !keypad) || (binding.pad == KeyPad::Main && keypad))
            continue;
        if ((binding.ctrl == CtrlKey::Down && !ctrl) || (binding.ctrl == CtrlKey::Up && ctrl))
            continue;
        return &binding;
    }
    return nullptr;
}

}  // namespace

void ViewKeyDispatcher::OnKeyDown(const QKeyEvent& event) {
    const int key = event.key();
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);

    const ViewKeyBinding* binding = FindBinding(key, keypad, ctrl);
    // Set around the action alone, so that code run by it can tell a held key from a fresh press,
    // and cleared before anything else happens.
    view_.SetHandlingKeyRepeat(event.isAutoRepeat());
    if (binding) Perform(binding->action, binding->value);
    view_.SetHandlingKeyRepeat(false);
    // A movement key without Shift collapses the selection onto the cursor,
    // even when the cursor did not move.
    if (binding && IsMovement(binding->action)) {
        if (!shift)
            view_.SetSelection({static_cast<int32_t>(view_.CursorRow()), view_.CursorRow()});
        view_.ScrollRowIntoView(view_.CursorRow());
    }
    // Runs for keys without a binding too.
    view_.Redraw();
}

void ViewKeyDispatcher::Perform(Action action, int value) {
    const ChartData& chart = view_.GetDocument()->Chart();
    const uint32_t cursor = view_.CursorRow();
    // In a chart without rows no move leaves row 0.
    const uint32_t lastRow = chart.RowCount() > 0 ? static_cast<uint32_t>(chart.RowCount() - 1) : 0;
    switch (action) {
        case Action::Command: view_.SendCommand(value); break;
        case Action::Note: TogglePanel(value); break;
        // On a double chart, keypad value 2 becomes panel 7, the matching panel of the second pad;
        // on other charts it stays panel 2.
        case Action::KeypadNote: TogglePanel(view_.IsDouble() ? value + 5 : value); break;
        case Action::PreviousColumn:
            MoveCursorTo(PreviousColumnRow(chart, view_.Scene().Layout(), cursor));
            break;
        case Action::NextColumn:
            MoveCursorTo(NextColumnRow(chart, view_.Scene().Layout(), cursor));
            break;
        case Action::FirstRow: MoveCursorTo(0); break;
        case Action::LastRow: MoveCursorTo(lastRow); break;
        case Action::RowUp:
            // The row is unsigned: 0 minus 1 would wrap round to 4294967295.
            if (cursor != 0) MoveCursorTo(cursor - 1);
            break;
        case Action::RowDown:
            if (cursor < lastRow) MoveCursorTo(cursor + 1);
            break;
    }
}

// Marks the document modified; in a chart without rows there is nothing to
// toggle and nothing changes.
void ViewKeyDispatcher::TogglePanel(int panel) {
    CStepwrightDoc* document = view_.GetDocument();
    if (document->Chart().RowCount() == 0) return;
    bool makeDouble = false;
    // Panels 0 to 4 are the first pad and 5 upwards the second. The tests run from left to right,
    // so the question comes up just for a second-pad note on a chart that does not play double.
    // Cancelling returns before any edit is made.
    if (panel >= 5 && !PlaysDouble(document->Chart().Song) &&
        !AskBeforeSecondPadOnSingle(makeDouble))
        return;
    const CursorRows rows = view_.Selection();
    RowPatch patch = TogglePanelPatch(document->Chart(), panel, rows.anchor, rows.cursor);
    auto* edit =
        new RowPatchCommand(*document, QStringLiteral("노트"), std::move(patch), rows, rows);
    // True just after a Yes in this same call; once the user has settled for the chart as it is,
    // the plain edit is pushed.
    if (makeDouble)
        document->PushEditMakingDouble(edit);
    else
        document->PushEdit(edit);
}

// The game plays a SINGLE chart on one pad: a note on the second would never
// be seen, so the first one asks whether the chart is meant to be DOUBLE.
bool ViewKeyDispatcher::AskBeforeSecondPadOnSingle(bool& makeDouble) {
    if (secondPadOnSingleAccepted_) return true;
    // One arg() call fills both places in the text, since it replaces every occurrence of %1.
    const QString player = QString::fromStdWString(view_.GetDocument()->Chart().Song.PLAYER);
    const SaveAnswer answer = AskYesNoCancel(
        &view_, QMessageBox::Question,
        QStringLiteral(
            "이 차트의 플레이어는 %1이라 두 번째 패드의 노트는 게임에서 쓰이지 않습니다.\n"
            "플레이어를 DOUBLE로 바꿀까요?\n\n"
            "예: DOUBLE로 바꾸고 노트를 놓습니다.\n아니요: %1 그대로 노트를 놓습니다.")
            .arg(player));
    // Nothing is remembered on Cancel, so the next such note asks again.
    if (answer == SaveAnswer::Cancel) return false;
    makeDouble = answer == SaveAnswer::Yes;
    // Only No is remembered. After Yes the flag stays false, so if the chart later stops being
    // double, the question returns.
    secondPadOnSingleAccepted_ = !makeDouble;
    return true;
}

void ViewKeyDispatcher::MoveCursorTo(uint32_t row) { view_.SetCursorRow(row); }

}  // namespace stepwright
