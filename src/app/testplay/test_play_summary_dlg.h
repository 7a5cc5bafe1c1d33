#pragma once
// The end of a test play: how many notes fell in each judgement, how early or
// late the hits were on average and how widely they spread, their histogram,
// and a button that moves STARTTIME by the mean so that the chart meets the
// player (one undo step).

#include <QDialog>

#include "core/play/judgement_session.h"
#include "core/play/offset_stats.h"

class QPushButton;

namespace stepwright {

class CStepwrightDoc;

class TestPlaySummaryDlg : public QDialog {
    Q_OBJECT
public:
    TestPlaySummaryDlg(const JudgementSession& session, CStepwrightDoc& document,
                       QWidget* parent = nullptr);

    QPushButton* MoveStartButton() const { return m_moveStart; }
    const OffsetStats& Stats() const { return m_stats; }

private:
    void MoveStartTime();

    CStepwrightDoc& m_document;
    OffsetStats m_stats;
    QPushButton* m_moveStart = nullptr;
};

}  // namespace stepwright
