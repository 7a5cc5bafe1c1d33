/*
 * Shows one tempo fit and lets the user choose which reading of it to apply. The radio buttons and
 * the box hold the choice; BpmText, ChosenScale and Changes work out their answers from them at
 * every call, so nothing can go stale. When there are tempo changes and a chart, toggling a choice
 * runs ShowChanges, which places the scaled changes on a copy of the chart and lists the resulting
 * rows. The dialog writes nothing itself: the caller takes the results from the getters.
 */
#include "app/dialogs/find_tempo_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/row_positions.h"

namespace stepwright {

// Also decides below whether two tempos count as the same: 150.001 and 150.004 both give "150.00".
QString TempoText(double bpm) { return QString::number(bpm, 'f', 2); }

int StartHundredthsOf(double ms) { return static_cast<int>(std::lround(std::max(0.0, ms) / 10.0)); }

// With no changes and no chart the box is never made, so Changes() returns nothing.
FindTempoDlg::FindTempoDlg(const TempoFit& fit, QWidget* parent)
    : FindTempoDlg(fit, {}, nullptr, parent) {}

FindTempoDlg::FindTempoDlg(const TempoFit& fit, std::vector<TempoChange> changes,
                           const ChartData* chart, QWidget* parent)
    : QDialog(parent), m_fit(fit), m_changes(std::move(changes)), m_chart(chart) {
    setWindowTitle(tr("BPM 찾기"));
    auto* layout = new QVBoxLayout(this);
    const int start = StartHundredthsOf(fit.firstBeatMs);
    // Signed: a first beat at 1234 ms starts at 123 and leaves 4.0 ms, one at 1236 ms starts at
    // 124 and leaves -4.0 ms.
    const double remainder = fit.firstBeatMs - start * 10.0;
    m_summary =
        new QLabel(tr("템포: %1 BPM\n첫 박: %2 ms\n신뢰도: %3\n\n"
                      "STARTTIME은 1/100초 단위라 %4(%5 ms)로 넣습니다 (첫 박과 %6 ms 차이).")
                       .arg(TempoText(fit.bpm))
                       .arg(std::lround(fit.firstBeatMs))
                       .arg(QString::number(fit.confidence, 'f', 2))
                       .arg(start)
                       .arg(start * 10)
                       .arg(QString::number(remainder, 'f', 1)),
                   this);
    layout->addWidget(m_summary);
    if (fit.otherBpm > 0) {
        // Both levels are plausible: the author's ear decides.
        m_otherLevel = new QLabel(tr("다른 박자 단위: %1 BPM (근접도 %2%)")
                                      .arg(TempoText(fit.otherBpm))
                                      .arg(std::lround(fit.otherCloseness * 100)),
                                  this);
        layout->addWidget(m_otherLevel);
    }
    // BpmText and ChosenScale test the choices by index, so the order here must stay found, half,
    // double.
    const double tempos[3] = {fit.bpm, fit.halfBpm, fit.doubleBpm};
    const QString names[3] = {tr("찾은 템포"), tr("절반"), tr("두 배")};
    for (int i = 0; i < 3; ++i) {
        m_choices[i] = new QRadioButton(
            QStringLiteral("%1 BPM (%2)").arg(TempoText(tempos[i]), names[i]), this);
        layout->addWidget(m_choices[i]);
    }
    // The other level as a choice of its own when it is neither half nor double.
    if (fit.otherBpm > 0 && TempoText(fit.otherBpm) != TempoText(fit.halfBpm) &&
        TempoText(fit.otherBpm) != TempoText(fit.doubleBpm)) {
        // The tempos are compared as text, so a level that would fill the field with the same
        // digits as half or double gets no second button. Otherwise m_otherChoice stays null, and
        // its users check for that.
        m_otherChoice = new QRadioButton(
            QStringLiteral("%1 BPM (%2)").arg(TempoText(fit.otherBpm), tr("다른 박자 단위")), this);
        layout->addWidget(m_otherChoice);
    }
    // Checked before the toggled signals are connected, so ShowChanges cannot run before its label
    // exists; the call further down fills in the first text.
    m_choices[0]->setChecked(true);
    if (!m_changes.empty() && m_chart) {
        m_changesText = new QLabel(this);
        layout->addWidget(m_changesText);
        m_changesBox = new QCheckBox(tr("템포 변화도 행 명령으로 넣기"), this);
        m_changesBox->setChecked(true);
        layout->addWidget(m_changesBox);
        // The rows depend on the tempo chosen for BPM.
        for (QRadioButton* choice : m_choices)
            connect(choice, &QRadioButton::toggled, this, &FindTempoDlg::ShowChanges);
        if (m_otherChoice)
            connect(m_otherChoice, &QRadioButton::toggled, this, &FindTempoDlg::ShowChanges);
        ShowChanges();
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* apply = buttons->addButton(tr("적용"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("취소"), QDialogButtonBox::RejectRole);
    apply->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString FindTempoDlg::BpmText() const {
    if (m_choices[1]->isChecked()) return TempoText(m_fit.halfBpm);
    if (m_choices[2]->isChecked()) return TempoText(m_fit.doubleBpm);
    if (m_otherChoice && m_otherChoice->isChecked()) return TempoText(m_fit.otherBpm);
    return TempoText(m_fit.bpm);
}

int FindTempoDlg::StartHundredths() const { return StartHundredthsOf(m_fit.firstBeatMs); }

// The factor that carries the choice over to the later stretches: 150 found and 75 chosen give
// 0.5. A found tempo of 0 or less gives 1, which avoids dividing by zero.
double FindTempoDlg::ChosenScale() const {
    // From the unrounded tempos: half and double are exact factors.
    if (m_fit.bpm <= 0) return 1;
    if (m_choices[1]->isChecked()) return m_fit.halfBpm / m_fit.bpm;
    if (m_choices[2]->isChecked()) return m_fit.doubleBpm / m_fit.bpm;
    if (m_otherChoice && m_otherChoice->isChecked()) return m_fit.otherBpm / m_fit.bpm;
    return 1;
}

// Scales copies, so repeated calls do not compound: at a factor of 0.5 a change to 180 BPM comes
// out as 90 each time. The times stay as they were found.
std::vector<TempoChange> FindTempoDlg::Changes() const {
    std::vector<TempoChange> chosen;
    if (!m_changesBox || !m_changesBox->isChecked()) return chosen;
    for (TempoChange change : m_changes) {
        change.bpm *= ChosenScale();
        chosen.push_back(change);
    }
    return chosen;
}

// Needs m_chart and m_changesText; the constructor connects and calls it only where both are set.
void FindTempoDlg::ShowChanges() {
    // A copy with the header as applying leaves it; only timing is read.
    ChartData chart = *m_chart;
    chart.Song.BPM = BpmText().toStdWString();
    chart.Song.STARTTIME = StartHundredths();
    std::vector<TempoChange> scaled = m_changes;
    for (TempoChange& change : scaled) change.bpm *= ChosenScale();
    // The header fields must be set before this call, as the rows are worked out from them. The
    // loop below reads rows by the index of the change, so the two must run in parallel.
    const std::vector<int32_t> rows = PlaceTempoChanges(chart, scaled).rows;
    QString text = tr("템포 변화 %n곳을 찾았습니다. 위의 템포와 첫 박은 첫 구간의 것입니다.",
                      nullptr, static_cast<int>(m_changes.size()));
    int leftOut = 0;
    for (size_t i = 0; i < scaled.size(); ++i) {
        const QString time = QString::fromStdWString(TimeText(std::llround(scaled[i].timeMs)));
        const QString tempo = TempoText(scaled[i].bpm);
        text += QStringLiteral("\n  ");
        // A negative row means that the change found no place. It is listed and counted here, but
        // Changes() does not filter it out.
        if (rows[i] >= 0) {
            text += tr("%1부터 %2 BPM (행 %3)").arg(time, tempo).arg(rows[i]);
        } else {
            text += tr("%1부터 %2 BPM (넣지 않음)").arg(time, tempo);
            ++leftOut;
        }
    }
    if (leftOut > 0)
        text += QStringLiteral("\n\n") +
                tr("차트의 행이 모자라 %n곳은 넣지 않습니다. 행을 늘린 뒤 다시 찾아주세요.",
                   nullptr, leftOut);
    m_changesText->setText(text);
}

}  // namespace stepwright
