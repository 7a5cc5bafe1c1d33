#pragma once
// 차트 정보: the chart's counts, length, tempo range, notes per second with the
// densest measure (a button goes there), the stream breakdown and a histogram
// of the density; 복사 puts the figures on the clipboard as text.

#include <QDialog>

#include "core/stats/chart_stats.h"

class QPushButton;

namespace stepwright {

class CStepwrightView;
class OverviewStrip;

class ChartInfoDlg : public QDialog {
    Q_OBJECT
public:
    ChartInfoDlg(CStepwrightView& view, ChartStats stats, QWidget* parent = nullptr);

    QPushButton* PeakButton() const { return m_peakButton; }
    QPushButton* CopyButton() const { return m_copyButton; }
    // The figures as 복사 puts them on the clipboard.
    QString Text() const;

private:
    void GoToPeak();

    CStepwrightView& m_view;
    ChartStats m_stats;
    QPushButton* m_peakButton = nullptr;
    QPushButton* m_copyButton = nullptr;
};

// The statistics of the view's chart in its mode, from the density the view's
// overview keeps, and the dialog.
void ShowChartInfo(CStepwrightView& view, OverviewStrip& overview);

}  // namespace stepwright
