/*
 * Shows the three recording choices with their stored values and writes them back when the dialog
 * is accepted. The constructor fills the controls through the settings functions, and accept()
 * stores all three before it closes the dialog. Cancel goes to reject(), which stores nothing.
 */
#include "app/testplay/record_settings_dlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/testplay/test_play_settings.h"

namespace stepwright {

RecordSettingsDlg::RecordSettingsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("녹음 설정"));
    // Widgets made without a parent below are taken over by the dialog once their layout belongs
    // to it.
    auto* column = new QVBoxLayout(this);
    m_grid = new QButtonGroup(this);
    const std::pair<RecordGrid, QString> choices[] = {
        {RecordGrid::EveryRow, tr("모든 행에")},
        {RecordGrid::EverySecondRow, tr("두 행마다")},
        {RecordGrid::EveryBeat, tr("박자마다")},
    };
    auto* gridColumn = new QVBoxLayout;
    for (const auto& [grid, text] : choices) {
        auto* button = new QRadioButton(text);
        // The button's id is the enum value itself, which lets accept() cast the checked id
        // straight back to a RecordGrid.
        m_grid->addButton(button, static_cast<int>(grid));
        gridColumn->addWidget(button);
    }
    // Each value RecordGridChoice() can return has a button above, so one is checked from the
    // start. The group is exclusive and keeps it so, and checkedId() is therefore not -1 in
    // accept().
    if (QAbstractButton* chosen =
            m_grid->button(static_cast<int>(test_play_settings::RecordGridChoice())))
        chosen->setChecked(true);
    m_latency = new QSpinBox;
    // The same limits to which the settings clamp the latency; widening one without the other
    // would cut off values on saving.
    m_latency->setRange(0, 500);
    m_latency->setSuffix(QStringLiteral(" ms"));
    m_latency->setValue(test_play_settings::RecordLatencyMs());
    m_longNote = new QSpinBox;
    m_longNote->setObjectName(QStringLiteral("longNoteMs"));
    m_longNote->setRange(test_play_settings::kLeastLongNoteMs, test_play_settings::kMostLongNoteMs);
    m_longNote->setSingleStep(10);
    m_longNote->setSuffix(QStringLiteral(" ms"));
    m_longNote->setValue(test_play_settings::RecordLongNoteMs());
    m_longNote->setToolTip(
        tr("이보다 짧게, 또는 반 박자보다 짧게 누른 키는 롱노트가 아닌 노트가 됩니다."));
    auto* form = new QFormLayout;
    form->addRow(tr("노트를 놓을 곳:"), gridColumn);
    form->addRow(tr("입력 지연:"), m_latency);
    form->addRow(tr("롱노트 최소 누름 시간:"), m_longNote);
    column->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("확인"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("취소"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

void RecordSettingsDlg::accept() {
    test_play_settings::SetRecordGridChoice(static_cast<RecordGrid>(m_grid->checkedId()));
    test_play_settings::SetRecordLatencyMs(m_latency->value());
    test_play_settings::SetRecordLongNoteMs(m_longNote->value());
    QDialog::accept();
}

}  // namespace stepwright
