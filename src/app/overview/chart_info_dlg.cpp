/*
 * Shows a chart's statistics in a modal dialog: the figures as selectable text, the density
 * histogram as bars, and buttons to copy the text or jump to the densest measure. The figures are
 * handed over by value when the dialog opens, so the label, the histogram and the copied text come
 * from the same numbers. The view is held by reference and has to outlive the dialog.
 */
#include "app/overview/chart_info_dlg.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/bar_chart_view.h"
#include "app/overview/overview_strip.h"
#include "app/view/stepwright_view.h"
#include "core/stats/chart_stats_text.h"

namespace stepwright {
namespace {

// Measures per band of notes per second, one bar each.
BarChartView* DensityChart(const std::vector<DensityBand>& bands) {
    std::vector<int> measures;
    for (const DensityBand& band : bands) measures.push_back(band.measures);
    // The right-hand label is the upper edge of the last band: a band from 8 NPS with a width of 2
    // would give 10 NPS. Without bands it stays blank, since back() must not be called on an empty
    // vector.
    const QString top = bands.empty() ? QString()
                                      : QStringLiteral("%1 NPS").arg(bands.back().fromNps +
                                                                      kDensityBandWidth);
    return new BarChartView(std::move(measures), QColor(90, 120, 200),
                            {QStringLiteral("0 NPS"), QString(), top});
}

}  // namespace

ChartInfoDlg::ChartInfoDlg(CStepwrightView& view, ChartStats stats, QWidget* parent)
    : QDialog(parent), m_view(view), m_stats(std::move(stats)) {
    setWindowTitle(tr("차트 정보"));
    auto* column = new QVBoxLayout(this);
    // The figures as the copy has them, the histogram drawn instead of listed.
    auto* text = new QLabel(QString::fromStdWString(ChartFiguresText(m_stats)).trimmed());
    text->setObjectName(QStringLiteral("figures"));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(text);
    column->addWidget(new QLabel(tr("밀도 분포 (마디 수):")));
    column->addWidget(DensityChart(m_stats.histogram));

    m_peakButton = new QPushButton(tr("최고 밀도 구간으로 가기 (행 %1-%2)")
                                       .arg(m_stats.peak.firstRow)
                                       .arg(m_stats.peak.lastRow));
    // A chart without arrows has no densest measure to go to.
    m_peakButton->setEnabled(m_stats.arrows > 0);
    connect(m_peakButton, &QPushButton::clicked, this, &ChartInfoDlg::GoToPeak);
    m_copyButton = new QPushButton(tr("복사"));
    connect(m_copyButton, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(Text()); });
    // Close has the reject role and so ends the dialog through rejected. The two ActionRole
    // buttons leave closing to their own handlers: copying keeps the dialog open, GoToPeak closes
    // it.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(tr("닫기"));
    buttons->addButton(m_peakButton, QDialogButtonBox::ActionRole);
    buttons->addButton(m_copyButton, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

QString ChartInfoDlg::Text() const { return QString::fromStdWString(ChartStatsText(m_stats)); }

// The densest measure selected and in the middle of the window.
void ChartInfoDlg::GoToPeak() {
    m_view.SetSelection({m_stats.peak.firstRow, static_cast<uint32_t>(m_stats.peak.lastRow)});
    m_view.ScrollRowToMiddle(static_cast<uint32_t>(m_stats.peak.firstRow));
    m_view.Redraw();
    accept();
}

void ShowChartInfo(CStepwrightView& view, OverviewStrip& overview) {
    // The overview's density is up to date already; it saves building it anew.
    ChartInfoDlg dialog(view, overview.Stats(), &view);
    dialog.exec();
}

}  // namespace stepwright
