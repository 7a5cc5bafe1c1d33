// Saving, closing and reopening charts; the save question; failed saves.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "app/shell/child_frame.h"
#include "app/shell/document_template.h"
#include "app/shell/main_frame.h"
#include "app/settings/recent_file_list.h"
#include "app/songbar/song_info_bar.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app_test_support.h"

using namespace stepwright;

namespace {

// Drives a running editor through key presses and modal dialogs, then checks the window, the
// document and the file on disk. Each case starts its own app, takes the first open frame and
// edits the song bar, mostly through TypeInto, which selects the old text so that typing replaces
// it. An answer must be queued in ModalAnswers before the key press or close that raises the
// dialog, because the dialog is answered inside that call. Answered() is a running total, so an
// unchanged total shows that no further question came.
void TypeInto(SongInfoBar* bar, int control, const QString& text) {
    QLineEdit* edit = bar->Edit(control);
    edit->setFocus();
    edit->selectAll();
    TypeText(edit, text);
}

}  // namespace

class DocumentTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function, so settings left by one case, such as recent
    // files, can't affect the next.
    void init() { ClearSettings(); }

    void saveCloseAndReopen() {
        QTemporaryDir dir;
        CStepwrightApp app;
        QVERIFY(Start(app));
        // QPointer turns null once the frame is destroyed, which is how the test later sees that
        // the window is gone.
        QPointer<CChildFrame> frame = OpenFrames(app).first();
        TypeInto(frame->GetSongInfoBar(), 1001, QStringLiteral("새 노래"));
        TypeInto(frame->GetSongInfoBar(), 1012, QStringLiteral("track.ogg"));
        // Without this check, the unmodified flag after the save would prove nothing.
        QVERIFY(frame->GetDocument()->IsModified());

        // Typed without the extension: ".ptn" is added.
        ModalAnswers answers;
        answers.Expect(TypeFileName(dir.filePath(QStringLiteral("chart"))));
        QTest::keyClick(app.MainFrame(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 1);
        const QString path = dir.filePath(QStringLiteral("chart.ptn"));
        QVERIFY(QFile::exists(path));
        QVERIFY(!frame->GetDocument()->IsModified());
        // windowTitle() returns the raw text with Qt's "[*]" placeholder; whether a star is shown
        // there depends on isWindowModified().
        QCOMPARE(frame->windowTitle(), QStringLiteral("chart.ptn[*]"));
        QVERIFY(!frame->isWindowModified());
        QCOMPARE(app.RecentFiles().Files().value(0), path);
        // A copy, not a reference, because the document goes away with its window before the
        // comparison.
        const ChartData saved = frame->GetDocument()->Chart();

        // No question after saving: nobody answers, and the window goes.
        frame->close();
        QCOMPARE(answers.Answered(), 1);
        FlushDeletes();
        QVERIFY(frame.isNull());

        CChildFrame* reopened = app.MainFrame()->Documents().OpenDocumentFile(path);
        QVERIFY(reopened);
        QVERIFY(reopened->GetDocument()->Chart() == saved);
        // The literal is checked as well, since "saved" came from the same document and would
        // share any mistake made while typing.
        QCOMPARE(reopened->GetDocument()->Chart().Song.TITLE, std::wstring(L"새 노래"));
        QCOMPARE(reopened->GetSongInfoBar()->ControlText(1012), QStringLiteral("track.ogg"));
        QVERIFY(!reopened->GetDocument()->IsModified());
    }

    void closingAModifiedChartAsks() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        QPointer<CChildFrame> frame = OpenFrames(app).first();
        TypeInto(frame->GetSongInfoBar(), 1001, QStringLiteral("x"));

        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(PressButton(QStringLiteral("취소"), &seen));
        frame->close();
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(seen.text, QStringLiteral("제목없음1의 변경 내용을 저장하시겠습니까?"));
        QCOMPARE(seen.caption, QStringLiteral("Stepwright"));
        // Pending deletes run even after the cancel, so a window wrongly scheduled for deletion
        // would be noticed here.
        FlushDeletes();
        QVERIFY(!frame.isNull());
        QVERIFY(frame->GetDocument()->IsModified());

        answers.Expect(PressButton(QStringLiteral("아니요(&N)")));
        frame->close();
        QCOMPARE(answers.Answered(), 2);
        FlushDeletes();
        QVERIFY(frame.isNull());
    }

    // The first chart is answered with No and the second with Cancel. Both must survive, so a No
    // may not close its window before the remaining questions are answered.
    void exitAsksForEveryModifiedChartAndCancelKeepsAll() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        QTest::keyClick(app.MainFrame(), Qt::Key_N, Qt::ControlModifier);
        for (CChildFrame* frame : OpenFrames(app))
            TypeInto(frame->GetSongInfoBar(), 1003, QStringLiteral("90"));

        ModalAnswers answers;
        answers.Expect(PressButton(QStringLiteral("아니요(&N)")));
        answers.Expect(PressButton(QStringLiteral("취소")));
        // QWidget::close() returns false when the close was refused.
        QVERIFY(!app.MainFrame()->close());
        QCOMPARE(answers.Answered(), 2);
        QCOMPARE(OpenFrames(app).size(), 2);
    }

    void failedSaveShowsWhyAndStaysModified() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("gone")));
        const QString path = WriteChart(dir.filePath(QStringLiteral("gone/chart.ptn")),
                                        ChartLines({"#TITLE:t;", "#BPM:120;", "#PLAYER:SINGLE;"}));
        CStepwrightApp app;
        // Opened from a file, the chart already has a path, so Ctrl+S asks for no name and the
        // only dialog is the failure message.
        QVERIFY(Start(app, {path}));
        CChildFrame* frame = OpenFrames(app).first();
        TypeInto(frame->GetSongInfoBar(), 1001, QStringLiteral("changed"));
        // The folder becomes a file: nothing can be written there any more.
        QVERIFY(QDir(dir.filePath(QStringLiteral("gone"))).removeRecursively());
        QVERIFY(WriteChart(dir.filePath(QStringLiteral("gone")), {"not a folder"}).size() > 0);

        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        QTest::keyClick(app.MainFrame(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 1);
        QVERIFY2(seen.text.startsWith(QDir::toNativeSeparators(path) +
                                      QStringLiteral(" 파일을 저장하지 못했습니다.\n")),
                 qPrintable(seen.text));
        // The fixed text after the path is 17 characters with its line break, so a length above
        // path + 20 leaves at least 4 characters for the reason.
        QVERIFY(seen.text.size() > path.size() + 20);  // with the reason
        QVERIFY(frame->GetDocument()->IsModified());
    }

    void savedReplacementsAreReported() {
        QTemporaryDir dir;
        const QString path = WriteChart(dir.filePath(QStringLiteral("chart.ptn")),
                                        ChartLines({"#TITLE:t;", "#BPM:120;", "#PLAYER:SINGLE;"}));
        CStepwrightApp app;
        QVERIFY(Start(app, {path}));
        CChildFrame* frame = OpenFrames(app).first();
        TypeInto(frame->GetSongInfoBar(), 1001,
                 QStringLiteral("กข노래"));  // Thai letters are not in code page 949

        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        QTest::keyClick(app.MainFrame(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 1);
        QVERIFY2(seen.text.contains(QStringLiteral("2개")), qPrintable(seen.text));
        // The save counts as done although the file now differs from the typed title.
        QVERIFY(!frame->GetDocument()->IsModified());

        ChartData reread;
        QVERIFY(reread.LoadChart(QFile::encodeName(path).toStdString()));
        // Each of the two Thai letters became one "?", which matches the reported count of 2, and
        // the Korean letters are kept.
        QCOMPARE(reread.Song.TITLE, std::wstring(L"??노래"));
    }

    // An emptied title is saved as the default, and the user is told.
    void fieldsSavedOtherwiseAreReported() {
        QTemporaryDir dir;
        const QString path = WriteChart(dir.filePath(QStringLiteral("chart.ptn")),
                                        ChartLines({"#TITLE:t;", "#BPM:120;", "#PLAYER:SINGLE;"}));
        CStepwrightApp app;
        QVERIFY(Start(app, {path}));
        CChildFrame* frame = OpenFrames(app).first();
        QLineEdit* title = frame->GetSongInfoBar()->Edit(1001);
        title->setFocus();
        title->selectAll();
        QTest::keyClick(title, Qt::Key_Delete);
        // The document holds the empty title until the save; the default is not filled in while
        // editing.
        QCOMPARE(frame->GetDocument()->Chart().Song.TITLE, std::wstring());

        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        QTest::keyClick(app.MainFrame(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 1);
        QVERIFY2(seen.text.contains(QStringLiteral("TITLE")), qPrintable(seen.text));
        ChartData reread;
        QVERIFY(reread.LoadChart(QFile::encodeName(path).toStdString()));
        QCOMPARE(reread.Song.TITLE, std::wstring(L"New PTN"));

        // Saved as held, no message.
        TypeText(title, QStringLiteral("봄"));
        // The message box took the activation, so the main window needs it back before the
        // shortcut is pressed.
        Activate(app.MainFrame());
        QTest::keyClick(app.MainFrame(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 1);
        QVERIFY(!frame->GetDocument()->IsModified());
    }
};

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
