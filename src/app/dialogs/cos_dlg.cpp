#include "app/dialogs/cos_dlg.h"

#include <QCoreApplication>
#include <QFocusEvent>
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
    using QPlainTextEdit::QPlainTextEdit;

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
};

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
      m_field(new CommandEdit(this)),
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
    // Not a default button: Return belongs to the field and never confirms.
    m_confirm->setAutoDefault(false);
    m_confirm->setDefault(false);
    m_confirm->setMinimumWidth(metrics.averageCharWidth() * 20);
    connect(m_confirm, &QPushButton::clicked, this, &CosDlg::OnConfirm);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_field);
    column->addWidget(m_syntax);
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

}  // namespace stepwright
