/*
 * Asks for one number and lets the caller's function decide whether it will do. OK runs OnOK,
 * which reads the field, stores the interval and calls that function; the dialog closes when it
 * returns true and otherwise shows a message and waits for another try.
 */
#include "app/dialogs/space_setting_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/field_numbers.h"
#include "app/dialogs/user_prompts.h"

namespace stepwright {

SpaceSetting::SpaceSetting(std::function<bool(uint32_t interval)> apply, QWidget* parent)
    : QDialog(parent),
      m_apply(std::move(apply)),
      m_field(new QLineEdit(this)),
      m_ok(new QPushButton(this)) {
    setWindowTitle(tr("간격 설정"));

    auto* label = new QLabel(tr("간격설정(1이상)"), this);
    m_field->setObjectName(QStringLiteral("control%1").arg(IntervalField));
    // Room for about fourteen digits in the current font, more than the ten that the largest
    // 32-bit number needs.
    m_field->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14);
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setObjectName(QStringLiteral("control1"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &SpaceSetting::OnOK);

    // The number alone does not say what it counts.
    const QString meaning =
        tr("선택한 행에서 노트가 있는 행과 다음 노트가 있는 행 사이에 둘 빈 행의 수입니다.\n"
           "그 사이의 빈 행은 지우고 이 수만큼 다시 넣습니다.");
    auto* hint = new QLabel(meaning, this);
    hint->setObjectName(QStringLiteral("intervalMeaning"));
    m_field->setToolTip(meaning);
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_field);
    row->addWidget(m_ok);
    column->addLayout(row);
    column->addWidget(hint);
    // Keeps the window at the size its layout asks for, so the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_field, m_ok);
    m_field->setFocus();
}

uint32_t SpaceSetting::ReadUnsigned(const QString& text) { return ReadUnsignedField(text); }

void SpaceSetting::OnOK() {
    // Stored before the function is asked, so Interval() also reports a number that was refused.
    m_interval = ReadUnsigned(m_field->text());
    // Without a function any number is accepted. Text without digits arrives here as 0, and it is
    // up to the function to refuse it.
    if (!m_apply || m_apply(m_interval)) {
        accept();
        return;
    }
    ShowMessage(this, tr("입력값이 올바르지 않습니다."));
}

}  // namespace stepwright
