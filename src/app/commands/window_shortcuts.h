#pragma once
// Window shortcuts that arrive as plain key presses. Qt takes a shortcut's
// key only while the shortcut's window is the active one; just after a
// message box closes with Enter, activation comes back a moment later than
// the next key, which then reaches the focused widget instead (the chart view
// would read Ctrl+S as S). The widgets that get such a key hand it back here.

class QKeyEvent;
class QWidget;

namespace stepwright {

// Triggers the enabled action of the widget's window whose shortcut is the
// pressed key; false when there is none.
bool RunWindowShortcut(const QWidget& widget, const QKeyEvent& event);

}  // namespace stepwright
