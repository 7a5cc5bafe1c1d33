#pragma once
// The about box: the program's name and its credits.

#include <QDialog>

class QPlainTextEdit;

namespace stepwright {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    static QString CreditsText();
    QPlainTextEdit* CreditsBox() const { return m_credits; }

private:
    QPlainTextEdit* m_credits;
};

}  // namespace stepwright
