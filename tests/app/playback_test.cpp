// Playback of a chart's song through the real sound layer on SDL's dummy
// driver, which plays at real-time pace: the song path, the messages, the
// cursor following the playing row, restarts, stop, the song's end, closing
// while playing, two windows at once and the follow option. The songs are
// WAV files written here. Timing checks allow a row of 100 or 200 ms and
// generous slack, as a busy machine delays the timer.

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "app/shell/child_frame.h"
#include "app/commands/command_ids.h"
#include "app/shell/document_template.h"
#include "app/shell/main_frame.h"
#include "app/settings/playback_aids.h"
#include "app/settings/playback_follow.h"
#include "app/songbar/song_info_bar.h"
#include "app/songbar/song_info_controls.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app_test_support.h"
#include "sound/sound_stream.h"

using namespace stepwright;

namespace {

// An untitled chart whose song field names no folder; the name follows.
const QString kUnsaved = QStringLiteral("문서를 저장하시고 파일을 지정해주세요.\nsong.mp3");
const QString kNoSong = QStringLiteral("재생할 음악 파일이 없습니다.");
const QString kFollow = QStringLiteral("재생 위치 따라가기\tCtrl+L");
// What a key press may take before the song's position is read, and more.
constexpr int kStartSlackMs = 500;

// A mono 16-bit WAV at 44.1 kHz with a short click every 100 ms.
bool WriteSong(const QString& path, double seconds) {
    constexpr int kRate = 44100;
    return WriteWav16(path, kRate, static_cast<int>(std::lround(seconds * kRate)), [](int i) {
        const double inClick = (i % (kRate / 10)) / double(kRate);
        return inClick < 0.005 ? 0.3 * std::sin(2 * M_PI * 1000 * inClick) : 0.0;
    });
}

// A chart of empty rows, one row every 60000 / (4 x bpm) ms from 0.
QString WriteTimedChart(const QString& path, int rows, int bpm, const QString& songFile = {}) {
    QStringList lines{"#TITLE:t;", QStringLiteral("#BPM:%1;").arg(bpm), "#STARTTIME:0;",
                      "#TICKCOUNT:4;", "#PLAYER:SINGLE;"};
    if (!songFile.isEmpty()) lines << QStringLiteral("#SONGFILE:%1;").arg(songFile);
    lines << "#STEP:";
    for (int i = 0; i < rows; ++i) lines << "0000000000000";
    lines << "2222222222222";
    return WriteChart(path, lines);
}

CStepwrightView* ViewOf(CStepwrightApp& app, int index = 0) {
    return OpenFrames(app).value(index)->GetView();
}

int64_t Position(CStepwrightView* view) {
    return view->PlayingStream() ? view->PlayingStream()->positionMs() : -1;
}

// How far the cursor is from the row of the song's position now; the
// cursor and anchor must mark that one row.
int Lag(CStepwrightView* view) {
    if (view->AnchorRow() != int32_t(view->CursorRow())) return 1000;
    const int playing = view->GetDocument()->Chart().RowAtTime(int(Position(view)));
    return std::abs(playing - int(view->CursorRow()));
}

}  // namespace

class PlaybackTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void init() {
        ClearSettings();
        QVERIFY(dir_.isValid());
    }

    void anUnsavedChartAsksToBeSaved() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        CStepwrightView* view = ViewOf(app);
        for (Qt::Key key : {Qt::Key_F5, Qt::Key_F4}) {
            ModalAnswers answers;
            MessageSeen seen;
            answers.Expect(PressButton(QStringLiteral("확인"), &seen));
            QTest::keyClick(view, key);
            QCOMPARE(seen.text, kUnsaved);
            QCOMPARE(seen.caption, QStringLiteral("Stepwright"));
            QVERIFY(!view->IsPlaying());
            QVERIFY(!view->PlaybackTimer().isActive());
        }
    }

    void theSongComesFromTheChartsFolder_data() {
        QTest::addColumn<QString>("folder");   // of the chart, under the test's folder
        QTest::addColumn<QString>("field");    // the song-file field
        QTest::addColumn<QString>("written");  // the song written, under the test's folder
        QTest::addColumn<bool>("plays");
        QTest::newRow("empty field plays song.mp3") << "a"
                                                    << ""
                                                    << "a/song.mp3" << true;
        QTest::newRow("named file") << "a"
                                    << "beat.wav"
                                    << "a/beat.wav" << true;
        QTest::newRow("missing file") << "a"
                                      << ""
                                      << "a/other.wav" << false;
        QTest::newRow("file in a sub-folder") << "a"
                                              << "music/beat.wav"
                                              << "a/music/beat.wav" << true;
        QTest::newRow("absolute-looking name stays in the folder") << "a"
                                                                   << "ROOT/b/beat.wav"
                                                                   << "b/beat.wav" << false;
        QTest::newRow("Hangul and other characters") << "노래 모음 ü ♪"
                                                     << "한글 곡.wav"
                                                     << "노래 모음 ü ♪/한글 곡.wav" << true;
    }

    void theSongComesFromTheChartsFolder() {
        QFETCH(QString, folder);
        QFETCH(QString, field);
        QFETCH(QString, written);
        QFETCH(bool, plays);
        QTemporaryDir dir;
        const QDir root(dir.path());
        const QString chartFolder = root.filePath(folder);
        QVERIFY(QDir().mkpath(chartFolder));
        QVERIFY(QDir().mkpath(QFileInfo(root.filePath(written)).path()));
        QVERIFY(WriteSong(root.filePath(written), 1.0));
        field.replace(QStringLiteral("ROOT"), dir.path());
        const QString chart =
            WriteTimedChart(QDir(chartFolder).filePath("차트.ptn"), 20, 150, field);
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightView* view = ViewOf(app);
        ModalAnswers answers;
        MessageSeen seen;
        if (!plays) answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        QTest::keyClick(view, Qt::Key_F5);
        QCOMPARE(view->IsPlaying(), plays);
        QCOMPARE(view->PlaybackTimer().isActive(), plays);
        // The refusal names the file it looked for.
        const QString lookedFor =
            chartFolder + QLatin1Char('/') + (field.isEmpty() ? QStringLiteral("song.mp3") : field);
        QCOMPARE(
            seen.text,
            plays ? QString() : kNoSong + QLatin1Char('\n') + QDir::toNativeSeparators(lookedFor));
        if (plays) QTRY_VERIFY(Position(view) > 0);
    }

    // A song chosen from another folder is kept as the way there from the
    // chart's folder, said so, and plays; the empty field names its fallback.
    void aSongFromAnotherFolderIsKeptRelative() {
        QTemporaryDir dir;
        const QDir root(dir.path());
        QVERIFY(root.mkpath(QStringLiteral("charts")) && root.mkpath(QStringLiteral("music")));
        QVERIFY(WriteSong(root.filePath(QStringLiteral("music/beat.wav")), 1.0));
        const QString chart =
            WriteTimedChart(root.filePath(QStringLiteral("charts/chart.ptn")), 20, 150);
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightView* view = ViewOf(app);
        auto* field = view->window()->findChild<QLineEdit*>(
            QStringLiteral("control%1").arg(songbar::SongFile));
        QVERIFY(field);
        QCOMPARE(field->placeholderText(), QStringLiteral("비우면 song.mp3"));
        auto* browse = view->window()->findChild<QPushButton*>(
            QStringLiteral("control%1").arg(songbar::BrowseSong));
        QVERIFY(browse);
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(TypeFileName(root.filePath(QStringLiteral("music/beat.wav"))));
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        QTest::mouseClick(browse, Qt::LeftButton);
        QTRY_COMPARE(field->text(), QStringLiteral("../music/beat.wav"));
        QVERIFY(seen.text.contains(QStringLiteral("../music/beat.wav")));
        QCOMPARE(QString::fromStdWString(view->GetDocument()->Chart().Song.SONGFILE),
                 QStringLiteral("../music/beat.wav"));
        QTest::keyClick(view, Qt::Key_F5);
        QVERIFY(view->IsPlaying());
    }

    // A song chosen with "..." in a chart never saved is kept with its full
    // path and plays at once; the first save proposes the song's folder and
    // a name from the title, and keeps the way there from the new folder.
    void anUntitledChartPlaysTheSongItWasGiven() {
        QTemporaryDir dir;
        const QDir root(dir.path());
        QVERIFY(root.mkpath(QStringLiteral("charts")) && root.mkpath(QStringLiteral("music")));
        const QString song = root.filePath(QStringLiteral("music/beat.wav"));
        QVERIFY(WriteSong(song, 1.0));
        CStepwrightApp app;
        QVERIFY(Start(app));
        CStepwrightView* view = ViewOf(app);
        CStepwrightDoc* document = view->GetDocument();
        auto* browse = view->window()->findChild<QPushButton*>(
            QStringLiteral("control%1").arg(songbar::BrowseSong));
        QVERIFY(browse);
        ModalAnswers answers;
        answers.Expect(TypeFileName(song));
        QTest::mouseClick(browse, Qt::LeftButton);
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(QString::fromStdWString(document->Chart().Song.SONGFILE), song);
        QTest::keyClick(view, Qt::Key_F5);
        QVERIFY(view->IsPlaying());
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!view->IsPlaying());

        auto* title =
            view->window()->findChild<QLineEdit*>(QStringLiteral("control%1").arg(songbar::Title));
        QVERIFY(title);
        title->setFocus();
        title->selectAll();
        TypeText(title, QStringLiteral("비트: 1"));
        QTest::keyClick(title, Qt::Key_Tab);
        QString proposed;
        answers.Expect([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            proposed = dialog->directory().absolutePath() + QLatin1Char('/') + name->text();
            name->setText(root.filePath(QStringLiteral("charts/beat.ptn")));
            QTest::keyClick(name, Qt::Key_Return);
        });
        QVERIFY(app.MainFrame()->RouteCommand(cmd::FileSave));
        QCOMPARE(answers.Answered(), 2);
        QCOMPARE(proposed, root.filePath(QStringLiteral("music/비트_ 1.ptn")));
        QCOMPARE(document->GetPathName(), root.filePath(QStringLiteral("charts/beat.ptn")));
        QCOMPARE(QString::fromStdWString(document->Chart().Song.SONGFILE),
                 QStringLiteral("../music/beat.wav"));
        QVERIFY(!document->IsModified());
        QTest::keyClick(view, Qt::Key_F5);
        QVERIFY(view->IsPlaying());
    }

    // A file that is there but is no music is said to be so, not missing; a
    // song missing when the chart opens marks the song field with the path
    // looked for, and the mark goes once the file is there.
    void aSongThatIsNotMusicOrIsMissingIsSaidSo() {
        QTemporaryDir dir;
        const QDir root(dir.path());
        QFile fake(root.filePath(QStringLiteral("fake.ogg")));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("this is a text file, not a song\n");
        fake.close();
        const QString notMusic =
            WriteTimedChart(root.filePath(QStringLiteral("a.ptn")), 20, 150, "fake.ogg");
        const QString missing =
            WriteTimedChart(root.filePath(QStringLiteral("b.ptn")), 20, 150, "gone.wav");
        CStepwrightApp app;
        QVERIFY(Start(app, {notMusic, missing}));
        CStepwrightView* view = ViewOf(app, 0);
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        QTest::keyClick(view, Qt::Key_F5);
        QCOMPARE(answers.Answered(), 1);
        QVERIFY(!view->IsPlaying());
        QCOMPARE(seen.text,
                 QStringLiteral("음악 파일로 읽을 수 없습니다.\n") +
                     QDir::toNativeSeparators(root.filePath(QStringLiteral("fake.ogg"))) +
                     QStringLiteral("\n파일은 있지만 음악 형식이 아닙니다 (MP3, Ogg "
                                    "Vorbis, Opus, WAV, FLAC을 읽습니다)."));
        const auto songField = [&](int index) {
            return OpenFrames(app).value(index)->GetSongInfoBar()->Edit(songbar::SongFile);
        };
        QCOMPARE(songField(0)->toolTip(), QString());
        const QString gone = QDir::toNativeSeparators(root.filePath(QStringLiteral("gone.wav")));
        QCOMPARE(songField(1)->toolTip(), QStringLiteral("음악 파일이 없습니다: ") + gone);
        QVERIFY(!songField(1)->styleSheet().isEmpty());
        // Named again once the song is there.
        QVERIFY(WriteSong(root.filePath(QStringLiteral("gone.wav")), 1.0));
        songField(1)->setFocus();
        QTest::keyClick(songField(1), Qt::Key_End);
        TypeText(songField(1), QStringLiteral(" "));
        QTest::keyClick(songField(1), Qt::Key_Backspace);
        QCOMPARE(songField(1)->toolTip(), QString());
        QVERIFY(songField(1)->styleSheet().isEmpty());
    }

    void withoutSoundEveryPlayIsRefused() {
        const QString chart = WriteTimedChart(dir_.filePath("quiet.ptn"), 20, 150);
        QVERIFY(WriteSong(dir_.filePath("song.mp3"), 1.0));
        const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        CStepwrightApp app;
        ModalAnswers answers;
        answers.Expect(PressButton(QStringLiteral("확인")));
        const bool started = Start(app, {chart});
        qputenv("SDL_AUDIODRIVER", driver);
        QVERIFY(started);
        CStepwrightView* view = ViewOf(app);
        view->SetSelection({1, 3});
        for (Qt::Key key : {Qt::Key_F5, Qt::Key_F4}) {
            ModalAnswers refusal;
            MessageSeen seen;
            refusal.Expect(PressButton(QStringLiteral("확인"), &seen));
            QTest::keyClick(view, key);
            QVERIFY2(seen.text.startsWith(kNoSong + QLatin1Char('\n')), qPrintable(seen.text));
            QVERIFY(seen.text.endsWith(QStringLiteral("song.mp3")));
            QVERIFY(!view->IsPlaying());
            QVERIFY(!view->PlaybackTimer().isActive());
        }
        QCOMPARE(view->CursorRow(), 3u);
        QCOMPARE(view->AnchorRow(), 1);
    }

    void playFollowsTheSongFromItsStart() {
        CStepwrightApp app;
        QVERIFY(Start(app, {Chart(40, 75, 5.0)}));  // a row every 200 ms
        CStepwrightView* view = ViewOf(app);
        view->SetSelection({25, 30});
        QTest::keyClick(view, Qt::Key_F5);
        QVERIFY(view->IsPlaying());
        QVERIFY(Position(view) < kStartSlackMs);
        // On a loaded machine the first tick may come late; from then on
        // every check finds the cursor on the playing row.
        QTRY_VERIFY(view->AnchorRow() == int32_t(view->CursorRow()));
        uint32_t previous = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2000) {
            QTest::qWait(40);
            QVERIFY(view->IsPlaying());
            QVERIFY2(
                Lag(view) <= 1,
                qPrintable(
                    QStringLiteral("row %1 at %2 ms").arg(view->CursorRow()).arg(Position(view))));
            QVERIFY(view->CursorRow() >= previous);
            previous = view->CursorRow();
        }
        QVERIFY(previous >= 6);
        QVERIFY(view->GetDocument()->Chart().RowTimes.size() == 41);
        QVERIFY(!view->GetDocument()->IsModified());
    }

    void playFromCursorStartsAtTheTimeOfTheRow_data() {
        QTest::addColumn<uint32_t>("row");
        QTest::newRow("row 0") << 0u;
        QTest::newRow("row 1") << 1u;
        QTest::newRow("row 2") << 2u;
        QTest::newRow("row 17") << 17u;
    }

    void playFromCursorStartsAtTheTimeOfTheRow() {
        QFETCH(uint32_t, row);
        CStepwrightApp app;
        QVERIFY(Start(app, {Chart(40, 75, 5.0)}));
        CStepwrightView* view = ViewOf(app);
        view->SetSelection({int32_t(row), row});
        QTest::keyClick(view, Qt::Key_F4);
        const int64_t position = Position(view);
        const int start = row < 2 ? 0 : int(row - 1) * 200;
        QCOMPARE(view->GetDocument()->Chart().TimeOfRow(int(row)), start);
        QVERIFY2(position >= start && position < start + kStartSlackMs,
                 qPrintable(QString::number(position)));
        // The first tick finds the cursor's row again (row 0 plays as row 1).
        QTest::qWait(60);
        QVERIFY(Lag(view) <= 1);
        QVERIFY(view->CursorRow() >= std::max(row, 1u) &&
                view->CursorRow() <= std::max(row, 1u) + 2);
    }

    void playingAgainRestarts() {
        CStepwrightApp app;
        QVERIFY(Start(app, {Chart(40, 75, 5.0)}));
        CStepwrightView* view = ViewOf(app);
        QTest::keyClick(view, Qt::Key_F5);
        QTRY_VERIFY(Position(view) >= 900);
        // F4 plays from the time of the row the cursor follows: at or a little
        // before where the song was.
        const int64_t before = Position(view);
        const uint32_t row = view->CursorRow();
        QVERIFY(row >= 4);
        QTest::keyClick(view, Qt::Key_F4);
        const int64_t after = Position(view);
        const int start = view->GetDocument()->Chart().TimeOfRow(int(row));
        QVERIFY2(after >= start && after < before + kStartSlackMs,
                 qPrintable(QStringLiteral("%1 -> %2 for row %3").arg(before).arg(after).arg(row)));
        QVERIFY(view->IsPlaying());
        // F5 goes back to the start.
        QTRY_VERIFY(Position(view) >= 1500);
        QTest::keyClick(view, Qt::Key_F5);
        QVERIFY(Position(view) < kStartSlackMs);
        QTRY_VERIFY(view->CursorRow() <= 3);
        QVERIFY(view->PlaybackTimer().isActive());
    }

    // The status bar says the song is playing, and at what rate.
    void theStatusBarSaysPlayingAndTheRate() {
        CStepwrightApp app;
        QVERIFY(Start(app, {Chart(40, 75, 5.0)}));
        CStepwrightView* view = ViewOf(app);
        auto* message = app.MainFrame()->findChild<QLabel*>(QStringLiteral("idleMessage"));
        QVERIFY(message);
        QCOMPARE(message->text(), QStringLiteral("준비"));
        QTest::keyClick(view, Qt::Key_F5);
        QVERIFY(view->IsPlaying());
        QCOMPARE(message->text(), QStringLiteral("재생 중 100%"));
        PlaybackAids::Instance().SetRatePercent(75);
        QCOMPARE(message->text(), QStringLiteral("재생 중 75%"));
        PlaybackAids::Instance().SetRatePercent(100);
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!view->IsPlaying());
        QCOMPARE(message->text(), QStringLiteral("준비"));
    }

    void stopKeepsTheCursor() {
        CStepwrightApp app;
        QVERIFY(Start(app, {Chart(40, 75, 5.0)}));
        CStepwrightView* view = ViewOf(app);
        // Esc while nothing plays changes nothing.
        view->SetSelection({3, 7});
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->CursorRow(), 7u);
        QCOMPARE(view->AnchorRow(), 3);
        QVERIFY(!view->IsPlaying());
        QVERIFY(!view->GetDocument()->IsModified());

        view->SetSelection({0, 0});
        QTest::keyClick(view, Qt::Key_F5);
        QTRY_VERIFY(view->CursorRow() >= 3);
        QTest::keyClick(view, Qt::Key_Escape);
        const uint32_t stopped = view->CursorRow();
        QVERIFY(!view->IsPlaying());
        QVERIFY(!view->PlaybackTimer().isActive());
        QTest::qWait(250);
        QCOMPARE(view->CursorRow(), stopped);
        QCOMPARE(view->AnchorRow(), int32_t(stopped));
    }

    void theSongsEndStopsAndKeepsTheCursor() {
        CStepwrightApp app;
        QVERIFY(Start(app, {Chart(40, 75, 0.7)}));
        CStepwrightView* view = ViewOf(app);
        QTest::keyClick(view, Qt::Key_F5);
        QTRY_VERIFY_WITH_TIMEOUT(!view->IsPlaying(), 5000);
        QVERIFY(!view->PlaybackTimer().isActive());
        // At 700 ms the song is in row 4; the last tick came a little before.
        const uint32_t last = view->CursorRow();
        QVERIFY2(last >= 2 && last <= 4, qPrintable(QString::number(last)));
        QTest::qWait(200);
        QCOMPARE(view->CursorRow(), last);
        QCOMPARE(view->AnchorRow(), int32_t(last));
        // It plays again from the start.
        QTest::keyClick(view, Qt::Key_F5);
        QVERIFY(view->IsPlaying());
        QVERIFY(Position(view) < kStartSlackMs);
    }

    void closingTheWindowStopsItsSong() {
        CStepwrightApp app;
        QVERIFY(Start(app, {Chart(40, 75, 5.0)}));
        CChildFrame* frame = OpenFrames(app).first();
        QPointer<CStepwrightView> view = frame->GetView();
        QTest::keyClick(view, Qt::Key_F5);
        QTRY_VERIFY(Position(view) > 200);
        QVERIFY(frame->close());
        // Before the window is deleted, its song is gone.
        QVERIFY(view && !view->IsPlaying());
        QVERIFY(!view->PlaybackTimer().isActive());
        FlushDeletes();
        QVERIFY(!view);
        QVERIFY(OpenFrames(app).isEmpty());
    }

    void twoWindowsPlayAtOnce() {
        QVERIFY(WriteSong(dir_.filePath("a.wav"), 5.0));
        QVERIFY(WriteSong(dir_.filePath("b.wav"), 5.0));
        const QString fast = WriteTimedChart(dir_.filePath("fast.ptn"), 40, 150, "a.wav");
        const QString slow = WriteTimedChart(dir_.filePath("slow.ptn"), 40, 75, "b.wav");
        CStepwrightApp app;
        QVERIFY(Start(app, {fast}));
        QVERIFY(app.MainFrame()->Documents().OpenDocumentFile(slow));
        QPointer<CStepwrightView> a = ViewOf(app, 0);
        QPointer<CStepwrightView> b = ViewOf(app, 1);
        QTest::keyClick(a, Qt::Key_F5);
        QTest::keyClick(b, Qt::Key_F5);
        QTRY_VERIFY(a->CursorRow() >= 10);
        QVERIFY(a->IsPlaying() && b->IsPlaying());
        QVERIFY(Lag(a) <= 1 && Lag(b) <= 1);
        // Twice the tempo, twice the rows.
        QVERIFY2(a->CursorRow() > b->CursorRow() + 2,
                 qPrintable(QStringLiteral("%1 and %2").arg(a->CursorRow()).arg(b->CursorRow())));
        QTest::keyClick(a, Qt::Key_Escape);
        const uint32_t kept = b->CursorRow();
        QTRY_VERIFY(b->CursorRow() > kept);
        QVERIFY(!a->IsPlaying() && b->IsPlaying());
        // Leaving the program stops the other one at once.
        QVERIFY(app.MainFrame()->close());
        QVERIFY(!b || !b->IsPlaying());
    }

    void followIsOffByDefaultAndRemembered() {
        {
            CStepwrightApp app;
            QVERIFY(Start(app));
            QAction* follow = FindMenuItem(app, kFollow);
            QVERIFY(follow && follow->isCheckable() && !follow->isChecked());
            QVERIFY(!PlaybackFollow::Instance().IsOn());
            follow->trigger();
            QVERIFY(follow->isChecked() && PlaybackFollow::Instance().IsOn());
            QCOMPARE(QSettings().value("Settings/FollowPlayingRow").toBool(), true);
        }
        CStepwrightApp again;
        QVERIFY(Start(again));
        QVERIFY(FindMenuItem(again, kFollow)->isChecked());
        FindMenuItem(again, kFollow)->trigger();
        QVERIFY(!FindMenuItem(again, kFollow)->isChecked() && !PlaybackFollow::Instance().IsOn());
    }

    // The assist tick and the speed: off and 100% at first, remembered, and
    // a speed chosen while playing reaches the playing song at once.
    void playbackAidsAreRememberedAndReachThePlayingSong() {
        {
            CStepwrightApp app;
            QVERIFY(Start(app, {Chart(40, 120, 5.0)}));
            QAction* tick = FindMenuItem(app, QStringLiteral("어시스트 틱\tCtrl+K"));
            QAction* speeds = FindMenuItem(app, QStringLiteral("재생 속도"));
            QVERIFY(tick && tick->isCheckable() && !tick->isChecked());
            QVERIFY(speeds && speeds->menu());
            QStringList items;
            QString checked;
            for (QAction* item : speeds->menu()->actions()) {
                items << item->text();
                if (item->isChecked()) checked = item->text();
            }
            QCOMPARE(items, (QStringList{"100%\tAlt+1", "90%\tAlt+2", "75%\tAlt+3", "60%\tAlt+4",
                                         "50%\tAlt+5"}));
            QCOMPARE(checked, QStringLiteral("100%\tAlt+1"));

            CStepwrightView* view = OpenFrames(app).first()->GetView();
            QTest::keyClick(view, Qt::Key_F5);
            QVERIFY(view->IsPlaying());
            QCOMPARE(view->PlayingStream()->rate(), 1.0);
            tick->trigger();
            speeds->menu()->actions().last()->trigger();
            QCOMPARE(view->PlayingStream()->rate(), 0.5);
            QVERIFY(tick->isChecked() && speeds->menu()->actions().last()->isChecked());
            QVERIFY(!speeds->menu()->actions().first()->isChecked());
            QVERIFY(view->IsPlaying());
            QCOMPARE(QSettings().value("Settings/AssistTick").toBool(), true);
            QCOMPARE(QSettings().value("Settings/PlaybackRatePercent").toInt(), 50);
        }
        CStepwrightApp again;
        QVERIFY(Start(again, {Chart(40, 120, 5.0)}));
        QVERIFY(FindMenuItem(again, QStringLiteral("어시스트 틱\tCtrl+K"))->isChecked());
        QVERIFY(FindMenuItem(again, QStringLiteral("재생 속도"))
                    ->menu()
                    ->actions()
                    .last()
                    ->isChecked());
        CStepwrightView* view = OpenFrames(again).first()->GetView();
        QTest::keyClick(view, Qt::Key_F4);
        QCOMPARE(view->PlayingStream()->rate(), 0.5);
    }

    void followScrollsToThePlayingRow() {
        CStepwrightApp app;
        QVERIFY(Start(app, {Chart(80, 150, 5.0)}));  // a row every 100 ms
        CChildFrame* frame = OpenFrames(app).first();
        CStepwrightView* view = frame->GetView();
        // One column and a half in sight, one measure (16 rows) per column.
        frame->resize(frame->size() + QSize(150, 300) - view->viewport()->size());
        QCOMPARE(view->viewport()->width(), 150);
        view->SendCommand(cmd::Speed4);
        QVERIFY(view->Scene().IsDrawable());
        const RowLayout& layout = view->Scene().Layout();
        QCOMPARE(layout[15].x, 0);
        QCOMPARE(layout[16].x, view->Scene().ColumnWidth());
        QScrollBar* bar = view->horizontalScrollBar();

        // Off: the cursor leaves the window, the view stays.
        QTest::keyClick(view, Qt::Key_F5);
        QTRY_VERIFY_WITH_TIMEOUT(view->CursorRow() >= 17, 4000);
        QCOMPARE(bar->value(), 0);

        // On: the next tick shows the playing row's column first.
        FindMenuItem(app, kFollow)->trigger();
        auto columnOfCursor = [&] { return view->Scene().Layout()[view->CursorRow()].x; };
        QTRY_COMPARE(bar->value(), columnOfCursor());
        QVERIFY(bar->value() > 0);
        // Scrolled back by hand, it scrolls again on the next tick.
        bar->setValue(0);
        QTRY_COMPARE(bar->value(), columnOfCursor());
        QVERIFY(bar->value() > 0);
        QVERIFY(view->IsPlaying());
    }

private:
    // A chart in the test's folder next to its song.mp3, `seconds` long.
    QString Chart(int rows, int bpm, double seconds) {
        if (!WriteSong(dir_.filePath("song.mp3"), seconds)) return {};
        return WriteTimedChart(dir_.filePath(QStringLiteral("chart%1.ptn").arg(++charts_)), rows,
                               bpm);
    }

    QTemporaryDir dir_;
    int charts_ = 0;
};

QTEST_MAIN(PlaybackTest)
#include "playback_test.moc"
