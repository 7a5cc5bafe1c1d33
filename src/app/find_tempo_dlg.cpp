/*
 * Shows a tempo fit and turns the user's choice into text for the BPM field and a number for
 * STARTTIME. The constructor builds everything from the fit; once the dialog is accepted, the
 * caller reads BpmText and StartHundredths. Both use the same helpers as the summary, so the
 * values shown and the values returned agree.
 */
#include "app/find_tempo_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace stepwright {

// Always two decimals and a point, whatever the locale: 150 gives "150.00".
QString TempoText(double bpm) { return QString::number(bpm, 'f', 2); }

// A time before 0 becomes 0; others go to the nearest hundredth: 1236 ms gives 124.
int StartHundredthsOf(double ms) { return static_cast<int>(std::lround(std::max(0.0, ms) / 10.0)); }

FindTempoDlg::FindTempoDlg(const TempoFit& fit, QWidget* parent) : QDialog(parent), fit_(fit) {
    setWindowTitle(QStringLiteral("BPM 찾기"));
    auto* layout = new QVBoxLayout(this);
    const int start = StartHundredthsOf(fit.firstBeatMs);
    // Signed: 1236 ms is entered as 1240, leaving -4.0.
    const double remainder = fit.firstBeatMs - start * 10.0;
    summary_ = new QLabel(QStringLiteral("템포: %1 BPM\n첫 박: %2 ms\n신뢰도: %3\n\n"
                                         "STARTTIME은 1/100초 단위라 %4(%5 ms)로 넣습니다 (첫 박과 %6 ms 차이).")
                              .arg(TempoText(fit.bpm))
                              .arg(std::lround(fit.firstBeatMs))
                              .arg(QString::number(fit.confidence, 'f', 2))
                              .arg(start)
                              .arg(start * 10)
                              .arg(QString::number(remainder, 'f', 1)),
                          this);
    layout->addWidget(summary_);
    const double tempos[3] = {fit.bpm, fit.halfBpm, fit.doubleBpm};
    const QString names[3] = {QStringLiteral("찾은 템포"), QStringLiteral("절반"), QStringLiteral("두 배")};
    for (int i = 0; i < 3; ++i) {
        choices_[i] = new QRadioButton(QStringLiteral("%1 BPM (%2)").arg(TempoText(tempos[i]), names[i]), this);
        layout->addWidget(choices_[i]);
    }
    choices_[0]->setChecked(true);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* apply = buttons->addButton(QStringLiteral("적용"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("취소"), QDialogButtonBox::RejectRole);
    apply->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Relies on the constructor's order: found, half, double.
QString FindTempoDlg::BpmText() const {
    if (choices_[1]->isChecked()) return TempoText(fit_.halfBpm);
    if (choices_[2]->isChecked()) return TempoText(fit_.doubleBpm);
    return TempoText(fit_.bpm);
}

int FindTempoDlg::StartHundredths() const { return StartHundredthsOf(fit_.firstBeatMs); }

}  // namespace stepwright
