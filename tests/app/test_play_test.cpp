// Test play and recording on the real sound layer (SDL's dummy driver plays
// at real-time pace) with WAV songs written here: autoplay hits every note
// Perfect, key presses are judged by the time stamped on their events (not
// by when they arrive), long notes are held and let go, the summary's button
// moves STARTTIME as one undo step, and recording puts the pressed notes on
// the rows nearest their times, undone in one step. The stamped presses are
// sent once the song has passed their time, so a busy machine delays only
// their delivery, never their judgement.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "app/commands/command_ids.h"
#include "app/document/stepwright_doc.h"
#include "app/shell/child_frame.h"
#include "app/shell/stepwright_app.h"
#include "app/testplay/record_session.h"
#include "app/testplay/test_play_settings.h"
#include "app/testplay/test_play_summary_dlg.h"
#include "app/testplay/test_play_window.h"
#include "app/view/stepwright_view.h"
#include "app_test_support.h"
#include "core/play/key_event_time.h"
#include "core/play/play_timeline.h"
#include "sound/sound_stream.h"

using namespace stepwright;

namespace {

constexpr int kRate = 44100;
constexpr int kWaitLimitMs = 15'000;

bool WriteQuietSong(const QString& path, double seconds) {
    return WriteWav16(path, kRate, static_cast<int>(std::lround(seconds * kRate)),
                      [](int) { return 0.0; });
}

// 150 BPM with four rows a beat: a row every 100 ms. `notes` maps a row to
// its first ten panels.
QString WritePlayChart(const QString& folder, int rows, const QMap<int, QString>& notes,
                       const QString& player = QStringLiteral("SINGLE")) {
    QStringList lines{
        "#TITLE:play;",  "#BPM:150;",           "#STARTTIME:0;",
        "#TICKCOUNT:4;", "#SONGFILE:song.wav;", QStringLiteral("#PLAYER:%1;").arg(player),
        "#STEP:"};
    for (int row = 0; row < rows; ++row)
        lines << notes.value(row, QStringLiteral("0000000000")) + QStringLiteral("000");
    lines << "2222222222222";
    return WriteChart(QDir(folder).filePath(QStringLiteral("play.ptn")), lines);
}

CStepwrightView* ViewOf(CStepwrightApp& app) { return OpenFrames(app).value(0)->GetView(); }

TestPlayWindow* TestPlayOf(CStepwrightView* view) {
    return view->findChild<TestPlayWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

double NoteTime(CStepwrightView* view, int row) {
    return PlayTimeline(view->GetDocument()->Chart()).TimeOfRow(row);
}

// Waits until the run's song time reaches `songMs`.
bool WaitForSong(const std::function<double()>& songNow, double songMs) {
    QElapsedTimer waited;
    waited.start();
    while (songNow() < songMs) {
        if (waited.elapsed() > kWaitLimitMs) return false;
        QTest::qWait(1);
    }
    return true;
}

// A key event as the window system sends it, stamped with the steady time
// at which the song was at `songMs`.
void SendStampedKey(QWidget* target, QEvent::Type type, Qt::Key key, double songMs,
                    double songNow) {
    const double steadyNow = SteadyNowMs();
    QKeyEvent event(type, key, Qt::NoModifier);
    event.setTimestamp(static_cast<quint64>(std::llround(steadyNow - (songNow - songMs))));
    QApplication::sendEvent(target, &event);
}

struct SeenRun {
    std::vector<JudgementEvent> events;
    int counts[kJudgementCount] = {};
    int maxCombo = 0;
};

// Answers the summary: keeps what it says, presses its STARTTIME button when
// asked, and closes it.
std::function<void(QWidget*)> ReadSummary(SeenRun& seen, bool moveStart = false) {
    return [&seen, moveStart](QWidget* modal) {
        auto* summary = qobject_cast<TestPlaySummaryDlg*>(modal);
        QVERIFY(summary);
        auto* window = qobject_cast<TestPlayWindow*>(summary->parentWidget());
        QVERIFY(window);
        const JudgementSession& session = window->Session();
        seen.events = session.Events();
        for (size_t j = 0; j < kJudgementCount; ++j)
            seen.counts[j] = session.Count(static_cast<Judgement>(j));
        seen.maxCombo = session.MaxCombo();
        if (moveStart) QTest::mouseClick(summary->MoveStartButton(), Qt::LeftButton);
        summary->reject();
    };
}

const JudgementEvent* EventOf(const SeenRun& run, int lane, bool tail) {
    for (const JudgementEvent& event : run.events)
        if (event.lane == lane && event.tail == tail) return &event;
    return nullptr;
}

}  // namespace

class TestPlayTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void init() {
        ClearSettings();
        // Runs start at once, unless a test counts in.
        test_play_settings::SetLeadInMs(0);
        QVERIFY(dir_.isValid());
        QVERIFY(WriteQuietSong(QDir(dir_.path()).filePath(QStringLiteral("song.wav")), 4.5));
    }

