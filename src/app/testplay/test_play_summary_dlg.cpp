/*
 * Shows the outcome of a finished run and offers to correct the song's start time from it. The
 * constructor reads the counts, combo and offsets out of the session, computes the statistics once
 * and previews the corrected STARTTIME on a button. Pressing that button computes the correction
 * again from the document and edits the field through EditSongField. The document is held by
 * reference and must outlive the dialog; the session is used only during construction.
 */
#include "app/testplay/test_play_summary_dlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/bar_chart_view.h"
#include "app/document/stepwright_doc.h"
#include "app/edits/document_edits.h"
#include "core/play/start_time_correction.h"

namespace stepwright {
namespace {

constexpr double kBinWidthMs = 10;
constexpr double kReachMs = 170;

// Bars of the hit offsets, early on the left, late on the right, the 0 ms
// bar marked.
BarChartView* OffsetChart(const OffsetHistogram& histogram) {
    // Taken from the histogram itself, so the labels match the bars drawn: 17 bins of 10 ms on a
    // side would read 170.
    const QString reach = QString::number(histogram.BinsPerSide() * histogram.binWidthMs);
    // The last argument is the index of the middle bar: with n bars to its left, counted from
    // zero, its index is n.
    return new BarChartView(
        histogram.counts, QColor(70, 110, 200),
        {QCoreApplication::translate("TestPlaySummaryDlg", "-%1 ms 빠름").arg(reach),
         QStringLiteral("0"),
         QCoreApplication::translate("TestPlaySummaryDlg", "+%1 ms 늦음").arg(reach)},
        static_cast<size_t>(histogram.BinsPerSide()));
}

}  // namespace

TestPlaySummaryDlg::TestPlaySummaryDlg(const JudgementSession& session, CStepwrightDoc& document,
                                       QWidget* parent)
    : QDialog(parent), m_document(document), m_stats(ComputeOffsetStats(session.Offsets())) {
    setWindowTitle(tr("테스트 플레이 결과"));
    auto* column = new QVBoxLayout(this);

    auto* counts = new QGridLayout;
    const Judgement order[] = {Judgement::Perfect, Judgement::Great, Judgement::Good,
                               Judgement::Bad, Judgement::Miss};
    int line = 0;
    for (const Judgement judgement : order) {
        const std::string_view name = JudgementName(judgement);
        // The length is passed along because a string_view need not end in a null character.
        counts->addWidget(
            new QLabel(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))), line,
            0);
        auto* number = new QLabel(QString::number(session.Count(judgement)));
        number->setAlignment(Qt::AlignRight);
        // The row number moves on only here, after the name and the count have both used it, and
        // ends on the free row for the combo.
        counts->addWidget(number, line++, 1);
    }
    counts->addWidget(new QLabel(tr("최대 콤보")), line, 0);
    auto* combo = new QLabel(QString::number(session.MaxCombo()));
    combo->setAlignment(Qt::AlignRight);
    counts->addWidget(combo, line, 1);
    column->addLayout(counts);

    const QString offsets =
        m_stats.count == 0 ? tr("맞힌 노트가 없어 타이밍을 잴 수 없습니다.")
                           : tr("%1, 편차 %2 ms (%n개)", nullptr, static_cast<int>(m_stats.count))
                                 .arg(QString::fromStdWString(MeanOffsetText(m_stats.meanMs)))
                                 .arg(m_stats.deviationMs, 0, 'f', 1);
    auto* offsetLine = new QLabel(offsets);
    offsetLine->setObjectName(QStringLiteral("offsets"));
    column->addWidget(offsetLine);
    // Added even when there are no offsets, so the layout stays the same.
    column->addWidget(OffsetChart(MakeOffsetHistogram(session.Offsets(), kBinWidthMs, kReachMs)));

    const int32_t startTime = document.Chart().Song.STARTTIME;
    const StartTimeCorrection correction = CorrectedStartTime(startTime, m_stats.meanMs);
    m_moveStart = new QPushButton(
        QStringLiteral("STARTTIME %1 → %2").arg(startTime).arg(correction.startTime));
    m_moveStart->setToolTip(
        tr("노트를 평균만큼 옮겨 곡에 맞춥니다. 되돌리기로 되돌릴 수 있습니다."));
    // Disabled without hits, as the mean then says nothing, and when the correction comes out at
    // the present value, as the edit would change nothing.
    m_moveStart->setEnabled(m_stats.count > 0 && correction.startTime != startTime);
    connect(m_moveStart, &QPushButton::clicked, this, &TestPlaySummaryDlg::MoveStartTime);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(tr("닫기"));
    buttons->addButton(m_moveStart, QDialogButtonBox::ActionRole);
    // The Close button has the reject role, so it arrives as rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

void TestPlaySummaryDlg::MoveStartTime() {
    // Starts from the document's STARTTIME at the time of the click, not from the value read when
    // the button was labelled.
    const StartTimeCorrection correction =
        CorrectedStartTime(m_document.Chart().Song.STARTTIME, m_stats.meanMs);
    EditSongField(m_document, SongField::STARTTIME, QString::number(correction.startTime));
    // Once is what the mean asks for.
    m_moveStart->setEnabled(false);
}

}  // namespace stepwright
