#include "app/cos_dlg.h"

#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/user_prompts.h"
#include "core/chart_syntax.h"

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

}  // namespace

CosDlg::CosDlg(const QString& initialText, std::function<void(const QString& text)> store, QWidget* parent)
    : QDialog(parent), m_store(std::move(store)), m_field(new CommandEdit(this)), m_confirm(new QPushButton(this)) {
    setWindowTitle(QStringLiteral("변속편집"));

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

    m_confirm->setText(QStringLiteral("확인"));
    m_confirm->setObjectName(QStringLiteral("control%1").arg(ConfirmButton));
    // Not a default button: Return belongs to the field and never confirms.
    m_confirm->setAutoDefault(false);
    m_confirm->setDefault(false);
    m_confirm->setMinimumWidth(metrics.averageCharWidth() * 20);
    connect(m_confirm, &QPushButton::clicked, this, &CosDlg::OnConfirm);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_field);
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
    if (!text.isEmpty() && !IsValidCommandText(text.toStdWString())) {
        ShowMessage(this, QStringLiteral("입력값이 올바르지 않습니다."));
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
