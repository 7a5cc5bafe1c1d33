/*
 * Turns command numbers and the table's layouts into Qt menus, toolbar buttons and shortcuts. A
 * command's QAction is made on first use and kept by number, so its menu entry, button and
 * shortcut share one state. Triggering it only hands the number to the sender, which decides what
 * happens.
 */
#include "app/command_actions.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

namespace stepwright {

CommandActions::CommandActions(QWidget* owner, Sender sender)
    : QObject(owner), owner_(owner), sender_(std::move(sender)) {}

void CommandActions::InstallAccelerators() {
    for (const Accelerator& accelerator : Accelerators()) {
        QAction* action = Action(accelerator.id);
        action->setShortcut(QKeySequence(accelerator.keys));
        // A shortcut fires only through a widget that holds its action; commands in no menu, such
        // as NextPane, depend on this.
        owner_->addAction(action);
    }
}

QAction* CommandActions::Action(int id) {
    auto it = actions_.find(id);
    if (it != actions_.end()) return it->second;
    auto* action = new QAction(CommandText(id), this);
    action->setStatusTip(CommandPrompt(id));
    action->setIconVisibleInMenu(false);
    QString tip = CommandToolTip(id);
    // With no tooltip set, QAction falls back to one made from its text.
    if (!tip.isEmpty()) action->setToolTip(tip);
    connect(action, &QAction::triggered, this, [this, id] { sender_(id); });
    actions_.emplace(id, action);
    return action;
}

QMenu* CommandActions::BuildPopup(const PopupLayout& layout, QWidget* parent) {
    auto* menu = new QMenu(QString::fromUtf8(layout.title), parent);
    // Separators in a row stay as drawn in the table, one line each.
    menu->setSeparatorsCollapsible(false);
    for (int id : layout.items) {
        if (id == kSeparator)
            menu->addSeparator();
        else
            menu->addAction(Action(id));
    }
    return menu;
}

void CommandActions::FillToolBar(QToolBar* toolBar, const std::vector<int>& buttons) {
    for (int id : buttons) {
        if (id == kSeparator)
            toolBar->addSeparator();
        else
            toolBar->addAction(Action(id));
    }
}

QMenu* CommandActions::CreatePopupMenu(const PopupLayout& layout, QWidget* parent, Sender sender) {
    auto* menu = new QMenu(parent);
    menu->setSeparatorsCollapsible(false);
    // These actions are owned by the menu and go with it. They get no shortcuts, which would be
    // ambiguous beside those InstallAccelerators() sets.
    auto* actions = new CommandActions(menu, std::move(sender));
    for (int id : layout.items) {
        if (id == kSeparator)
            menu->addSeparator();
        else
            menu->addAction(actions->Action(id));
    }
    return menu;
}

}  // namespace stepwright
