/*
 * Turns key presses made while the song plays into notes, and puts them into the document as one
 * edit. Start creates the session as a child of the view, and Begin starts playback, ties a clock
 * to the stream position and filters the events of the view and its viewport. A timer keeps the
 * clock in step with the stream, and each note key's time is converted to song time before it
 * reaches the Recording. Stop undoes the hooks, applies the patch and schedules the session's
 * deletion.
 */
#include "app/testplay/record_session.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QStatusBar>

#include "app/commands/command_ids.h"
#include "app/commands/view_key_table.h"
#include "app/document/stepwright_doc.h"
#include "app/edits/row_edit_commands.h"
#include "app/testplay/test_play_settings.h"
#include "app/view/stepwright_view.h"
#include "core/play/key_event_time.h"
#include "core/play/play_notes.h"
#include "sound/sound_stream.h"

namespace stepwright {
namespace {

constexpr int kReportIntervalMs = 10;

void SayInStatusBar(CStepwrightView& view, const QString& text, int forMs = 0) {
    // A view whose window is not a QMainWindow gets no message. A time of 0 leaves the message
    // until another replaces it.
    if (auto* frame = qobject_cast<QMainWindow*>(view.window()))
        frame->statusBar()->showMessage(text, forMs);
}

}  // namespace

RecordSession::RecordSession(CStepwrightView& view)
    : QObject(&view), m_view(&view), m_timeline(view.GetDocument()->Chart()) {
    // Of() looks for this name among the view's direct children, so both strings must stay the
    // same.
    setObjectName(QStringLiteral("recordSession"));
    m_recording = std::make_unique<Recording>(m_timeline, test_play_settings::RecordGridChoice(),
                                              test_play_settings::RecordLatencyMs(),
                                              test_play_settings::RecordLongNoteMs());
}

RecordSession* RecordSession::Of(const CStepwrightView& view) {
    return view.findChild<RecordSession*>(QStringLiteral("recordSession"),
                                          Qt::FindDirectChildrenOnly);
}

RecordSession* RecordSession::Start(CStepwrightView& view) {
    if (RecordSession* running = Of(view)) return running;
    auto* session = new RecordSession(view);
    if (!session->Begin()) {
        // Begin fails before it installs a filter or makes a connection, so nothing else refers to
        // the session yet.
        delete session;
        return nullptr;
    }
    return session;
}

bool RecordSession::Begin() {
    CStepwrightView& view = *m_view;
    view.SendCommand(cmd::PlayFromCursor);
    // The stream's presence, not the command's result, tells whether the song started.
    const SoundStream* stream = view.PlayingStream();
    if (!stream) return false;
    m_lastReportedMs = stream->positionMs();
    m_clock.Start(SteadyNowMs(), static_cast<double>(m_lastReportedMs), stream->rate());
    view.installEventFilter(this);
    view.viewport()->installEventFilter(this);
    // Covers a song that ends or is stopped elsewhere. Stop() sends the stop command itself, and
    // m_stopping ends a call that comes back through here.
    connect(&view, &CStepwrightView::playbackChanged, this, [this] {
        if (m_view && !m_view->IsPlaying()) Stop();
    });
    m_reportTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_reportTimer, &QTimer::timeout, this, &RecordSession::ReportPosition);
    m_reportTimer.start(kReportIntervalMs);
    SayInStatusBar(view, tr("녹음 중: 노트 키를 누르면 노트가 놓입니다. Esc로 끝냅니다."));
    return true;
}

void RecordSession::ReportPosition() {
    const SoundStream* stream = m_view ? m_view->PlayingStream() : nullptr;
    if (!stream) return;
    const int64_t reported = stream->positionMs();
    // An unchanged position is not reported, since paired with a later steady time it would say
    // that the song stood still.
    if (reported == m_lastReportedMs) return;
    m_lastReportedMs = reported;
    m_clock.Report(SteadyNowMs(), static_cast<double>(reported));
}

int RecordSession::LaneOfKey(const QKeyEvent& event) const {
    if (event.modifiers().testFlag(Qt::ControlModifier) || !m_view) return -1;
    return NotePanelOfKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier),
                          m_view->IsDouble());
}

double RecordSession::SongTimeOf(const QKeyEvent& event) {
    // Gives the clock the newest position before the key's time is converted.
    ReportPosition();
    return m_clock.SongTimeAt(KeyEventSteadyMs(event.timestamp(), SteadyNowMs()));
}

bool RecordSession::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape) {
                Stop();
                return true;
            }
            const int lane = LaneOfKey(*key);
            // A held key sends repeated presses and releases; dropping them leaves one press and
            // one release per hold. Keys without a lane are swallowed too.
            if (lane >= 0 && !key->isAutoRepeat()) m_recording->Press(lane, SongTimeOf(*key));
            return true;
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            const int lane = LaneOfKey(*key);
            if (lane >= 0 && !key->isAutoRepeat()) m_recording->Release(lane, SongTimeOf(*key));
            return true;
        }
        case QEvent::ShortcutOverride:
            // Taken as a key press, so that no window shortcut (undo, save)
            // runs while recording.
            event->accept();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::ContextMenu: return true;
        // Painting, wheel and other events go on as usual.
        default: return QObject::eventFilter(watched, event);
    }
}

void RecordSession::Stop() {
    if (m_stopping) return;
    m_stopping = true;
    m_reportTimer.stop();
    if (!m_view) {
        deleteLater();
        return;
    }
    CStepwrightView& view = *m_view;
    // Read before the song is stopped, so that the time stopping takes does not count into the
    // recording.
    const double endMs = m_clock.SongTimeAt(SteadyNowMs());
    view.removeEventFilter(this);
    view.viewport()->removeEventFilter(this);
    if (view.IsPlaying()) view.SendCommand(cmd::Stop);
    m_recording->Finish(endMs);

    CStepwrightDoc& document = *view.GetDocument();
    const size_t recorded = m_recording->Notes().size();
    // Without a patch nothing is pushed, so an empty recording leaves no undo step.
    if (std::optional<RowPatch> patch =
            RecordedNotesPatch(document.Chart(), m_recording->Notes())) {
        const CursorRows rows = view.Selection();
        document.PushEdit(
            new RowPatchCommand(document, QString::fromUtf8(QT_TRANSLATE_NOOP("UndoNames", "녹음")),
                                std::move(*patch), rows, rows));
        SayInStatusBar(view,
                       tr("녹음한 노트 %n개를 놓았습니다.", nullptr, static_cast<int>(recorded)),
                       10'000);
    } else {
        SayInStatusBar(view, tr("녹음한 노트가 없습니다."), 10'000);
    }
    view.ScrollRowIntoView(view.CursorRow());
    view.Redraw();
    emit stopped();
    // Deferred because Stop can run inside this object's own event filter or a slot, and because
    // listeners to stopped() may still read Notes().
    deleteLater();
}

}  // namespace stepwright
