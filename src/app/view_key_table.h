#pragma once
// The chart view's key bindings as data: which key, with or without Ctrl,
// from the keypad or the main keyboard, does what. The view's dispatcher acts
// on it and the list of keyboard shortcuts is made from it, so the two never
// disagree.

#include <span>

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

// Which keyboard a digit comes from: the keypad's digits (Num Lock on) are the
// second pad, the main keyboard's are the speeds. Other keys come from either.
enum class KeyPad { Either, Keypad, Main };

struct ViewKeyBinding {
    int key;  // Qt::Key
    KeyPad pad;
    CtrlKey ctrl;
    ViewKeyAction action;
    int value;  // command number, or panel (a keypad note's panel on the first pad)
};

// In order of precedence: the first binding that matches a press acts.
std::span<const ViewKeyBinding> ViewKeyBindings();

bool IsMovement(ViewKeyAction action);
bool IsNote(ViewKeyAction action);

}  // namespace stepwright
