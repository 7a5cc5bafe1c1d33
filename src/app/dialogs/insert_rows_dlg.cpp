/*
 * Turns a count, a unit and a place into a number of rows and a side of the cursor, and hands both
 * to the caller's apply function. OnOK reads the widgets only when the user confirms, and the
 * dialog is accepted only once apply has returned true. After a refusal it stays open with the
 * input as typed.
 */
#include "app/dialogs/insert_rows_dlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

#include "app/dialogs/field_numbers.h"
#include "app/dialogs/user_prompts.h"

namespace stepwright {

InsertRowsDlg::InsertRowsDlg(int64_t rowsPerMeasure,
                             std::function<bool(int64_t rows, bool after)> apply, QWidget* parent)
    : QDialog(parent),
      m_rowsPerMeasure(rowsPerMeasure),
      m_apply(std::move(apply)),
      m_count(new QLineEdit(QStringLiteral("1"), this)),
      m_rows(new QRadioButton(tr("행"), this)),
      m_measures(new QRadioButton(tr("마디 (%1행)").arg(rowsPerMeasure), this)),
      m_before(new QRadioButton(tr("커서 앞"), this)),
      m_after(new QRadioButton(tr("커서 뒤"), this)) {
    setWindowTitle(tr("행 여러 개 삽입"));
    // The preset 1 is selected so that typing replaces it.
    m_count->selectAll();
    // Two groups, so that the unit and the place are chosen apart (radio
    // buttons of one parent would otherwise exclude each other).
    auto* units = new QButtonGroup(this);
    units->addButton(m_rows);
    units->addButton(m_measures);
    auto* places = new QButtonGroup(this);
    places->addButton(m_before);
    places->addButton(m_after);
    m_rows->setChecked(true);
    m_before->setChecked(true);

    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(m_count);
    unitRow->addWidget(m_rows);
    unitRow->addWidget(m_measures);
    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(m_before);
    placeRow->addWidget(m_after);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("삽입"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("취소"));
    // Goes to OnOK and not straight to accept(), because the edit may still be refused.
    connect(buttons, &QDialogButtonBox::accepted, this, &InsertRowsDlg::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(tr("개수"), unitRow);
    form->addRow(tr("위치"), placeRow);
    form->addRow(buttons);
    form->setSizeConstraint(QLayout::SetFixedSize);
    m_count->setFocus();
}

// With 16 rows to a measure, 4 measures ask for 64 rows. A field without a usable number reads as
// 0 and ends in the same message as a refusal by apply.
void InsertRowsDlg::OnOK() {
    const int64_t count = ReadUnsignedField(m_count->text());
    const int64_t unit = m_measures->isChecked() ? m_rowsPerMeasure : 1;
    // The chart refuses what it cannot hold; a product past int64 never reaches it.
    const bool fits = unit >= 1 && count <= std::numeric_limits<int64_t>::max() / unit;
    // The order matters: apply makes the edit, so it comes last, after the count and the product
    // have been checked. An empty apply function counts as a refusal.
    if (count >= 1 && fits && m_apply && m_apply(count * unit, m_after->isChecked())) {
        accept();
        return;
    }
    ShowMessage(this, tr("입력값이 올바르지 않습니다."));
}

}  // namespace stepwright
