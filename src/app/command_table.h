#pragma once
// The one table of commands: every command's menu text, status-bar prompt and
// tooltip, the accelerators, and the layouts of the menus, the edit popup and
// the toolbar as lists of command numbers. CommandActions turns it into
// widgets; nothing else spells a menu text.

#include <QKeyCombination>
#include <QString>
#include <vector>

namespace stepwright {

inline constexpr int kSeparator = 0;

struct CommandInfo {
    int id;
    const char* text;    // menu text; a key handled by the chart view follows a tab as a label
    const char* prompt;  // status-bar prompt, a line break, the tooltip; nullptr when it has none
};

struct Accelerator {
    int id;
    QKeyCombination keys;
};

struct PopupLayout {
    const char* title;
    std::vector<int> items;  // command numbers, kSeparator for a separator
};

// nullptr for a number the table does not hold.
const CommandInfo* FindCommand(int id);
// Every command the table holds, in its order.
std::vector<int> AllCommandIds();
QString CommandText(int id);
QString CommandPrompt(int id);   // the part before the line break, empty when none
QString CommandToolTip(int id);  // the part after it, empty when none

// The only real keyboard shortcuts: every other key shown in a menu is read
// by the chart view itself and must reach it.
const std::vector<Accelerator>& Accelerators();

// The menu bar while no chart is open, and while one is.
const std::vector<PopupLayout>& MainMenuLayout();
const std::vector<PopupLayout>& DocumentMenuLayout();
// The chart view's context menu: the document menu's edit popup.
const PopupLayout& EditPopupLayout();
const std::vector<int>& ToolbarLayout();

}  // namespace stepwright
