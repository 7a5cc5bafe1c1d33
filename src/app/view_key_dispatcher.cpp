#include "app/view_key_dispatcher.h"

#include <QKeyEvent>

#include "app/command_ids.h"
#include "app/commands/row_edit_commands.h"
#include "app/stepwright_doc.h"
#include "app/stepwright_view.h"
#include "core/column_moves.h"
#include "core/edit_splices.h"

namespace stepwright {
namespace {

using Action = ViewKeyDispatcher::Action;

enum class Ctrl { Either, Down, Up };

struct KeyBinding {
    int key;
    bool keypad;  // only with the keypad flag; other keys match with or without it
    Ctrl ctrl;
    Action action;
    int value;  // command number or panel
};

// The keypad's arrows and Home/End/Page keys (Num Lock off) count as the
// main ones; the keypad's digits (Num Lock on) are the second pad.
constexpr KeyBinding kKeyTable[] = {
    {Qt::Key_Escape, false, Ctrl::Either, Action::Command, cmd::Stop},
    {Qt::Key_Space, false, Ctrl::Either, Action::Command, cmd::TempoEditor},
    {Qt::Key_PageUp, false, Ctrl::Either, Action::PreviousColumn, 0},
    {Qt::Key_Left, false, Ctrl::Either, Action::PreviousColumn, 0},
    {Qt::Key_PageDown, false, Ctrl::Either, Action::NextColumn, 0},
    {Qt::Key_Right, false, Ctrl::Either, Action::NextColumn, 0},
    {Qt::Key_End, false, Ctrl::Either, Action::LastRow, 0},
    {Qt::Key_Home, false, Ctrl::Either, Action::FirstRow, 0},
    {Qt::Key_Up, false, Ctrl::Either, Action::RowUp, 0},
    {Qt::Key_Down, false, Ctrl::Either, Action::RowDown, 0},
    {Qt::Key_Insert, false, Ctrl::Down, Action::Command, cmd::AppendRows},
    {Qt::Key_Insert, false, Ctrl::Up, Action::Command, cmd::InsertRows},
    {Qt::Key_Delete, false, Ctrl::Either, Action::Command, cmd::DeleteRows},
    {Qt::Key_C, false, Ctrl::Down, Action::Command, cmd::EditCopy},
    {Qt::Key_C, false, Ctrl::Up, Action::Note, 4},
    {Qt::Key_E, false, Ctrl::Either, Action::Note, 3},
    {Qt::Key_Q, false, Ctrl::Either, Action::Note, 1},
    {Qt::Key_S, false, Ctrl::Either, Action::Note, 2},
    {Qt::Key_Z, false, Ctrl::Either, Action::Note, 0},
    {Qt::Key_I, false, Ctrl::Down, Action::Command, cmd::IntervalSetting},
    {Qt::Key_T, false, Ctrl::Down, Action::Command, cmd::RotateSteps},
    {Qt::Key_V, false, Ctrl::Down, Action::Command, cmd::EditPaste},
    {Qt::Key_X, false, Ctrl::Down, Action::Command, cmd::EditCut},
    {Qt::Key_1, true, Ctrl::Either, Action::KeypadNote, 0},
    {Qt::Key_7, true, Ctrl::Either, Action::KeypadNote, 1},
    {Qt::Key_5, true, Ctrl::Either, Action::KeypadNote, 2},
    {Qt::Key_9, true, Ctrl::Either, Action::KeypadNote, 3},
    {Qt::Key_3, true, Ctrl::Either, Action::KeypadNote, 4},
    {Qt::Key_F4, false, Ctrl::Either, Action::Command, cmd::PlayFromCursor},
    {Qt::Key_F5, false, Ctrl::Either, Action::Command, cmd::Play},
};

// Ctrl with 1 to 6 of the main keyboard; 6 gives eight times.
constexpr int kSpeedCommands[] = {cmd::Speed1, cmd::Speed2, cmd::Speed3, cmd::Speed4, cmd::Speed5, cmd::Speed8};

const KeyBinding* FindBinding(int key, bool keypad, bool ctrl) {
    for (const KeyBinding& binding : kKeyTable) {
        if (binding.key != key || (binding.keypad && !keypad)) continue;
        if (binding.ctrl == Ctrl::Down && !ctrl) continue;
        if (binding.ctrl == Ctrl::Up && ctrl) continue;
        return &binding;
    }
    return nullptr;
}

bool IsMovementKey(int key) {
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: return true;
    default: return false;
    }
}

}  // namespace

void ViewKeyDispatcher::OnKeyDown(const QKeyEvent& event) {
    const int key = event.key();
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);

    if (const KeyBinding* binding = FindBinding(key, keypad, ctrl)) Perform(binding->action, binding->value);
    // A movement key without Shift collapses the selection onto the cursor,
    // even when the cursor did not move.
    if (IsMovementKey(key)) {
        if (!shift) view_.m_nAnchorRow = static_cast<int32_t>(view_.m_nCursorRow);
        view_.ScrollRowIntoView(view_.m_nCursorRow);
    }
    if (ctrl && !keypad && key >= Qt::Key_1 && key <= Qt::Key_6) view_.SendCommand(kSpeedCommands[key - Qt::Key_1]);
    view_.Redraw();
}

void ViewKeyDispatcher::Perform(Action action, int value) {
    const ChartData& chart = view_.GetDocument()->Chart();
    const uint32_t cursor = view_.m_nCursorRow;
    // In a chart without rows no move leaves row 0.
    const uint32_t lastRow = chart.RowCount() > 0 ? static_cast<uint32_t>(chart.RowCount() - 1) : 0;
    switch (action) {
    case Action::Command: view_.SendCommand(value); break;
    case Action::Note: TogglePanel(value); break;
    case Action::KeypadNote: TogglePanel(view_.m_bDouble ? value + 5 : value); break;
    case Action::PreviousColumn: MoveCursorTo(PreviousColumnRow(chart, view_.Scene().Layout(), cursor)); break;
    case Action::NextColumn: MoveCursorTo(NextColumnRow(chart, view_.Scene().Layout(), cursor)); break;
    case Action::FirstRow: MoveCursorTo(0); break;
    case Action::LastRow: MoveCursorTo(lastRow); break;
    case Action::RowUp:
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
    const CursorRows rows{view_.m_nAnchorRow, view_.m_nCursorRow};
    RowPatch patch = TogglePanelPatch(document->Chart(), panel, rows.anchor, rows.cursor);
    document->PushEdit(new RowPatchCommand(*document, QStringLiteral("노트"), std::move(patch), rows, rows));
}

void ViewKeyDispatcher::MoveCursorTo(uint32_t row) { view_.m_nCursorRow = row; }

}  // namespace stepwright
