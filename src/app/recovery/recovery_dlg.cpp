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

#include "app/user_prompts.h"

namespace stepwright {

QString ListedName(const RecoveryCopy& copy) {
    if (!copy.originalPath.isEmpty()) return QDir::toNativeSeparators(copy.originalPath);
    // The window's name ("제목없음1") says nothing after a restart, and the
    // new session numbers its charts afresh; the title field is what the
    // user typed.
    if (!copy.songTitle.trimmed().isEmpty())
        return QStringLiteral("%1 (저장한 적 없는 채보)").arg(copy.songTitle.trimmed());
    return copy.title;
}

RecoveryDlg::RecoveryDlg(QList<RecoveryCopy> copies,
                         std::function<bool(const RecoveryCopy&)> restore, QWidget* parent)
    : QDialog(parent), copies_(std::move(copies)), restore_(std::move(restore)) {
    setWindowTitle(QStringLiteral("복구"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("저장하지 않은 채 끝난 채보의 복구본이 있습니다.\n"
                                                "복구할 채보를 고르십시오."),
                                 this));
    list_ = new QTreeWidget(this);
    list_->setHeaderLabels({QStringLiteral("채보"), QStringLiteral("복사한 시각")});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const RecoveryCopy& copy : copies_) {
        const QString name = ListedName(copy);
        auto* item = new QTreeWidgetItem(
            {name, copy.savedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
        item->setToolTip(0, name);
        list_->addTopLevelItem(item);
    }
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list_->setCurrentItem(list_->topLevelItem(0));
    for (int row = 0; row < list_->topLevelItemCount(); ++row)
        list_->topLevelItem(row)->setSelected(true);
    layout->addWidget(list_);

    auto* buttons = new QDialogButtonBox(this);
    restoreButton_ = buttons->addButton(QStringLiteral("복구(&R)"), QDialogButtonBox::AcceptRole);
    discardButton_ =
        buttons->addButton(QStringLiteral("버리기(&D)"), QDialogButtonBox::DestructiveRole);
    QPushButton* close = buttons->addButton(QStringLiteral("닫기"), QDialogButtonBox::RejectRole);
    restoreButton_->setDefault(true);
    // The buttons act on the list; only 닫기 (or Esc) closes it early.
    disconnect(buttons, nullptr, this, nullptr);
    connect(restoreButton_, &QPushButton::clicked, this, &RecoveryDlg::RestoreSelected);
    connect(discardButton_, &QPushButton::clicked, this, &RecoveryDlg::DiscardSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &RecoveryDlg::RestoreSelected);
    layout->addWidget(buttons);
    resize(560, 300);
}

QList<int> RecoveryDlg::SelectedRows() const {
    QList<int> rows;
    for (QTreeWidgetItem* item : list_->selectedItems())
        rows.append(list_->indexOfTopLevelItem(item));
    std::sort(rows.begin(), rows.end());
    return rows;
}

void RecoveryDlg::RemoveRows(const QList<int>& rows) {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        delete list_->takeTopLevelItem(*row);
        copies_.removeAt(*row);
    }
    if (copies_.isEmpty()) accept();
}

void RecoveryDlg::RestoreSelected() {
    QList<int> restored;
    for (int row : SelectedRows())
        if (restore_(copies_[row])) restored.append(row);
    RemoveRows(restored);
}

void RecoveryDlg::DiscardSelected() {
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) return;
    QMessageBox box(QMessageBox::Warning, AppTitle(),
                    QStringLiteral("고른 복구본 %1개를 버리면 되살릴 수 없습니다. 버리시겠습니까?")
                        .arg(rows.size()),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("예(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("아니요(&N)"));
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) return;
    for (int row : rows) RecoveryStore::Discard(copies_[row]);
    RemoveRows(rows);
}

}  // namespace stepwright
