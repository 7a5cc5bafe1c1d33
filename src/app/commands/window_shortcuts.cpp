/*
 * Compares a key press, modifiers included, with the shortcuts of the actions on the widget's
 * top-level window and triggers the first enabled match.
 */
#include "app/commands/window_shortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace stepwright {

bool RunWindowShortcut(const QWidget& widget, const QKeyEvent& event) {
    const QKeySequence pressed(event.keyCombination());
    for (QAction* action : widget.window()->actions()) {
        if (action->isEnabled() && action->shortcut() == pressed) {
            action->trigger();
            return true;
        }
    }
    return false;
}

}  // namespace stepwright
