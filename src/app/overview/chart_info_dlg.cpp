#include "app/overview/chart_info_dlg.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/document/stepwright_doc.h"
#include "app/overview/overview_strip.h"
#include "app/view/stepwright_view.h"
#include "core/stats/chart_stats_text.h"

namespace stepwright {
namespace {

// Measures per band of notes per second, one bar each.
class DensityHistogramView : public QWidget {
public:
    explicit DensityHistogramView(std::vector<DensityBand> bands) : m_bands(std::move(bands)) {
        setMinimumSize(360, 120);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        if (m_bands.empty()) return;
        int most = 1;
        for (const DensityBand& band : m_bands) most = std::max(most, band.measures);
        const int labelHeight = fontMetrics().height();
        const int plotHeight = height() - labelHeight - 4;
        const double barWidth = static_cast<double>(width()) / static_cast<double>(m_bands.size());
        for (size_t index = 0; index < m_bands.size(); ++index) {
            const int bar = m_bands[index].measures * plotHeight / most;
            painter.fillRect(QRectF(static_cast<double>(index) * barWidth + 1, plotHeight - bar,
                                    barWidth - 2, bar),
                             QColor(90, 120, 200));
        }
        painter.setPen(palette().text().color());
        const QRect labels(0, plotHeight + 2, width(), labelHeight);
        painter.drawText(labels, Qt::AlignLeft, QStringLiteral("0 NPS"));
        painter.drawText(labels, Qt::AlignRight,
                         QStringLiteral("%1 NPS").arg(m_bands.back().fromNps + kDensityBandWidth));
    }

private:
    std::vector<DensityBand> m_bands;
};

}  // namespace

ChartInfoDlg::ChartInfoDlg(CStepwrightView& view, ChartStats stats, QWidget* parent)
    : QDialog(parent), m_view(view), m_stats(std::move(stats)) {
    setWindowTitle(tr("차트 정보"));
    auto* column = new QVBoxLayout(this);
    // The figures as the copy has them, the histogram drawn instead of listed.
    QString figures = Text();
    figures.truncate(figures.indexOf(QString::fromStdWString(DensityHeading())));
    auto* text = new QLabel(figures.trimmed());
    text->setObjectName(QStringLiteral("figures"));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(text);
    column->addWidget(new QLabel(tr("밀도 분포 (마디 수):")));
    column->addWidget(new DensityHistogramView(m_stats.histogram));

    m_peakButton = new QPushButton(tr("최고 밀도 구간으로 가기 (행 %1-%2)")
                                       .arg(m_stats.peak.firstRow)
                                       .arg(m_stats.peak.lastRow));
    m_peakButton->setEnabled(m_stats.arrows > 0);
    connect(m_peakButton, &QPushButton::clicked, this, &ChartInfoDlg::GoToPeak);
    m_copyButton = new QPushButton(tr("복사"));
    connect(m_copyButton, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(Text()); });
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

void ShowChartInfo(CStepwrightView& view) {
    const ChartData& chart = view.GetDocument()->Chart();
    // The overview's density is up to date already; it saves building it anew.
    auto* strip = view.parentWidget() ? view.parentWidget()->findChild<OverviewStrip*>(
                                            QString(), Qt::FindDirectChildrenOnly)
                                      : nullptr;
    ChartStats stats = strip ? strip->Stats() : ComputeChartStats(chart, view.IsDouble());
    ChartInfoDlg dialog(view, std::move(stats), &view);
    dialog.exec();
}

}  // namespace stepwright
