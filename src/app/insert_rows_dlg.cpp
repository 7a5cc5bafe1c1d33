/*
 * Asks for a number of rows or measures and a place before or after the cursor, and hands the edit
 * to the caller's function. The constructor lays out the fields and connects the insert button to
 * OnOK, which turns the input into a row count and closes the dialog only if the edit was made.
 */
#include "app/insert_rows_dlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

#include "app/field_numbers.h"
#include "app/user_prompts.h"

namespace stepwright {

InsertRowsDlg::InsertRowsDlg(int64_t rowsPerMeasure,
                             std::function<bool(int64_t rows, bool after)> apply, QWidget* parent)
    : QDialog(parent),
      rowsPerMeasure_(rowsPerMeasure),
      apply_(std::move(apply)),
      count_(new QLineEdit(QStringLiteral("1"), this)),
      rows_(new QRadioButton(QStringLiteral("행"), this)),
      measures_(new QRadioButton(QStringLiteral("마디 (%1행)").arg(rowsPerMeasure), this)),
      before_(new QRadioButton(QStringLiteral("커서 앞"), this)),
      after_(new QRadioButton(QStringLiteral("커서 뒤"), this)) {
    setWindowTitle(QStringLiteral("행 여러 개 삽입"));
    count_->selectAll();
    // Two groups, so that the unit and the place are chosen apart (radio
    // buttons of one parent would otherwise exclude each other).
    auto* units = new QButtonGroup(this);
    units->addButton(rows_);
    units->addButton(measures_);
    auto* places = new QButtonGroup(this);
    places->addButton(before_);
    places->addButton(after_);
    rows_->setChecked(true);
    before_->setChecked(true);

    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(count_);
    unitRow->addWidget(rows_);
    unitRow->addWidget(measures_);
    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(before_);
    placeRow->addWidget(after_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("삽입"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("취소"));
    connect(buttons, &QDialogButtonBox::accepted, this, &InsertRowsDlg::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("개수"), unitRow);
    form->addRow(QStringLiteral("위치"), placeRow);
    form->addRow(buttons);
    // Keeps the dialog at its size hint, so the user cannot resize it.
    form->setSizeConstraint(QLayout::SetFixedSize);
    count_->setFocus();
}

void InsertRowsDlg::OnOK() {
    const int64_t count = ReadUnsignedField(count_->text());
    // Three measures of 16 rows give 48 rows. A rowsPerMeasure_ below 1 fails the next test, whose
    // first half also keeps the division from dividing by zero.
    const int64_t unit = measures_->isChecked() ? rowsPerMeasure_ : 1;
    // The chart refuses what it cannot hold; a product past int64 never reaches it.
    const bool fits = unit >= 1 && count <= std::numeric_limits<int64_t>::max() / unit;
    // The order matters: the product is formed only once it is known to fit, and apply_ is called
    // only if it is set. A bad number and a refused edit end in the same message, with the dialog
    // left open.
    if (count >= 1 && fits && apply_ && apply_(count * unit, after_->isChecked())) {
        accept();
        return;
    }
    ShowMessage(this, QStringLiteral("입력값이 올바르지 않습니다."));
}

}  // namespace stepwright
