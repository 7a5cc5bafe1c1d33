#include "app/commands/view_key_table.h"

#include <Qt>
#include <iterator>
#include <vector>

#include "app/commands/command_table.h"

namespace stepwright {
namespace {

using Action = ViewKeyAction;

// The bindings of the commands whose keys the chart view reads.
std::vector<ViewKeyBinding> CommandBindings() {
    std::vector<ViewKeyBinding> bindings;
    for (const int id : AllCommandIds()) {
        const CommandInfo& info = *FindCommand(id);
        if (info.scope != KeyScope::View) continue;
        const CtrlKey ctrl = info.key.keyboardModifiers().testFlag(Qt::ControlModifier)
                                 ? CtrlKey::Down
                             : info.ctrlMayBeHeld ? CtrlKey::Either
                                                  : CtrlKey::Up;
        bindings.push_back({info.key.key(), info.pad, ctrl, ViewKeyAction::Command, info.id,
                            info.key.keyboardModifiers().testFlag(Qt::ShiftModifier)});
    }
    return bindings;
}

// The keypad's arrows (Num Lock off) count as the main ones; its Home, End,
// Page and Clear keys are its note digits (FindViewKeyBinding). Notes never take Ctrl: Ctrl with a letter belongs to the
// window's shortcuts (Ctrl+Q quits, Ctrl+S saves), and a slipped Ctrl must
// not edit the chart behind the user's back. Shift does not matter to a note,
// so that a selection made with Shift held gets its long note at once. The
// command keys the view reads come from the command table.
constexpr ViewKeyBinding kOwnBindings[] = {
    {Qt::Key_PageUp, KeyPad::Either, CtrlKey::Either, Action::PreviousColumn, 0},
    {Qt::Key_Left, KeyPad::Either, CtrlKey::Either, Action::PreviousColumn, 0},
    {Qt::Key_PageDown, KeyPad::Either, CtrlKey::Either, Action::NextColumn, 0},
    {Qt::Key_Right, KeyPad::Either, CtrlKey::Either, Action::NextColumn, 0},
    {Qt::Key_Home, KeyPad::Either, CtrlKey::Either, Action::FirstRow, 0},
    {Qt::Key_End, KeyPad::Either, CtrlKey::Either, Action::LastRow, 0},
    {Qt::Key_Up, KeyPad::Either, CtrlKey::Either, Action::RowUp, 0},
    {Qt::Key_Down, KeyPad::Either, CtrlKey::Either, Action::RowDown, 0},
    {Qt::Key_Z, KeyPad::Either, CtrlKey::Up, Action::Note, 0},
    {Qt::Key_Q, KeyPad::Either, CtrlKey::Up, Action::Note, 1},
    {Qt::Key_S, KeyPad::Either, CtrlKey::Up, Action::Note, 2},
    {Qt::Key_E, KeyPad::Either, CtrlKey::Up, Action::Note, 3},
    {Qt::Key_C, KeyPad::Either, CtrlKey::Up, Action::Note, 4},
    {Qt::Key_1, KeyPad::Keypad, CtrlKey::Up, Action::KeypadNote, 0},
    {Qt::Key_7, KeyPad::Keypad, CtrlKey::Up, Action::KeypadNote, 1},
    {Qt::Key_5, KeyPad::Keypad, CtrlKey::Up, Action::KeypadNote, 2},
    {Qt::Key_9, KeyPad::Keypad, CtrlKey::Up, Action::KeypadNote, 3},
    {Qt::Key_3, KeyPad::Keypad, CtrlKey::Up, Action::KeypadNote, 4},
};

// The digit a keypad key stands for when Num Lock is off; 0 for no digit.
int KeypadDigitOf(int key) {
    switch (key) {
        case Qt::Key_Insert: return Qt::Key_0;
        case Qt::Key_End: return Qt::Key_1;
        case Qt::Key_Down: return Qt::Key_2;
        case Qt::Key_PageDown: return Qt::Key_3;
        case Qt::Key_Left: return Qt::Key_4;
        case Qt::Key_Clear: return Qt::Key_5;
        case Qt::Key_Right: return Qt::Key_6;
        case Qt::Key_Home: return Qt::Key_7;
        case Qt::Key_Up: return Qt::Key_8;
        case Qt::Key_PageUp: return Qt::Key_9;
        default: return 0;
    }
}

const ViewKeyBinding* MatchingBinding(int key, bool keypad, bool ctrl, bool shift) {
    for (const ViewKeyBinding& binding : ViewKeyBindings()) {
        if (binding.key != key || binding.shift != shift) continue;
        if ((binding.pad == KeyPad::Keypad && !keypad) || (binding.pad == KeyPad::Main && keypad))
            continue;
        if ((binding.ctrl == CtrlKey::Down && !ctrl) || (binding.ctrl == CtrlKey::Up && ctrl))
            continue;
        return &binding;
    }
    return nullptr;
}

}  // namespace

std::span<const ViewKeyBinding> ViewKeyBindings() {
    static const std::vector<ViewKeyBinding> bindings = [] {
        std::vector<ViewKeyBinding> all = CommandBindings();
        all.insert(all.end(), std::begin(kOwnBindings), std::end(kOwnBindings));
        return all;
    }();
    return bindings;
}

const ViewKeyBinding* FindViewKeyBinding(int key, bool keypad, bool ctrl, bool shift) {
    if (keypad) {
        if (const int digit = KeypadDigitOf(key)) {
            const ViewKeyBinding* note = MatchingBinding(digit, true, ctrl, false);
            if (note && IsNote(note->action)) return note;
        }
    }
    // A key held with Shift is the command that names Shift, if there is
    // one; otherwise Shift changes nothing.
    if (shift)
        if (const ViewKeyBinding* binding = MatchingBinding(key, keypad, ctrl, true))
            return binding;
    return MatchingBinding(key, keypad, ctrl, false);
}

int NotePanelOfKey(int key, bool keypad, bool doubles) {
    const ViewKeyBinding* binding = FindViewKeyBinding(key, keypad, false);
    if (!binding) return -1;
    if (binding->action == ViewKeyAction::Note) return binding->value;
    if (binding->action == ViewKeyAction::KeypadNote)
        return doubles ? binding->value + 5 : binding->value;
    return -1;
}

bool IsMovement(ViewKeyAction action) {
    switch (action) {
        case Action::PreviousColumn:
        case Action::NextColumn:
        case Action::FirstRow:
        case Action::LastRow:
        case Action::RowUp:
        case Action::RowDown: return true;
        default: return false;
    }
}

bool IsNote(ViewKeyAction action) { return action == Action::Note || action == Action::KeypadNote; }

}  // namespace stepwright
