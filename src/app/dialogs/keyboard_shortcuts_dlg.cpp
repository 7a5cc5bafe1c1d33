#include "app/dialogs/keyboard_shortcuts_dlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/commands/keyboard_shortcuts.h"

namespace stepwright {

KeyboardShortcutsDlg::KeyboardShortcutsDlg(QWidget* parent)
    : QDialog(parent), m_list(new QTreeWidget(this)) {
    setWindowTitle(tr("키보드 단축키"));
    m_list->setObjectName(QStringLiteral("shortcutList"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("키"), tr("동작")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    for (const ShortcutGroup& group : KeyboardShortcutGroups()) {
        auto* heading = new QTreeWidgetItem(m_list, {group.title});
        heading->setFirstColumnSpanned(true);
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        heading->setFlags(Qt::ItemIsEnabled);
        for (const ShortcutEntry& entry : group.entries) {
            auto* item = new QTreeWidgetItem(heading, {entry.keys, entry.meaning});
            item->setFlags(Qt::ItemIsEnabled);
        }
    }
    m_list->expandAll();
    m_list->setItemsExpandable(false);
    m_list->resizeColumnToContents(0);
    m_list->header()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("닫기"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_list);
    column->addWidget(buttons);
    resize(640, 600);
}

}  // namespace stepwright
