#pragma once
// "변속편집": edits the row commands (tempo, tick count, delays) standing
// before one row, one command a line. It validates the text and hands it to
// the caller's store function, which makes the edit; an empty text means
// "no commands".

#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace stepwright {

class CosDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int CommandField = 1020;
    static constexpr int ConfirmButton = 1019;
    // The syntax example under the field.
    static constexpr int SyntaxLabel = 1090;

    // initialText: the row's command lines, each followed by CR LF.
    // store receives the accepted text, lines joined by CR LF.
    CosDlg(const QString& initialText, std::function<void(const QString& text)> store,
           QWidget* parent = nullptr);

    // The field's text with CR LF line breaks.
    QString Text() const;

    QPlainTextEdit* Field() const { return m_field; }
    QPushButton* Confirm() const { return m_confirm; }
    QLabel* Syntax() const { return m_syntax; }

private:
    void OnConfirm();
    void OfferBareNumbersAsTempo();

    std::function<void(const QString&)> m_store;
    QPlainTextEdit* m_field;
    QLabel* m_syntax;
    QPushButton* m_confirm;
};

}  // namespace stepwright
