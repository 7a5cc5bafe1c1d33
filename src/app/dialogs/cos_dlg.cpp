#include "app/dialogs/cos_dlg.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/dialogs/user_prompts.h"
#include "core/command_text_faults.h"

namespace stepwright {

namespace {

// Every time it gains the focus, the caret goes after the last character
// with nothing selected, so that the user appends a command.
class CommandEdit : public QPlainTextEdit {
public:
    CommandEdit(QWidget* parent, std::function<void()> confirm)
        : QPlainTextEdit(parent), m_confirm(std::move(confirm)) {}

    void MoveCaretToEnd() {
        QTextCursor cursor = textCursor();
        cursor.movePosition(QTextCursor::End);
        setTextCursor(cursor);
        ensureCursorVisible();
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusInEvent(event);
        MoveCaretToEnd();
    }
    // Return starts a new line; with Ctrl held it confirms, so that a typed
    // command can be confirmed from the keyboard.
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && event->modifiers().testFlag(Qt::ControlModifier)) {
            m_confirm();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

private:
    std::function<void()> m_confirm;
};

// A line holding a bare number ("150"), which users type for a tempo.
bool IsBareNumber(const QString& line) {
    // A tempo has a few digits; a step row of thirteen is no number.
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,4}(\\.[0-9]+)?$"));
    return number.match(line).hasMatch();
}

QString FaultReason(CommandFault fault) {
    switch (fault) {
        case CommandFault::NoCommand:
            return QCoreApplication::translate("CosDlg", "명령이 한 줄도 없습니다.");
        case CommandFault::Blanks:
            return QCoreApplication::translate("CosDlg", "명령 앞이나 뒤에 빈칸이 있습니다.");
        case CommandFault::UnknownBarLetter:
            return QCoreApplication::translate("CosDlg",
                                               "| 다음에는 B, T, D, E 가운데 하나가 와야 합니다.");
        case CommandFault::UnknownHashWord:
            return QCoreApplication::translate(
                "CosDlg",
                "# 다음에는 BPM:, TICKCOUNT:, DELAY:, DELAYBEAT: 가운데 하나가 와야 합니다.");
        case CommandFault::MissingBarEnd:
            return QCoreApplication::translate("CosDlg", "|로 끝나야 합니다.");
        case CommandFault::MissingSemicolon:
            return QCoreApplication::translate("CosDlg", ";로 끝나야 합니다.");
        case CommandFault::MissingValue:
            return QCoreApplication::translate("CosDlg", "값이 없습니다.");
        case CommandFault::MisplacedPoint:
            return QCoreApplication::translate(
                "CosDlg", "소수점은 숫자와 숫자 사이에 하나만 올 수 있습니다.");
        case CommandFault::NotDigit:
            return QCoreApplication::translate("CosDlg", "값에 숫자가 아닌 글자가 있습니다.");
        case CommandFault::NotCommand: break;
    }
    return QCoreApplication::translate(
        "CosDlg", "네 가지 막대 형식(|B|, |T|, |D|, |E|)이나 해시 형식(#BPM: 등)이 아닙니다.");
}

// The refusal's first line stays the one users know; the second says where
// and why.
QString RefusalText(const CommandTextFault& fault) {
    const QString reason = FaultReason(fault.fault);
    const QString where =
        fault.line == 0
            ? reason
            : QCoreApplication::translate("CosDlg", "%1번째 줄: %2").arg(fault.line).arg(reason);
    return QCoreApplication::translate("CosDlg", "입력값이 올바르지 않습니다.\n%1").arg(where);
}

}  // namespace

CosDlg::CosDlg(const QString& initialText, std::function<void(const QString& text)> store,
               QWidget* parent)
    : QDialog(parent),
      m_store(std::move(store)),
      m_field(new CommandEdit(this, [this] { OnConfirm(); })),
      m_syntax(new QLabel(this)),
      m_confirm(new QPushButton(this)) {
    setWindowTitle(tr("변속편집"));

    m_field->setObjectName(QStringLiteral("control%1").arg(CommandField));
    m_field->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_field->setTabChangesFocus(true);
    m_field->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QFontMetrics metrics = m_field->fontMetrics();
    m_field->setFixedSize(metrics.averageCharWidth() * 60, metrics.lineSpacing() * 8);
    // The field holds blocks, not CR LF pairs.
    QString shown = initialText;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_field->setPlainText(shown);

    m_syntax->setText(tr("|B150| 템포, |T8| 틱, |D500| 지연(ms), |E2| 지연(박)"));
    m_syntax->setObjectName(QStringLiteral("control%1").arg(SyntaxLabel));
    m_syntax->setTextFormat(Qt::PlainText);

    m_confirm->setText(tr("확인"));
    m_confirm->setObjectName(QStringLiteral("control%1").arg(ConfirmButton));
    // Not a default button: Return belongs to the field; Ctrl+Return confirms.
    m_confirm->setAutoDefault(false);
    m_confirm->setDefault(false);
    m_confirm->setMinimumWidth(metrics.averageCharWidth() * 20);
    connect(m_confirm, &QPushButton::clicked, this, &CosDlg::OnConfirm);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_field);
    column->addWidget(m_syntax);
    auto* confirmKey = new QLabel(tr("Ctrl+Enter: 확인"), this);
    confirmKey->setObjectName(QStringLiteral("confirmKey"));
    column->addWidget(confirmKey);
    column->addWidget(m_confirm, 0, Qt::AlignHCenter);
    column->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_field, m_confirm);
    m_field->setFocus();
}

QString CosDlg::Text() const {
    QString text = m_field->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void CosDlg::OnConfirm() {
    OfferBareNumbersAsTempo();
    const QString text = Text();
    const auto fault = text.isEmpty() ? std::nullopt : FindCommandTextFault(text.toStdWString());
    if (fault) {
        ShowMessage(this, RefusalText(*fault));
        m_field->setFocus();
        // The field may have kept the focus through the message box, and then
        // gains none.
        static_cast<CommandEdit*>(m_field)->MoveCaretToEnd();
        return;
    }
    if (m_store) m_store(text);
    accept();
}

// "150" alone is no command, but surely meant as a tempo: offered as |B150|.
void CosDlg::OfferBareNumbersAsTempo() {
    QStringList lines = m_field->toPlainText().split(QLatin1Char('\n'));
    QStringList bare;
    for (const QString& line : lines)
        if (IsBareNumber(line)) bare << line;
    if (bare.isEmpty()) return;
    QStringList offered;
    for (const QString& number : bare) offered << QStringLiteral("|B%1|").arg(number);
    if (!AskYesNo(this, QMessageBox::Question,
                  tr("숫자만 있는 줄을 템포 명령으로 넣을까요?\n%1 → %2")
                      .arg(bare.join(QStringLiteral(", ")), offered.join(QStringLiteral(", ")))))
        return;
    for (QString& line : lines)
        if (IsBareNumber(line)) line = QStringLiteral("|B%1|").arg(line);
    m_field->setPlainText(lines.join(QLatin1Char('\n')));
}

}  // namespace stepwright
