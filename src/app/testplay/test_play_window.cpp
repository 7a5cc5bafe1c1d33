/*
 * Runs a test play in its own window: an optional count-in, the song played by the view, judging
 * of keys or autoplay, and a summary at the end. Start either begins the song at once or lets
 * OnFrame begin it when the count is over. Each frame brings the clock up to date with the stream,
 * advances the session, takes in new judgements and repaints the field, which asks CurrentFrame
 * what to show. Key events go to the same session between frames. Every ending passes through
 * Finish, which stops the song and closes the window.
 */
#include "app/testplay/test_play_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "app/commands/command_ids.h"
#include "app/commands/view_key_table.h"
#include "app/document/stepwright_doc.h"
#include "app/settings/playback_aids.h"
#include "app/testplay/test_play_settings.h"
#include "app/testplay/test_play_summary_dlg.h"
#include "app/view/stepwright_view.h"
#include "core/play/key_event_time.h"
#include "core/play/play_notes.h"
#include "sound/sound_stream.h"

namespace stepwright {

// The field: paints what the window says a frame holds. Keys go on to the
// window.
class PlayfieldWidget : public QWidget {
public:
    explicit PlayfieldWidget(TestPlayWindow& window) : m_window(window) {
        // The field takes the focus but handles no keys, so Qt passes them on to its parent, the
        // window.
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(320, 240);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The frame is built at the moment of painting, so the notes stand where the song is then
        // and not where it was at the last timer tick.
        m_painter.Paint(painter, size(), m_window.CurrentFrame());
    }

private:
    // The field is the window's child, so the reference stays valid as long as the field paints.
    TestPlayWindow& m_window;
    PlayfieldPainter m_painter;
};

namespace {

// How long a judgement stays on the field, and a receptor's flash.
constexpr double kJudgementShownMs = 700;
constexpr double kFlashMs = 180;
// After the last note, the run waits this long before it ends by itself.
constexpr double kAfterLastNoteMs = 1500;

QString JudgementText(Judgement judgement) {
    return QString::fromUtf8(JudgementName(judgement).data(),
                             static_cast<qsizetype>(JudgementName(judgement).size()))
        .toUpper();
}

QString WindowsText(const JudgementWindows& windows) {
    return QCoreApplication::translate("TestPlayWindow",
                                       "판정 범위: Perfect ±%1 · Great ±%2 · Good ±%3 · Bad ±%4 ms")
        .arg(windows.perfectMs, 0, 'f', 1)
        .arg(windows.greatMs, 0, 'f', 1)
        .arg(windows.goodMs, 0, 'f', 1)
        .arg(windows.badMs, 0, 'f', 1);
}

}  // namespace

// The notes are collected with m_timeline, so that member must be declared before m_notes: members
// are initialised in the order of declaration, whatever the order here.
TestPlayWindow::TestPlayWindow(CStepwrightView& view, bool fromCursor)
    : QWidget(&view, Qt::Window),
      m_view(&view),
      m_fromCursor(fromCursor),
      m_lanes(LaneCount(view.IsDouble())),
      m_timeline(view.GetDocument()->Chart()),
      m_notes(CollectPlayNotes(view.GetDocument()->Chart(), m_timeline, view.IsDouble())),
      m_speed(test_play_settings::Speed()) {
    // The window deletes itself once a close is accepted, so a pointer to it must not be used
    // after the run has ended.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString title = QString::fromStdWString(view.GetDocument()->Chart().Song.TITLE);
    setWindowTitle(title.isEmpty() ? tr("테스트 플레이") : tr("테스트 플레이 - %1").arg(title));
    // The greatest end over all notes, since a long note can end after notes that start later than
    // it.
    for (const PlayNote& note : m_notes) m_lastNoteEndMs = std::max(m_lastNoteEndMs, note.endMs);
    BuildControls();
    // The field can be painted before Start is called and CurrentFrame needs a session by then.
    // Minus infinity leaves no note out.
    RestartSession(-std::numeric_limits<double>::infinity(), test_play_settings::Autoplay());

    const double refresh = screen() ? screen()->refreshRate() : 60.0;
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    // 60 Hz gives 16 ms and 144 Hz gives 6. The inner limit guards the division against a reported
    // rate of 0, and the outer one keeps the interval from becoming 0, which would fire without
    // pause.
    m_frameTimer.setInterval(std::max(1, static_cast<int>(1000.0 / std::max(refresh, 1.0))));
    connect(&m_frameTimer, &QTimer::timeout, this, &TestPlayWindow::OnFrame);
    // The aids include the playback rate, so the clock is started again from the stream's present
    // position and rate.
    connect(&PlaybackAids::Instance(), &PlaybackAids::changed, this, &TestPlayWindow::StartClock);

    const QRect screenArea = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    resize(std::min(1024, screenArea.width()), std::min(800, screenArea.height()));
}

TestPlayWindow::~TestPlayWindow() = default;

void TestPlayWindow::BuildControls() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(8, 4, 8, 4);
    // The controls never take the focus: every key belongs to the field.
    auto* speedLabel = new QLabel(tr("속도"));
    m_speedBox = new QComboBox;
    m_speedBox->setFocusPolicy(Qt::NoFocus);
    for (int speed = test_play_settings::kSlowestSpeed; speed <= test_play_settings::kFastestSpeed;
         ++speed)
        m_speedBox->addItem(QStringLiteral("%1x").arg(speed), speed);
    // Entries run up from the slowest speed without gaps, so the index is the speed less
    // kSlowestSpeed. SetSpeed counts on this too.
    m_speedBox->setCurrentIndex(m_speed - test_play_settings::kSlowestSpeed);
    // activated comes only from the user's choice, so the setCurrentIndex in SetSpeed does not
    // call back into this handler.
    connect(m_speedBox, &QComboBox::activated, this,
            [this](int index) { SetSpeed(m_speedBox->itemData(index).toInt()); });
    // Read when the next run starts.
    auto* leadInLabel = new QLabel(tr("카운트인"));
    m_leadInBox = new QComboBox;
    m_leadInBox->setObjectName(QStringLiteral("leadIn"));
    m_leadInBox->setFocusPolicy(Qt::NoFocus);
    for (int seconds : {0, 1, 2, 3, 5})
        m_leadInBox->addItem(tr("%1초").arg(seconds), seconds * 1000);
    m_leadInBox->setCurrentIndex(
        std::max(0, m_leadInBox->findData(test_play_settings::LeadInMs())));
    connect(m_leadInBox, &QComboBox::activated, this, [this](int index) {
        test_play_settings::SetLeadInMs(m_leadInBox->itemData(index).toInt());
    });
    m_autoplayBox = new QCheckBox(tr("오토플레이"));
    m_autoplayBox->setFocusPolicy(Qt::NoFocus);
    // Set before the connection is made: the handler uses m_field, which is created further down.
    m_autoplayBox->setChecked(test_play_settings::Autoplay());
    connect(m_autoplayBox, &QCheckBox::toggled, this, [this](bool on) {
        test_play_settings::SetAutoplay(on);
        // The run goes on from here in the new way, counted afresh.
        RestartSession(m_started ? SongNow() : -std::numeric_limits<double>::infinity(), on);
        m_field->setFocus();
    });
    auto* windows = new QLabel(WindowsText(JudgementWindows{}) + QStringLiteral("   ") +
                               tr("F11 전체 화면 · Esc 끝내기"));
    strip->addWidget(speedLabel);
    strip->addWidget(m_speedBox);
    strip->addSpacing(12);
    strip->addWidget(m_autoplayBox);
    strip->addSpacing(12);
    strip->addWidget(leadInLabel);
    strip->addWidget(m_leadInBox);
    strip->addSpacing(12);
    strip->addWidget(windows, 1);
    column->addLayout(strip);
    m_field = new PlayfieldWidget(*this);
    column->addWidget(m_field, 1);
    // Focus given to the window lands on the field.
    setFocusProxy(m_field);
}

