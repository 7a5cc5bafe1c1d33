/*
 * Turns the numbers of the command table into Qt widgets. Action() makes one QAction per number on
 * first use and keeps it in a map, so a menu entry and a toolbar button of the same command share
 * one enabled and checked state. A triggered action passes its number to the sender. The
 * accelerators are separate actions outside that map, which is why UpdateEnabled and Retranslate
 * never touch them.
 */
#include "app/commands/command_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

#include "app/commands/command_ids.h"

namespace stepwright {

CommandActions::CommandActions(QWidget* owner, Sender sender)
    : QObject(owner), m_owner(owner), m_sender(std::move(sender)) {}

// Accelerator keys are actions of their own, never greyed: a key bound to a
// command without a handler still belongs to the window and does nothing,
// rather than reaching the chart view (Ctrl+Z would toggle a note there).
void CommandActions::InstallAccelerators() {
    for (const Accelerator& accelerator : Accelerators()) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(accelerator.keys));
        connect(action, &QAction::triggered, this, [this, id = accelerator.id] { m_sender(id); });
        m_owner->addAction(action);
    }
}

void CommandActions::UpdateEnabled(const std::function<bool(int id)>& handled) {
    // Only actions made so far are visited; one made later starts enabled until the next call. The
    // recent-file numbers 57616 to 57619 are skipped.
    for (auto& [id, action] : m_actions)
        if (id < cmd::FileMruFirst || id >= cmd::FileMruFirst + cmd::RecentFileCount)
            action->setEnabled(handled(id));
}

QAction* CommandActions::Action(int id) {
    auto it = m_actions.find(id);
    if (it != m_actions.end()) return it->second;
    auto* action = new QAction(this);
    SetTexts(action, id);
    action->setIconVisibleInMenu(false);
    // A number the table does not hold still gets an action, with empty texts and no check mark.
    if (const CommandInfo* info = FindCommand(id);
        info && info->check != CommandInfo::Check::None) {
        action->setCheckable(true);
        if (info->check == CommandInfo::Check::Radio) {
            // The reference points into the map, where a new key starts as a null pointer, so the
            // group made below is stored for the next member. QActionGroup is exclusive by
            // default: checking one member unchecks the others.
            QActionGroup*& group = m_radioGroups[info->radioGroup];
            if (!group) group = new QActionGroup(this);
            group->addAction(action);
        }
    }
    connect(action, &QAction::triggered, this, [this, id] { m_sender(id); });
    m_actions.emplace(id, action);
    return action;
}

void CommandActions::SetTexts(QAction* action, int id) {
    action->setText(CommandText(id));
    action->setStatusTip(CommandPrompt(id));
    // An empty tip gives the button its text as the tip.
    action->setToolTip(CommandToolTip(id));
}

void CommandActions::Retranslate() {
    for (auto& [id, action] : m_actions) SetTexts(action, id);
    // The QPointer turns null when its menu is deleted, so popups that are gone are skipped.
    for (const auto& [menu, title] : m_popupTitles)
        if (menu) menu->setTitle(QCoreApplication::translate("Menus", title));
}

QMenu* CommandActions::BuildPopup(const PopupLayout& layout, QWidget* parent) {
    auto* menu = new QMenu(MenuTitle(layout), parent);
    m_popupTitles.emplace_back(menu, layout.title);
    // Separators in a row stay as drawn in the table, one line each.
    menu->setSeparatorsCollapsible(false);
    for (int id : layout.items) {
        // Zero is a separator and negative items are submenus: -1 opens submenus[0], -2
        // submenus[1]. An index without a submenu makes at() throw.
        if (id == kSeparator)
            menu->addSeparator();
        else if (id < 0)
            menu->addMenu(
                BuildPopup(layout.submenus.at(static_cast<size_t>(SubmenuIndex(id))), menu));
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

QMenu* CommandActions::CreatePopupMenu(const PopupLayout& layout, QWidget* parent, Sender sender,
                                       const std::function<bool(int id)>& handled) {
    auto* menu = new QMenu(parent);
    menu->setSeparatorsCollapsible(false);
    // The menu owns these actions, so deleting the menu frees them too.
    auto* actions = new CommandActions(menu, std::move(sender));
    for (int id : layout.items) {
        if (id == kSeparator)
            menu->addSeparator();
        else
            menu->addAction(actions->Action(id));
    }
    // This has to follow the loop, because UpdateEnabled sees only actions that already exist.
    if (handled) actions->UpdateEnabled(handled);
    return menu;
}

}  // namespace stepwright