    void autoplayHitsEveryNotePerfect_data() {
        QTest::addColumn<QString>("player");
        QTest::newRow("single") << "SINGLE";
        QTest::newRow("doubles") << "DOUBLE";
    }

    void autoplayHitsEveryNotePerfect() {
        QFETCH(QString, player);
        const bool doubles = player == QStringLiteral("DOUBLE");
        // Four taps, a jump and a long note; in doubles two on the second pad.
        QMap<int, QString> notes{{8, "1000000000"},  {11, "0100000000"}, {14, "0010000000"},
                                 {17, "0001000000"}, {20, "1000100000"}, {23, "0000400000"},
                                 {24, "0000400000"}, {25, "0000400000"}, {26, "0000400000"}};
        if (doubles) notes.insert(29, QStringLiteral("0000010001"));
        const int judgements = 4 + 2 + 2 + (doubles ? 2 : 0);
        const QString chart = WritePlayChart(dir_.path(), 32, notes, player);
        test_play_settings::SetAutoplay(true);
        test_play_settings::SetSpeed(6);
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightView* view = ViewOf(app);
        QCOMPARE(view->IsDouble(), doubles);

        ModalAnswers answers;
        SeenRun seen;
        answers.Expect(ReadSummary(seen));
        QTest::keyClick(view, Qt::Key_F8);
        TestPlayWindow* window = TestPlayOf(view);
        QVERIFY(window);
        QVERIFY(view->IsPlaying());
        QCOMPARE(window->Speed(), 6);
        // The run ends by itself after the last note, with the summary.
        QTRY_COMPARE_WITH_TIMEOUT(answers.Answered(), 1, kWaitLimitMs);
        QCOMPARE(seen.counts[size_t(Judgement::Perfect)], judgements);
        QCOMPARE(seen.maxCombo, judgements);
        for (const JudgementEvent& event : seen.events) QCOMPARE(event.offsetMs, 0.0);
        QTRY_VERIFY(!TestPlayOf(view));
        QVERIFY(!view->IsPlaying());
        // The cursor followed the run to its end.
        QVERIFY2(view->CursorRow() >= 26, qPrintable(QString::number(view->CursorRow())));
    }