// Replaces the session and everything that follows its progress. The clock and the song are left
// alone, so it can be called in the middle of a run.
void TestPlayWindow::RestartSession(double fromMs, bool autoplay) {
    m_session = std::make_unique<JudgementSession>(
        m_notes, autoplay ? PlayMode::Autoplay : PlayMode::Keyboard, fromMs);
    // Its first-note index only moves forward, so a new session needs a fresh one.
    m_fieldNotes = FieldNotes();
    // The new session has its own event list; a count kept from the old one would hide its first
    // judgements.
    m_eventsSeen = 0;
    m_combo = 0;
    m_judgementText.clear();
}

// Returns false when the song cannot play, and the caller then disposes of the window. With a
// count-in, true means only that the count has begun; BeginSong follows from OnFrame.
bool TestPlayWindow::Start() {
    if (!m_view) return false;
    CStepwrightView& view = *m_view;
    const int leadIn = test_play_settings::LeadInMs();
    if (leadIn <= 0) return BeginSong();
    // Said now, not after the count.
    if (!view.CanPlaySong()) return false;
    // The song position the count runs towards: where playback from the cursor row begins, or 0
    // for the whole song.
    m_leadInSongStartMs = m_fromCursor ? static_cast<double>(view.GetDocument()->PlayStartOfRow(
                                             static_cast<int32_t>(view.CursorRow())))
                                       : 0.0;
    m_leadInEndMs = SteadyNowMs() + leadIn;
    m_inLeadIn = true;
    m_frameTimer.start();
    m_field->setFocus();
    return true;
}

