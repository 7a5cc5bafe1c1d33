#pragma once
// The chart view's keyboard: one key press moves the cursor row, extends or
// collapses the selection, places a note on one panel, or sends one of the
// commands the menus also offer. The bindings live here only. Keys are bound
// by Qt key and the keypad flag, so the keypad's digits and the main
// keyboard's digits stay apart.

#include <cstdint>

class QKeyEvent;

namespace stepwright {

class CStepwrightView;

class ViewKeyDispatcher {
public:
    explicit ViewKeyDispatcher(CStepwrightView& view) : view_(view) {}

    // Acts on every press, auto-repeats included.
    void OnKeyDown(const QKeyEvent& event);

    enum class Action { Command, Note, KeypadNote, PreviousColumn, NextColumn, FirstRow, LastRow, RowUp, RowDown };

private:
    void Perform(Action action, int value);
    void TogglePanel(int panel);
    void MoveCursorTo(uint32_t row);

    CStepwrightView& view_;
};

}  // namespace stepwright
