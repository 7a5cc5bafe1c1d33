#pragma once
// Offered on start-up when an editor ended without closing its modified
// charts: lists the recovery copies (chart, when copied) and restores or
// discards the chosen ones. Closing leaves the rest for the next start.

#include <QDialog>
#include <QList>
#include <functional>

#include "app/recovery/recovery_store.h"

class QPushButton;
class QTreeWidget;

namespace stepwright {

// How a copy is named in the list: its file, or for a chart never saved its
// title field.
QString ListedName(const RecoveryCopy& copy);

class RecoveryDlg : public QDialog {
    Q_OBJECT
public:
    // `restore` opens a copy; false when it could not (the user was told)
    // and the copy stays in the list.
    RecoveryDlg(QList<RecoveryCopy> copies, std::function<bool(const RecoveryCopy&)> restore,
                QWidget* parent);

    QTreeWidget* List() const { return m_list; }
    QPushButton* RestoreButton() const { return m_restoreButton; }
    QPushButton* DiscardButton() const { return m_discardButton; }

private:
    void RestoreSelected();
    void DiscardSelected();
    QList<int> SelectedRows() const;
    void RemoveRows(const QList<int>& rows);

    QList<RecoveryCopy> m_copies;
    std::function<bool(const RecoveryCopy&)> m_restore;
    QTreeWidget* m_list;
    QPushButton* m_restoreButton;
    QPushButton* m_discardButton;
};

}  // namespace stepwright