// Comes from Start without a count-in, or from OnFrame after one. The session is built anew here
// because the autoplay box may have changed, and the clock starts last, once there is a stream to
// read.
bool TestPlayWindow::BeginSong() {
    m_inLeadIn = false;
    if (!m_view) return false;
    CStepwrightView& view = *m_view;
    view.SendCommand(m_fromCursor ? cmd::PlayFromCursor : cmd::Play);
    // Whether the song plays is asked of the view, not taken from the command's result.
    if (!view.IsPlaying()) return false;
    m_started = true;
    // Notes before the row it starts from are not played.
    const double fromMs = m_fromCursor
                              ? m_timeline.TimeOfRow(static_cast<int32_t>(view.CursorRow())) - 0.5
                              : -std::numeric_limits<double>::infinity();
    // The half millisecond taken off the row's time keeps a note exactly on the starting row from
    // being lost to rounding.
    RestartSession(fromMs, m_autoplayBox->isChecked());
    StartClock();
    m_frameTimer.start();
    m_field->setFocus();
    return true;
}

double TestPlayWindow::LeadInSongNow(double steadyNow) const {
    // The notes move at the song's rate towards the moment it starts.
    const double rate = PlaybackAids::Instance().RatePercent() / 100.0;
    // With the start at 10000 ms, 2000 ms left and a rate of 150 percent, this gives 10000 - 2000
    // * 1.5 = 7000. Once the count is over it stays at the start.
    return m_leadInSongStartMs - std::max(0.0, m_leadInEndMs - steadyNow) * rate;
}

void TestPlayWindow::StartClock() {
    const SoundStream* stream = m_view ? m_view->PlayingStream() : nullptr;
    // Without a stream, as during the count-in, the clock is left as it is.
    if (!stream) return;
    // The chosen rate stands in while the stream gives none.
    m_rate = stream->rate() > 0 ? stream->rate() : PlaybackAids::Instance().RatePercent() / 100.0;
    m_lastReportedMs = stream->positionMs();
    m_clock.Start(SteadyNowMs(), static_cast<double>(m_lastReportedMs), m_rate);
}

double TestPlayWindow::SongNow() const { return m_clock.SongTimeAt(SteadyNowMs()); }

void TestPlayWindow::SetSpeed(int speed) {
    m_speed =
        std::clamp(speed, test_play_settings::kSlowestSpeed, test_play_settings::kFastestSpeed);
    test_play_settings::SetSpeed(m_speed);
    // Keeps the box in step when the speed is set from elsewhere or was clamped.
    m_speedBox->setCurrentIndex(m_speed - test_play_settings::kSlowestSpeed);
    m_field->update();
}

bool TestPlayWindow::IsAutoplay() const { return m_autoplayBox->isChecked(); }

