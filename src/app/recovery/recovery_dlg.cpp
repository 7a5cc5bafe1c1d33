/*
 * Lists recovery copies and lets the user restore or discard the selected ones. Row i of the tree
 * stands for m_copies[i], so RemoveRows shortens both together and the tree must stay unsorted.
 * Restoring goes through the callback given to the constructor; discarding deletes the files
 * through RecoveryStore after a question. Once the last copy has left the list, the dialog accepts
 * itself.
 */
#include "app/recovery/recovery_dlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialogs/user_prompts.h"

namespace stepwright {

QString ListedName(const RecoveryCopy& copy) {
    if (!copy.originalPath.isEmpty()) return QDir::toNativeSeparators(copy.originalPath);
    // The window's name ("제목없음1") says nothing after a restart, and the
    // new session numbers its charts afresh; the title field is what the
    // user typed.
    if (!copy.songTitle.trimmed().isEmpty())
        return RecoveryDlg::tr("%1 (저장한 적 없는 채보)").arg(copy.songTitle.trimmed());
    // With neither a path nor a song title, the stored title is all that is left.
    return copy.title;
}

RecoveryDlg::RecoveryDlg(QList<RecoveryCopy> copies,
                         std::function<bool(const RecoveryCopy&)> restore, QWidget* parent)
    : QDialog(parent), m_copies(std::move(copies)), m_restore(std::move(restore)) {
    setWindowTitle(tr("복구"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("저장하지 않은 채 끝난 채보의 복구본이 있습니다.\n"
                                    "복구할 채보를 고르십시오."),
                                 this));
    m_list = new QTreeWidget(this);
    m_list->setHeaderLabels({tr("채보"), tr("복사한 시각")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const RecoveryCopy& copy : m_copies) {
        const QString name = ListedName(copy);
        // The store records the time in UTC, so it is converted for display.
        auto* item = new QTreeWidgetItem(
            {name, copy.savedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
        item->setToolTip(0, name);
        m_list->addTopLevelItem(item);
    }
    // The name column takes the spare width and the time column fits its text, which needs the
    // stretching of the last section turned off.
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Making an item current can change the selection, so the loop that selects every row comes
    // after it.
    m_list->setCurrentItem(m_list->topLevelItem(0));
    for (int row = 0; row < m_list->topLevelItemCount(); ++row)
        m_list->topLevelItem(row)->setSelected(true);
    layout->addWidget(m_list);

    auto* buttons = new QDialogButtonBox(this);
    m_restoreButton = buttons->addButton(tr("복구(&R)"), QDialogButtonBox::AcceptRole);
    m_discardButton = buttons->addButton(tr("버리기(&D)"), QDialogButtonBox::DestructiveRole);
    QPushButton* close = buttons->addButton(tr("닫기"), QDialogButtonBox::RejectRole);
    m_restoreButton->setDefault(true);
    // The buttons act on the list; only 닫기 (or Esc) closes it early.
    disconnect(buttons, nullptr, this, nullptr);
    connect(m_restoreButton, &QPushButton::clicked, this, &RecoveryDlg::RestoreSelected);
    connect(m_discardButton, &QPushButton::clicked, this, &RecoveryDlg::DiscardSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &RecoveryDlg::RestoreSelected);
    layout->addWidget(buttons);
    resize(560, 300);
}

QList<int> RecoveryDlg::SelectedRows() const {
    QList<int> rows;
    for (QTreeWidgetItem* item : m_list->selectedItems())
        rows.append(m_list->indexOfTopLevelItem(item));
    // selectedItems() promises no order, and RemoveRows needs the rows ascending.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void RecoveryDlg::RemoveRows(const QList<int>& rows) {
    // Goes from the last row to the first, since each removal shifts the rows after it: for rows 1
    // and 3, taking 1 first would move row 3 to 2. takeTopLevelItem hands over ownership, hence
    // the delete.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        delete m_list->takeTopLevelItem(*row);
        m_copies.removeAt(*row);
    }
    if (m_copies.isEmpty()) accept();
}

void RecoveryDlg::RestoreSelected() {
    QList<int> restored;
    // Restored rows are collected and removed after the loop, so the indices stay valid while it
    // runs.
    for (int row : SelectedRows())
        if (m_restore(m_copies[row])) restored.append(row);
    RemoveRows(restored);
}

void RecoveryDlg::DiscardSelected() {
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) return;
    QMessageBox box(QMessageBox::Warning, AppTitle(),
                    tr("고른 복구본 %n개를 버리면 되살릴 수 없습니다. 버리시겠습니까?", nullptr,
                       static_cast<int>(rows.size())),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(tr("예(&Y)"));
    box.button(QMessageBox::No)->setText(tr("아니요(&N)"));
    // Discarding cannot be undone, so Enter answers No unless the user moves to Yes.
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) return;
    for (int row : rows) RecoveryStore::Discard(m_copies[row]);
    RemoveRows(rows);
}

}  // namespace stepwright
