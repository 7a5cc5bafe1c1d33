#pragma once
// 도움말 → 키보드 단축키: every key of the program by group, in a window of
// its own that stays open beside the chart while the user tries the keys.

#include <QDialog>

class QDialogButtonBox;
class QTreeWidget;

namespace stepwright {

class KeyboardShortcutsDlg : public QDialog {
    Q_OBJECT
public:
    explicit KeyboardShortcutsDlg(QWidget* parent = nullptr);

    QTreeWidget* List() const { return m_list; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowTexts();
    void FitWidth();

    QTreeWidget* m_list;
    QDialogButtonBox* m_buttons = nullptr;
};

}  // namespace stepwright