// One tick of the run. The order matters: the clock must be current before the session is
// advanced, and the new judgements must be read before the end is tested.
void TestPlayWindow::OnFrame() {
    if (m_finished) return;
    if (m_inLeadIn) {
        // While counting, only the picture changes; there is no stream or judging yet.
        if (SteadyNowMs() < m_leadInEndMs) {
            m_field->update();
            return;
        }
        // The song went since the count began: the view has said so.
        if (!BeginSong()) {
            Finish();
            return;
        }
    }
    const SoundStream* stream = m_view ? m_view->PlayingStream() : nullptr;
    // The song has ended or was stopped elsewhere, or the view is gone.
    if (!stream) {
        Finish();
        return;
    }
    // A rate chosen while playing is on the stream before the aids say so.
    if (stream->rate() > 0 && stream->rate() != m_rate) StartClock();
    const int64_t reported = stream->positionMs();
    // Only a changed position is news; the same one with a later time would make the song appear
    // to stand still.
    if (reported != m_lastReportedMs) {
        m_lastReportedMs = reported;
        m_clock.Report(SteadyNowMs(), static_cast<double>(reported));
    }
    const double now = SongNow();
    // Lets the session deal with notes whose time has passed without a key, and with autoplay.
    m_session->Advance(now);
    ReadNewJudgements();
    // With the last note ending at 90000 ms, the run goes on until after 91500, so its judgement
    // can still be seen.
    if (m_session->IsOver() && now > m_lastNoteEndMs + kAfterLastNoteMs) {
        Finish();
        return;
    }
    m_field->update();
}

// Takes in each event once, going on from m_eventsSeen. When several arrive together, the last one
// gives the text and the combo, while each hit lights its own lane.
void TestPlayWindow::ReadNewJudgements() {
    const std::vector<JudgementEvent>& events = m_session->Events();
    const double steadyNow = SteadyNowMs();
    for (; m_eventsSeen < events.size(); ++m_eventsSeen) {
        const JudgementEvent& event = events[m_eventsSeen];
        m_judgementText = JudgementText(event.judgement);
        m_judgementAt = steadyNow;
        m_combo = event.combo;
        // A miss lights nothing, and the lane is checked because it indexes m_hitAt.
        if (event.judgement != Judgement::Miss && event.lane >= 0 && event.lane < kMaxLanes)
            m_hitAt[static_cast<size_t>(event.lane)] = steadyNow;
    }
}

// Gathers all that the field paints at this moment. It is not const, because placing the notes
// moves the first-note index in m_fieldNotes forward.
PlayfieldFrame TestPlayWindow::CurrentFrame() {
    PlayfieldFrame frame;
    frame.lanes = m_lanes;
    const double steadyNow = SteadyNowMs();
    // Playing takes the clock, counting in takes the run-up to the start. Before either, the field
    // stands at the first note, or at 0 in a chart without notes.
    const double now = m_started         ? m_clock.SongTimeAt(steadyNow)
                       : m_inLeadIn      ? LeadInSongNow(steadyNow)
                       : m_notes.empty() ? 0.0
                                         : m_notes.front().startMs;
    const PlayfieldGeometry geometry = PlayfieldGeometryFor(m_field->size(), m_lanes);
    m_fieldNotes.Place(*m_session, geometry, m_timeline.BeatAt(now), m_speed, frame);
    for (size_t lane = 0; lane < static_cast<size_t>(m_lanes); ++lane) {
        const double sinceHit = steadyNow - m_hitAt[lane];
        // Fades evenly from 1 to 0: 90 ms after a hit the flash is 0.5. A hit time of 0 means that
        // the lane has not been hit.
        float flash = m_hitAt[lane] > 0 && sinceHit < kFlashMs
                          ? static_cast<float>(1.0 - sinceHit / kFlashMs)
                          : 0.0f;
        // A lane held by the player or by the session keeps at least a dim light after the flash
        // has faded.
        if (m_keyDown[lane] || m_session->IsLaneHeld(static_cast<int>(lane)))
            flash = std::max(flash, 0.35f);
        frame.flash[lane] = flash;
    }
    // Rounded up, so 2300 ms left reads 3, and held at 1 so that a frame painted just as the count
    // ends does not show 0.
    if (m_inLeadIn) {
        // The seconds left, counted down in the judgement's place.
        frame.judgement = QString::number(
            std::max(1, static_cast<int>(std::ceil((m_leadInEndMs - steadyNow) / 1000))));
    } else if (!m_judgementText.isEmpty() && steadyNow - m_judgementAt < kJudgementShownMs) {
        frame.judgement = m_judgementText;
        frame.combo = m_combo;
    }
    frame.caption =
        QStringLiteral("%1x  %2%3")
            .arg(m_speed)
            .arg(m_lanes == kDoubleLanes ? QStringLiteral("DOUBLE") : QStringLiteral("SINGLE"))
            .arg(IsAutoplay() ? QStringLiteral("  ") + tr("오토플레이") : QString());
    return frame;
}

