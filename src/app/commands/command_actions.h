#pragma once
// Widgets made from the command table: one QAction per command number for an
// owner window, menus and the toolbar built from the table's layouts. Every
// action sends its number to the owner's sender, which routes it.

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "app/commands/command_table.h"

class QAction;
class QActionGroup;
class QMenu;
class QToolBar;
class QWidget;

namespace stepwright {

class CommandActions : public QObject {
    Q_OBJECT
public:
    using Sender = std::function<void(int id)>;

    CommandActions(QWidget* owner, Sender sender);

    // Binds the accelerators and adds their actions to the owner, so their
    // keys work whichever menu bar is showing.
    void InstallAccelerators();

    // Greys the commands that nothing would handle, as menus and toolbars
    // show them; the recent files keep their own state.
    void UpdateEnabled(const std::function<bool(int id)>& handled);

    // Sets every action's and popup's texts again from the table, in the
    // language now shown. The recent files' entries are set by their owner
    // and come out of this as their placeholder texts.
    void Retranslate();

    // The action of a command, made on first use.
    QAction* Action(int id);
    QMenu* BuildPopup(const PopupLayout& layout, QWidget* parent);
    void FillToolBar(QToolBar* toolBar, const std::vector<int>& buttons);

    // A context menu of its own actions that sends through `sender`; the
    // chart view opens the edit popup with it.
    // With `handled`, commands without a handler are greyed.
    static QMenu* CreatePopupMenu(const PopupLayout& layout, QWidget* parent, Sender sender,
                                  const std::function<bool(int id)>& handled = nullptr);

private:
    static void SetTexts(QAction* action, int id);

    QWidget* m_owner;
    Sender m_sender;
    std::map<int, QAction*> m_actions;
    std::map<int, QActionGroup*> m_radioGroups;
    std::vector<std::pair<QPointer<QMenu>, const char*>> m_popupTitles;
};

}  // namespace stepwright
