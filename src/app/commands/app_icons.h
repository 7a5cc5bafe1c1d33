#pragma once
// The program's own pixel art: application and document icons and the
// toolbar buttons (16 by 15).

#include <QIcon>

namespace stepwright {

QIcon ApplicationIcon();
QIcon DocumentIcon();
// The button image of a toolbar command; a null icon for other numbers.
QIcon ToolbarIcon(int id);

}  // namespace stepwright
