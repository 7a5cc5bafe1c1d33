#pragma once
// The chart view's keyboard: one key press moves the cursor row, extends or
// collapses the selection, places a note on one panel, or sends one of the
// commands the menus also offer. The bindings are the table of
// view_key_table.h.

#include <cstdint>

#include "app/view_key_table.h"

class QKeyEvent;

namespace stepwright {

class CStepwrightView;

class ViewKeyDispatcher {
public:
    explicit ViewKeyDispatcher(CStepwrightView& view) : view_(view) {}

    // Acts on every press, auto-repeats included.
    void OnKeyDown(const QKeyEvent& event);

    using Action = ViewKeyAction;

private:
    void Perform(Action action, int value);
    void TogglePanel(int panel);
    // False when the user cancels the note.
    bool AskBeforeSecondPadOnSingle(bool& makeDouble);
    void MoveCursorTo(uint32_t row);

    CStepwrightView& view_;
    // The user chose to go on with notes on the second pad of a SINGLE
    // chart; not asked again for this view.
    bool secondPadOnSingleAccepted_ = false;
};

}  // namespace stepwright