    // With a lead-in the field counts in before the song, the first notes
    // already in sight; keys pressed then are not judged, and the song and
    // the judgement start after it.
    void theRunCountsInBeforeTheSong() {
        test_play_settings::SetLeadInMs(1000);
        const QString chart = WritePlayChart(dir_.path(), 32, {{2, "1000000000"}});
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightView* view = ViewOf(app);
        QTest::keyClick(view, Qt::Key_F8);
        TestPlayWindow* window = TestPlayOf(view);
        QVERIFY(window);
        QVERIFY(!view->IsPlaying());
        const PlayfieldFrame counting = window->CurrentFrame();
        QCOMPARE(counting.judgement, QStringLiteral("1"));
        QCOMPARE(counting.notes.size(), size_t(1));
        QTest::keyClick(window, Qt::Key_Z);
        QVERIFY(window->Session().Events().empty());
        QTRY_VERIFY_WITH_TIMEOUT(view->IsPlaying(), kWaitLimitMs);
        QVERIFY(window->CurrentFrame().judgement != QStringLiteral("1"));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!TestPlayOf(view));
        QVERIFY(!view->IsPlaying());
    }

    // 카운트인 in the window's strip chooses the count-in of the next runs,
    // 2 s unless chosen otherwise.
    void theCountInIsChosenInTheWindow() {
        ClearSettings();
        QCOMPARE(test_play_settings::LeadInMs(), 2000);
        // No notes: the run ends without a summary to answer.
        const QString chart = WritePlayChart(dir_.path(), 32, {});
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightView* view = ViewOf(app);
        QTest::keyClick(view, Qt::Key_F8);
        TestPlayWindow* window = TestPlayOf(view);
        QVERIFY(window);
        auto* box = window->findChild<QComboBox*>(QStringLiteral("leadIn"));
        QVERIFY(box);
        QCOMPARE(box->currentText(), QStringLiteral("2초"));
        QTest::mouseClick(box, Qt::LeftButton);
        QAbstractItemView* list = box->view();
        QTRY_VERIFY(list->isVisible());
        // The last choice, 5 s, from the open list.
        QTest::keyClick(list, Qt::Key_End);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_COMPARE(test_play_settings::LeadInMs(), 5000);
        QCOMPARE(box->currentText(), QStringLiteral("5초"));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!TestPlayOf(view));
        test_play_settings::SetLeadInMs(0);
    }

    // Shift+F8 plays from the cursor row: the notes before it are not played.
    void fromTheCursorRowEarlierNotesAreLeftOut() {
        const QString chart = WritePlayChart(
            dir_.path(), 24, {{4, "1000000000"}, {8, "0100000000"}, {12, "0010000000"}});
        test_play_settings::SetAutoplay(true);
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightView* view = ViewOf(app);
        view->SetCursorRow(8);
        ModalAnswers answers;
        SeenRun seen;
        answers.Expect(ReadSummary(seen));
        QTest::keyClick(view, Qt::Key_F8, Qt::ShiftModifier);
        QVERIFY(TestPlayOf(view));
        QTRY_COMPARE_WITH_TIMEOUT(answers.Answered(), 1, kWaitLimitMs);
        QCOMPARE(seen.counts[size_t(Judgement::Perfect)], 2);
        QCOMPARE(seen.events.front().lane, 1);
    }

    void keyPressesAreJudgedByTheirTimestamps() {
        const QString chart = WritePlayChart(
            dir_.path(), 32,
            {{10, "1000000000"}, {15, "0100000000"}, {20, "0010000000"}, {25, "0001000000"}});
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightView* view = ViewOf(app);
        ModalAnswers answers;
        SeenRun seen;
        answers.Expect(ReadSummary(seen, true));
        QTest::keyClick(view, Qt::Key_F8);
        TestPlayWindow* window = TestPlayOf(view);
        QVERIFY(window);
        QVERIFY(!window->IsAutoplay());
        QWidget* field = window->focusWidget();
        QVERIFY(field);
        const auto songNow = [window] { return window->SongNow(); };

        // 60 ms early, 20 ms late, 100 ms late; the note on row 25 is left.
        const struct {
            int row;
            Qt::Key key;
            double offset;
        } presses[] = {{10, Qt::Key_Z, -60}, {15, Qt::Key_Q, 20}, {20, Qt::Key_S, 100}};
        for (const auto& press : presses) {
            const double at = NoteTime(view, press.row) + press.offset;
            QVERIFY(WaitForSong(songNow, at + 5));
            SendStampedKey(field, QEvent::KeyPress, press.key, at, songNow());
            SendStampedKey(field, QEvent::KeyRelease, press.key, at + 40, songNow() + 40);
        }
        QVERIFY(WaitForSong(songNow, NoteTime(view, 25) + 250));
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(answers.Answered(), 1);

        QCOMPARE(seen.counts[size_t(Judgement::Great)], 1);
        QCOMPARE(seen.counts[size_t(Judgement::Perfect)], 1);
        QCOMPARE(seen.counts[size_t(Judgement::Good)], 1);
        QCOMPARE(seen.counts[size_t(Judgement::Miss)], 1);
        for (const auto& press : presses) {
            const JudgementEvent* event = EventOf(seen,
                                                  press.key == Qt::Key_Z   ? 0
                                                  : press.key == Qt::Key_Q ? 1
                                                                           : 2,
                                                  false);
            QVERIFY(event);
            // The clock eases towards the sound's reports: a few ms at most.
            QVERIFY2(std::abs(event->offsetMs - press.offset) < 8,
                     qPrintable(QString::number(event->offsetMs)));
        }
        // The mean of -60, 20 and 100 is 20 ms late: the notes move 20 ms later.
        CStepwrightDoc* document = view->GetDocument();
        QCOMPARE(document->Chart().Song.STARTTIME, 2);
        QCOMPARE(document->UndoStack().count(), 1);
        document->UndoStack().undo();
        QCOMPARE(document->Chart().Song.STARTTIME, 0);
        QVERIFY(!document->IsModified());
        QTRY_VERIFY(!TestPlayOf(view));
    }

    void longNotesAreHeldAndLetGo() {
        QMap<int, QString> notes;
        for (int row = 10; row <= 14; ++row) notes.insert(row, QStringLiteral("4000000000"));
        for (int row = 20; row <= 26; ++row) notes.insert(row, QStringLiteral("0400000000"));
        const QString chart = WritePlayChart(dir_.path(), 32, notes);
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightView* view = ViewOf(app);
        ModalAnswers answers;
        SeenRun seen;
        answers.Expect(ReadSummary(seen));
        QTest::keyClick(view, Qt::Key_F8);
        TestPlayWindow* window = TestPlayOf(view);
        QVERIFY(window);
        QWidget* field = window->focusWidget();
        const auto songNow = [window] { return window->SongNow(); };

        // Held from its head to past its end.
        const double firstHead = NoteTime(view, 10);
        QVERIFY(WaitForSong(songNow, firstHead + 5));
        SendStampedKey(field, QEvent::KeyPress, Qt::Key_Z, firstHead, songNow());
        const double firstEnd = NoteTime(view, 14);
        QVERIFY(WaitForSong(songNow, firstEnd + 30));
        SendStampedKey(field, QEvent::KeyRelease, Qt::Key_Z, firstEnd + 20, songNow());
        // Let go halfway.
        const double secondHead = NoteTime(view, 20);
        QVERIFY(WaitForSong(songNow, secondHead + 5));
        SendStampedKey(field, QEvent::KeyPress, Qt::Key_Q, secondHead, songNow());
        const double halfway = NoteTime(view, 23);
        QVERIFY(WaitForSong(songNow, halfway + 5));
        SendStampedKey(field, QEvent::KeyRelease, Qt::Key_Q, halfway, songNow());
        QVERIFY(WaitForSong(songNow, NoteTime(view, 26) + 300));
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(answers.Answered(), 1);

        const JudgementEvent* heldHead = EventOf(seen, 0, false);
        const JudgementEvent* heldEnd = EventOf(seen, 0, true);
        const JudgementEvent* droppedHead = EventOf(seen, 1, false);
        const JudgementEvent* droppedEnd = EventOf(seen, 1, true);
        QVERIFY(heldHead && heldEnd && droppedHead && droppedEnd);
        QCOMPARE(heldHead->judgement, Judgement::Perfect);
        QCOMPARE(heldEnd->judgement, Judgement::Perfect);
        QCOMPARE(droppedHead->judgement, Judgement::Perfect);
        QCOMPARE(droppedEnd->judgement, Judgement::Miss);
    }

    // Recording from the cursor row: taps on the rows nearest their presses,
    // a key held over rows a long note, Esc ends it, one undo step.
    void recordingPlacesNotesOnTheNearestRows() {
        const QString chart = WritePlayChart(dir_.path(), 32, {{3, "0000100000"}});
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightView* view = ViewOf(app);
        CStepwrightDoc* document = view->GetDocument();
        const ChartData before = document->Chart();
        QTest::keyClick(view, Qt::Key_F7);
        RecordSession* session = RecordSession::Of(*view);
        QVERIFY(session);
        QVERIFY(view->IsPlaying());
        const auto songNow = [view] {
            return view->PlayingStream() ? double(view->PlayingStream()->positionMs()) : 1e9;
        };
        // Row 5 pressed 30 ms late, row 8 40 ms early, rows 12 to 16 held,
        // row 20 tapped for 150 ms, past row 21 but shorter than half a beat.
        QVERIFY(WaitForSong(songNow, NoteTime(view, 23)));
        const double now = songNow();
        const struct {
            QEvent::Type type;
            Qt::Key key;
            double at;
        } keys[] = {
            {QEvent::KeyPress, Qt::Key_Z, NoteTime(view, 5) + 30},
            {QEvent::KeyRelease, Qt::Key_Z, NoteTime(view, 5) + 60},
            {QEvent::KeyPress, Qt::Key_S, NoteTime(view, 8) - 40},
            {QEvent::KeyRelease, Qt::Key_S, NoteTime(view, 8) - 10},
            {QEvent::KeyPress, Qt::Key_C, NoteTime(view, 12) + 10},
            {QEvent::KeyRelease, Qt::Key_C, NoteTime(view, 16) - 10},
            {QEvent::KeyPress, Qt::Key_Z, NoteTime(view, 20) + 5},
            {QEvent::KeyRelease, Qt::Key_Z, NoteTime(view, 20) + 155},
        };
        for (const auto& key : keys) SendStampedKey(view, key.type, key.key, key.at, now);
        // The note keys recorded; none was placed on the cursor row.
        QCOMPARE(document->Chart().StepRows, before.StepRows);
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!RecordSession::Of(*view));
        QVERIFY(!view->IsPlaying());

        const std::vector<StepRow>& rows = document->Chart().StepRows;
        QCOMPARE(QString::fromStdWString(rows[5].str()), QStringLiteral("1000000000000"));
        QCOMPARE(QString::fromStdWString(rows[8].str()), QStringLiteral("0010000000000"));
        for (int row = 12; row <= 16; ++row)
            QCOMPARE(QString::fromStdWString(rows[size_t(row)].str()),
                     QStringLiteral("0000400000000"));
        QCOMPARE(QString::fromStdWString(rows[20].str()), QStringLiteral("1000000000000"));
        QCOMPARE(QString::fromStdWString(rows[21].str()), QStringLiteral("0000000000000"));
        QCOMPARE(QString::fromStdWString(rows[3].str()), QStringLiteral("0000100000000"));
        QCOMPARE(document->UndoStack().count(), 1);
        document->UndoStack().undo();
        QCOMPARE(document->Chart().StepRows, before.StepRows);
        QVERIFY(!document->IsModified());
    }

    // 녹음 설정 remembers the least hold of a long note; a press held 380 ms
    // over five rows is then a tap.
    void recordingSettingsSetTheLeastHoldOfALongNote() {
        const QString chart = WritePlayChart(dir_.path(), 32, {});
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightView* view = ViewOf(app);
        ModalAnswers answers;
        answers.Expect([](QWidget* modal) {
            auto* hold = modal->findChild<QSpinBox*>(QStringLiteral("longNoteMs"));
            QVERIFY(hold);
            QCOMPARE(hold->value(), 200);
            hold->setFocus();
            hold->selectAll();
            QTest::keyClicks(hold, QStringLiteral("500"));
            QTest::keyClick(modal, Qt::Key_Return);
        });
        view->SendCommand(cmd::RecordSettings);
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(test_play_settings::RecordLongNoteMs(), 500);

        QTest::keyClick(view, Qt::Key_F7);
        QVERIFY(RecordSession::Of(*view));
        const auto songNow = [view] {
            return view->PlayingStream() ? double(view->PlayingStream()->positionMs()) : 1e9;
        };
        QVERIFY(WaitForSong(songNow, NoteTime(view, 18)));
        const double now = songNow();
        SendStampedKey(view, QEvent::KeyPress, Qt::Key_C, NoteTime(view, 12) + 10, now);
        SendStampedKey(view, QEvent::KeyRelease, Qt::Key_C, NoteTime(view, 16) - 10, now);
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!RecordSession::Of(*view));
        const std::vector<StepRow>& rows = view->GetDocument()->Chart().StepRows;
        QCOMPARE(QString::fromStdWString(rows[12].str()), QStringLiteral("0000100000000"));
        QCOMPARE(QString::fromStdWString(rows[13].str()), QStringLiteral("0000000000000"));
        test_play_settings::SetRecordLongNoteMs(200);
    }

    void recordingToEveryBeatMovesPressesOntoBeats() {
        test_play_settings::SetRecordGridChoice(RecordGrid::EveryBeat);
        const QString chart = WritePlayChart(dir_.path(), 32, {});
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightView* view = ViewOf(app);
        QTest::keyClick(view, Qt::Key_F7);
        QVERIFY(RecordSession::Of(*view));
        const auto songNow = [view] {
            return view->PlayingStream() ? double(view->PlayingStream()->positionMs()) : 1e9;
        };
        QVERIFY(WaitForSong(songNow, NoteTime(view, 10)));
        const double now = songNow();
        // Row 5 lies nearer the beat on row 4 than the one on row 8.
        SendStampedKey(view, QEvent::KeyPress, Qt::Key_E, NoteTime(view, 5), now);
        SendStampedKey(view, QEvent::KeyRelease, Qt::Key_E, NoteTime(view, 5) + 30, now);
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!RecordSession::Of(*view));
        const ChartData& result = view->GetDocument()->Chart();
        QCOMPARE(QString::fromStdWString(result.StepRows[4].str()),
                 QStringLiteral("0001000000000"));
        QCOMPARE(QString::fromStdWString(result.StepRows[5].str()),
                 QStringLiteral("0000000000000"));
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(TestPlayTest)
#include "test_play_test.moc"
