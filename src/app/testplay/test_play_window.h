#pragma once
// Test play: the chart as the game shows it, notes rising to the receptors at
// a chosen speed, played by the keyboard (the editor's note keys) or by
// itself, judged against the playing song. The song is the chart view's own
// playback, so the rate and the assist tick apply and the view's cursor
// follows; Esc (or the song's end) stops it, shows the summary and leaves
// the cursor on the row reached. Before the song, the field counts in for
// the lead-in the user chose, the first notes already rising, so that a
// note early in the song can be met.
//
// A frame is painted for every display refresh by a precise timer at the
// screen's refresh rate: a raster QWidget paints the field in well under a
// refresh (see bench_playfield), works on every platform plugin the tests
// and Xvfb use, and needs no OpenGL context; where the notes are comes from
// the song clock at the moment of painting, never from a frame count, so a
// late frame shows the notes where they belong.

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

#include "app/testplay/field_notes.h"
#include "core/play/judgement_session.h"
#include "core/play/play_timeline.h"
#include "core/play/song_clock.h"
#include "render/playfield.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;

namespace stepwright {

class CStepwrightView;
class PlayfieldWidget;

class TestPlayWindow : public QWidget {
    Q_OBJECT
public:
    TestPlayWindow(CStepwrightView& view, bool fromCursor);
    ~TestPlayWindow() override;

    // Starts the song; false when it could not play (the view has said why).
    bool Start();
    const JudgementSession& Session() const { return *m_session; }
    int Speed() const { return m_speed; }
    void SetSpeed(int speed);
    bool IsAutoplay() const;
    // What the field shows at this moment.
    PlayfieldFrame CurrentFrame();
    // The song time the window has reached, as its clock says.
    double SongNow() const;

signals:
    // The run is over and the summary closed; the window goes next.
    void runEnded();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void OnFrame();
    // Stops the song, shows the summary when anything was played, closes.
    void Finish();
    void RestartSession(double fromMs, bool autoplay);
    int LaneOfKey(const QKeyEvent& event) const;
    double SongTimeOf(const QKeyEvent& event) const;
    void ReadNewJudgements();
    void StartClock();
    // Plays the song and starts judging; false when it could not play.
    bool BeginSong();
    // The song time the lead-in stands at, and the whole seconds left of it.
    double LeadInSongNow(double steadyNow) const;

    QPointer<CStepwrightView> m_view;
    bool m_fromCursor;
    int m_lanes;
    PlayTimeline m_timeline;
    std::vector<PlayNote> m_notes;
    std::unique_ptr<JudgementSession> m_session;
    FieldNotes m_fieldNotes;
    SongClock m_clock;
    double m_rate = 1.0;
    int64_t m_lastReportedMs = -1;
    double m_lastNoteEndMs = 0;
    int m_speed = 2;

    PlayfieldWidget* m_field = nullptr;
    QComboBox* m_speedBox = nullptr;
    QComboBox* m_leadInBox = nullptr;
    QCheckBox* m_autoplayBox = nullptr;
    QTimer m_frameTimer;

    std::array<double, kMaxLanes> m_hitAt{};  // steady ms of each lane's last hit
    std::array<bool, kMaxLanes> m_keyDown{};
    QString m_judgementText;
    double m_judgementAt = 0;
    int m_combo = 0;
    size_t m_eventsSeen = 0;
    bool m_inLeadIn = false;
    double m_leadInEndMs = 0;        // steady time the song starts
    double m_leadInSongStartMs = 0;  // song time it starts from
    bool m_started = false;
    bool m_finished = false;
};

}  // namespace stepwright