int TestPlayWindow::LaneOfKey(const QKeyEvent& event) const {
    return NotePanelOfKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier),
                          m_lanes == kDoubleLanes);
}

double TestPlayWindow::SongTimeOf(const QKeyEvent& event) const {
    const double steadyNow = SteadyNowMs();
    // Uses the time the key was pressed, not the time the event was handled, so a busy event loop
    // does not make the player late.
    return m_clock.SongTimeAt(KeyEventSteadyMs(event.timestamp(), steadyNow));
}

void TestPlayWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Finish();
        return;
    }
    if (event->key() == Qt::Key_F11) {
        // The exclusive or flips only the full-screen bit, so a maximised window is maximised
        // again on return.
        setWindowState(windowState() ^ Qt::WindowFullScreen);
        return;
    }
    const int lane = LaneOfKey(*event);
    // Keys without a lane, and those with Ctrl, go on to the default handling.
    if (lane < 0 || lane >= m_lanes || event->modifiers().testFlag(Qt::ControlModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Repeats of a held key are not new presses, and before the song starts there is no song time
    // to judge against.
    if (event->isAutoRepeat() || !m_started || m_finished) return;
    m_keyDown[static_cast<size_t>(lane)] = true;
    m_session->Press(lane, SongTimeOf(*event));
    // Read at once, so the judgement shows without waiting for the next frame.
    ReadNewJudgements();
    m_field->update();
}

void TestPlayWindow::keyReleaseEvent(QKeyEvent* event) {
    const int lane = LaneOfKey(*event);
    if (lane < 0 || lane >= m_lanes || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // Cleared before the check below, so that a key let go after the run has ended does not leave
    // its lane lit.
    m_keyDown[static_cast<size_t>(lane)] = false;
    if (!m_started || m_finished) return;
    m_session->Release(lane, SongTimeOf(*event));
    ReadNewJudgements();
}

void TestPlayWindow::closeEvent(QCloseEvent* event) {
    // Closing the window by its frame ends the run as Esc does.
    if (!m_finished) {
        // This close is refused, and Finish closes the window again at its end; by then m_finished
        // is set and the event goes through.
        event->ignore();
        Finish();
        return;
    }
    QWidget::closeEvent(event);
}

// Ends the run from Esc, the window's frame, the end of the song or a failed start after the
// count.
void TestPlayWindow::Finish() {
    if (m_finished) return;
    // Set before anything else, because stopping the song and the summary's own event loop can
    // bring further calls while this one is still running.
    m_finished = true;
    m_frameTimer.stop();
    std::optional<int32_t> reached;
    if (m_started) {
        // Read before playback is stopped. The last advance settles the notes up to this moment,
        // so they are in the summary.
        const double now = SongNow();
        m_session->Advance(now);
        // Past the chart's end the playing row reads as row 0; the run
        // reached the last row.
        // Clamped before the cast: before the first row of a very fast chart
        // the row reads far below any int.
        const int32_t last = std::max(0, m_timeline.RowCount() - 1);
        const double row = m_timeline.RowAt(now);
        // With 99 as the last row, 120.4 gives 99, 42.7 gives 42 and -3 gives 0.
        reached = row >= last ? last : row > 0 ? static_cast<int32_t>(row) : 0;
    }
    if (m_view && m_view->IsPlaying()) m_view->SendCommand(cmd::Stop);
    // A run ended during the count-in has no row reached and leaves the selection where it was.
    if (m_view && reached) m_view->SetSelection({*reached, static_cast<uint32_t>(*reached)});
    // Without a single judgement there is nothing to sum up.
    if (m_started && m_view && !m_session->Events().empty()) {
        TestPlaySummaryDlg summary(*m_session, *m_view->GetDocument(), this);
        summary.exec();
    }
    if (m_view) {
        m_view->ScrollRowIntoView(m_view->CursorRow());
        m_view->Redraw();
        m_view->activateWindow();
        m_view->setFocus();
    }
    // Sent before close(), which lets Qt delete the window.
    emit runEnded();
    close();
}

}  // namespace stepwright
