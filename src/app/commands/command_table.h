#pragma once
// The one table of commands: every command's menu text, status-bar prompt and
// tooltip, its key and who reads the key, and the layouts of the menus, the
// edit popup and the toolbar as lists of command numbers. CommandActions
// turns it into widgets, the window's accelerators and the chart view's
// command keys are made from it, and the key label a menu shows is the key's
// own; nothing else spells a menu text or a command's key.

#include <QKeyCombination>
#include <QtGlobal>
#include <QString>
#include <vector>

namespace stepwright {

inline constexpr int kSeparator = 0;

// Which keyboard a digit comes from: the keypad's digits (Num Lock on) are the
// second pad, the main keyboard's are the speeds. Other keys come from either.
enum class KeyPad { Either, Keypad, Main };

// Who reads a command's key: nobody, the main window (a real shortcut), or
// the chart view itself (which must get the key).
enum class KeyScope { None, Window, View };

struct CommandInfo {
    int id;
    const char* text;    // menu text, without its key
    const char* prompt;  // status-bar prompt, a line break, the tooltip; nullptr when it has none
    QKeyCombination key = {};
    KeyScope scope = KeyScope::None;
    // A key the view reads works with Ctrl held as well (Esc, Space, F5).
    bool ctrlMayBeHeld = false;
    // A digit from this keyboard only (the keypad's digits place notes).
    KeyPad pad = KeyPad::Either;
    // A menu item with a check mark: on its own, or one of a group of which
    // exactly one is checked.
    enum class Check { None, Toggle, Radio } check = Check::None;
    int radioGroup = 0;
};

struct Accelerator {
    int id;
    QKeyCombination keys;
};

struct PopupLayout {
    const char* title;  // looked up in the context "Menus" when shown
    // Command numbers, kSeparator for a separator, Submenu(i) for submenus[i].
    std::vector<int> items;
    std::vector<PopupLayout> submenus = {};
};
constexpr int Submenu(int index) { return -1 - index; }
constexpr int SubmenuIndex(int item) { return -1 - item; }

// Titles of the popups that code looks up by title.
inline constexpr const char* kEditMenuTitle = QT_TRANSLATE_NOOP("Menus", "편집(&E)");
inline constexpr const char* kWindowMenuTitle = QT_TRANSLATE_NOOP("Menus", "창(&W)");
inline constexpr const char* kLanguageMenuTitle =
    "언어 / Language";  // not translated: reads in both
// A popup's title as the menu bar shows it.
QString MenuTitle(const PopupLayout& popup);

// nullptr for a number the table does not hold.
const CommandInfo* FindCommand(int id);
// Every command the table holds, in its order.
std::vector<int> AllCommandIds();
// The menu text with its key after a tab, as the menus show it.
QString CommandText(int id);
// The key as a menu labels it ("Ctrl+S", "Insert", "ESC").
QString MenuKeyLabel(QKeyCombination key);
QString CommandPrompt(int id);   // the part before the line break, empty when none
QString CommandToolTip(int id);  // the part after it, empty when none

// The only real keyboard shortcuts: every other key shown in a menu is read
// by the chart view itself and must reach it.
const std::vector<Accelerator>& Accelerators();

// A popup of a menu bar's layout by its title; nullptr when it has none.
const PopupLayout* FindPopup(const std::vector<PopupLayout>& menuBar, const char* title);

// The menu bar while no chart is open, and while one is.
const std::vector<PopupLayout>& MainMenuLayout();
const std::vector<PopupLayout>& DocumentMenuLayout();
// The chart view's context menu: the document menu's edit popup.
const PopupLayout& EditPopupLayout();
const std::vector<int>& ToolbarLayout();

}  // namespace stepwright
