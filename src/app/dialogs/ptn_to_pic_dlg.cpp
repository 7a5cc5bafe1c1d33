/*
 * Runs a small form with two number fields, then a save dialog, and passes the results to a
 * function supplied by the caller. The constructor builds the form and wires its buttons. OK leads
 * to OnBnClickedOk, which asks for the path, converts both texts and calls the export before
 * closing the form. The picture itself is made by that function, not here.
 */
#include "app/dialogs/ptn_to_pic_dlg.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/field_numbers.h"
#include "app/dialogs/user_prompts.h"

namespace stepwright {

PtnToPic::PtnToPic(const QString& folder, ExportFunction exportPicture, QWidget* parent)
    : QDialog(parent),
      m_folder(folder),
      m_export(std::move(exportPicture)),
      m_speed(new QLineEdit(QStringLiteral("3"), this)),
      m_height(new QLineEdit(QStringLiteral("768"), this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QStringLiteral("PTN TO PIC"));
    // Object names carry the control numbers, so the speed field is found as "control1040" and the
    // height field as "control1041".
    m_speed->setObjectName(QStringLiteral("control%1").arg(SpeedField));
    m_height->setObjectName(QStringLiteral("control%1").arg(HeightField));
    m_ok->setObjectName(QStringLiteral("control1"));
    m_cancel->setObjectName(QStringLiteral("control2"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &PtnToPic::OnBnClickedOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(new QLabel(tr("배속 : "), this), m_speed);
    fields->addRow(new QLabel(tr("높이 : "), this), m_height);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addLayout(fields);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_speed);
    setTabOrder(m_speed, m_height);
    m_ok->setFocus();
}

// Gives null for a number that is neither of the two fields.
QLineEdit* PtnToPic::Field(int control) const {
    return control == SpeedField ? m_speed : control == HeightField ? m_height : nullptr;
}

int32_t PtnToPic::ReadSigned(const QString& text) { return ReadSignedField(text); }

// The separator after the folder makes the save dialog split the path into that folder and an
// empty file name; without it the folder's own last part would be proposed as the name.
void PtnToPic::OnBnClickedOk() {
    // No name is proposed; an existing file is replaced without a question.
    QString path = AskSaveFileName(this, m_folder + QDir::separator(), tr("그림파일 (*.png)"),
                                   QStringLiteral("png"), false);
    // A name without a suffix gets one: "chart" becomes "chart.png", while "chart.v2" already
    // counts as having a suffix and stays.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
    // Height goes before speed, the reverse of the fields on the form; both are plain integers, so
    // a swap would compile.
    if (!path.isEmpty() && m_export)
        m_export(path, ReadSigned(m_height->text()), ReadSigned(m_speed->text()));
    // Reached after a cancelled file choice too: the form then closes as accepted without an
    // export.
    accept();
}

}  // namespace stepwright
