#include "app/dialogs/keyboard_shortcuts_dlg.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "app/commands/keyboard_shortcuts.h"

namespace stepwright {

KeyboardShortcutsDlg::KeyboardShortcutsDlg(QWidget* parent)
    : QDialog(parent), m_list(new QTreeWidget(this)) {
    m_list->setObjectName(QStringLiteral("shortcutList"));
    m_list->setColumnCount(2);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->header()->setStretchLastSection(true);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_list);
    column->addWidget(m_buttons);
    resize(640, 600);
    ShowTexts();
}

// The window may stay open while the language changes.
void KeyboardShortcutsDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ShowTexts();
}

void KeyboardShortcutsDlg::ShowTexts() {
    setWindowTitle(tr("키보드 단축키"));
    m_list->clear();
    m_list->setHeaderLabels({tr("키"), tr("동작")});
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
    m_buttons->button(QDialogButtonBox::Close)->setText(tr("닫기"));
    FitWidth();
}

// Wide enough for the longest meaning of the language shown, where the
// screen allows: a cut meaning cannot be read anywhere else.
void KeyboardShortcutsDlg::FitWidth() {
    layout()->activate();
    // The widest meaning as the list writes it, with the room of its margins.
    int widest = 0;
    const QFontMetrics metrics(m_list->font());
    for (QTreeWidgetItemIterator it(m_list); *it; ++it)
        widest = std::max(widest, metrics.horizontalAdvance((*it)->text(1)));
    const int needed = m_list->header()->sectionSize(0) + widest + 24;
    // The list's own width is laid out before its viewport is; the scroll
    // bar may come and go, its room is kept either way.
    const int listWidth =
        needed + m_list->verticalScrollBar()->sizeHint().width() + 2 * m_list->frameWidth();
    const int shortBy = listWidth - m_list->width();
    int wanted = width() + std::max(0, shortBy);
    if (const QScreen* shown = screen())
        wanted = std::min(wanted, shown->availableGeometry().width());
    if (wanted > width()) resize(wanted, height());
}

}  // namespace stepwright
