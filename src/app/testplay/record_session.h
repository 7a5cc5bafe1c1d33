#pragma once
// Recording by playing along: the song plays from the cursor row and each
// note key pressed puts a note on the grid row nearest to when it was
// pressed (the key's time less the input latency); a key held across grid
// rows makes a long note. Esc or the song's end stops it, and what was
// recorded goes into the chart as one undo step. While it runs the view's
// keys and clicks are the recording's, so that nothing edits the rows under
// it.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "core/play/play_timeline.h"
#include "core/play/recording.h"
#include "core/play/song_clock.h"

class QKeyEvent;

namespace stepwright {

class CStepwrightView;

class RecordSession : public QObject {
    Q_OBJECT
public:
    // The session runs on the view and deletes itself when it stops.
    static RecordSession* Start(CStepwrightView& view);
    // The session recording on the view, or nullptr.
    static RecordSession* Of(const CStepwrightView& view);
    void Stop();
    const Recording& Notes() const { return *m_recording; }

signals:
    void stopped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit RecordSession(CStepwrightView& view);
    bool Begin();
    int LaneOfKey(const QKeyEvent& event) const;
    double SongTimeOf(const QKeyEvent& event);
    void ReportPosition();

    QPointer<CStepwrightView> m_view;
    PlayTimeline m_timeline;
    std::unique_ptr<Recording> m_recording;
    SongClock m_clock;
    int64_t m_lastReportedMs = -1;
    QTimer m_reportTimer;
    bool m_stopping = false;
};

}  // namespace stepwright
