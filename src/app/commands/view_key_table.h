#pragma once
// The chart view's key bindings as data: which key, with or without Ctrl,
// from the keypad or the main keyboard, does what. The view's keyboard acts
// on it and the list of keyboard shortcuts is made from it, so the two never
// disagree.

#include <span>

#include "app/commands/command_table.h"

namespace stepwright {

enum class ViewKeyAction {
    Command,
    Note,
    KeypadNote,
    PreviousColumn,
    NextColumn,
    FirstRow,
    LastRow,
    RowUp,
    RowDown
};

// Whether Ctrl must be held, must not be held, or does not matter.
enum class CtrlKey { Either, Down, Up };

struct ViewKeyBinding {
    int key;  // Qt::Key
    KeyPad pad;
    CtrlKey ctrl;
    ViewKeyAction action;
    int value;  // command number, or panel (a keypad note's panel on the first pad)
    // Shift must be held (a command's own key with Shift); other bindings
    // take Shift or not alike.
    bool shift = false;
};

// In order of precedence: the first binding that matches a press acts.
std::span<const ViewKeyBinding> ViewKeyBindings();
// The binding a press acts on, or nullptr. A keypad key that Num Lock off
// turns into a movement key (End for 1, Home for 7, ...) places the note of
// its digit, so the keypad writes notes whatever the Num Lock state.
const ViewKeyBinding* FindViewKeyBinding(int key, bool keypad, bool ctrl, bool shift = false);

// The panel a note key places on: the keypad is the second pad in doubles.
// -1 for a key that places no note.
int NotePanelOfKey(int key, bool keypad, bool doubles);

bool IsMovement(ViewKeyAction action);
bool IsNote(ViewKeyAction action);

}  // namespace stepwright
