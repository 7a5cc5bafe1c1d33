// Recovery copies in the running editor: written at the autosave interval and
// equal to the chart, gone when the chart is saved or closed unsaved, kept
// when the program ends without asking, offered and restored or discarded on
// the next start, one per chart even for charts named alike, and a folder
// that cannot be written reported once in the status bar.

#include <QDir>
#include <QLockFile>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "app/shell/child_frame.h"
#include "app/commands/command_ids.h"
#include "app/shell/document_template.h"
#include "app/shell/main_frame.h"
#include "app/recovery/autosaver.h"
#include "app/recovery/recovery_dlg.h"
#include "app/recovery/recovery_store.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app_test_support.h"

using namespace stepwright;

namespace {

std::string BytesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

QStringList CopiesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.ptn")}, QDir::Files, QDir::Name);
}

// Places a note on the cursor row, as the user does.
void Edit(CChildFrame* frame) {
    QTest::keyClick(frame->GetView(), Qt::Key_Z);
    QVERIFY(frame->GetDocument()->IsModified());
}

// Leaves a copy as an editor that died would: its session's lock is gone.
void LeaveOrphan(const ChartData& chart, const QString& originalPath) {
    RecoveryStore store;
    QVERIFY(store.Write(1, chart, originalPath, QString(), 3).isEmpty());
    // Ended without removing it, as a killed editor does.
}

std::function<void(QWidget*)> Restore(QStringList* listed) {
    return [listed](QWidget* modal) {
        auto* dialog = qobject_cast<RecoveryDlg*>(modal);
        QVERIFY2(dialog, "expected the recovery dialog");
        for (int row = 0; row < dialog->List()->topLevelItemCount(); ++row)
            *listed << dialog->List()->topLevelItem(row)->text(0);
        dialog->RestoreButton()->click();
    };
}

// The chart file as last written an hour ago, so that a copy made now is newer.
void Age(const QString& path, int seconds) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds),
                             QFileDevice::FileModificationTime));
}

}  // namespace

class RecoveryTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void init() {
        ClearSettings();
        QDir(RecoveryStore::DefaultFolder()).removeRecursively();
        chartDir_ = std::make_unique<QTemporaryDir>();
        path_ = WriteChart(chartDir_->filePath(QStringLiteral("song.ptn")),
                           ChartLines({QStringLiteral("#TITLE:곡;")}));
    }

    void autosaveCopiesTheChartAndSavingRemovesIt() {
        QSettings().setValue(QStringLiteral("Settings/AutosaveSeconds"), 1);
        CStepwrightApp app;
        QVERIFY(Start(app, {path_}));
        CChildFrame* frame = OpenFrames(app).first();
        QCOMPARE(app.Autosave().Interval(), 1);
        const QString folder = RecoveryStore::DefaultFolder();
        QTest::qWait(1500);
        QVERIFY2(CopiesIn(folder).isEmpty(), "an unmodified chart has no copy");

        Edit(frame);
        QTRY_COMPARE_WITH_TIMEOUT(CopiesIn(folder).size(), 1, 5000);
        const QString copy = folder + QLatin1Char('/') + CopiesIn(folder).first();
        QCOMPARE(BytesOf(copy), frame->GetDocument()->Chart().SaveChartBytes());
        QVERIFY2(BytesOf(path_) != BytesOf(copy), "the chart's own file is untouched");
        // A later edit reaches the copy at the next interval.
        QTest::keyClick(frame->GetView(), Qt::Key_Down);
        Edit(frame);
        QTRY_COMPARE_WITH_TIMEOUT(BytesOf(copy), frame->GetDocument()->Chart().SaveChartBytes(),
                                  5000);

        Activate(app.MainFrame());
        QTest::keyClick(app.MainFrame(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!frame->GetDocument()->IsModified());
        QCOMPARE(CopiesIn(folder), QStringList());
    }

    // Two charts called song.ptn in two folders, and a new chart: three copies
    // that know where they came from.
    void everyChartHasACopyOfItsOwn() {
        QTemporaryDir other;
        const QString twin = WriteChart(other.filePath(QStringLiteral("song.ptn")),
                                        ChartLines({QStringLiteral("#TITLE:twin;")}));
        auto app = std::make_unique<CStepwrightApp>();
        QVERIFY(Start(*app, {path_}));
        app->MainFrame()->Documents().OpenDocumentFile(twin);
        app->MainFrame()->Documents().OpenDocumentFile();
        for (CChildFrame* frame : OpenFrames(*app)) Edit(frame);
        QVERIFY(app->Autosave().WriteAll());
        RecoveryStore reader(RecoveryStore::DefaultFolder());
        QCOMPARE(CopiesIn(RecoveryStore::DefaultFolder()).size(), 3);
        QVERIFY2(reader.FindOrphans().isEmpty(), "a running editor's copies are not offered");

        // Ending without asking (what a termination signal does, short of
        // ending this test's event loop): the copies stay, now orphans.
        app->Autosave().KeepCopies();
        app.reset();
        QStringList originals;
        for (const RecoveryCopy& copy : reader.FindOrphans()) originals << copy.originalPath;
        QStringList expected{QString(), QFileInfo(twin).absoluteFilePath(),
                             QFileInfo(path_).absoluteFilePath()};
        originals.sort();
        expected.sort();
        QCOMPARE(originals, expected);
    }

    // The desktop session ends and will not wait for questions: the copies
    // are written at once and outlive the editor.
    void aSessionEndWithoutQuestionsKeepsTheCopies() {
        auto app = std::make_unique<CStepwrightApp>();
        QVERIFY(Start(*app, {path_}));
        CChildFrame* frame = OpenFrames(*app).first();
        Edit(frame);
        const std::string edited = frame->GetDocument()->Chart().SaveChartBytes();
        QVERIFY(app->EndSession(false));
        app.reset();
        const QList<RecoveryCopy> copies = RecoveryStore().FindOrphans();
        QCOMPARE(copies.size(), 1);
        QCOMPARE(BytesOf(copies.first().chartFile), edited);
        QCOMPARE(copies.first().originalPath, QFileInfo(path_).absoluteFilePath());
    }

    void closingWithoutSavingRemovesTheCopy() {
        CStepwrightApp app;
        QVERIFY(Start(app, {path_}));
        CChildFrame* frame = OpenFrames(app).first();
        Edit(frame);
        QVERIFY(app.Autosave().WriteAll());
        QCOMPARE(CopiesIn(RecoveryStore::DefaultFolder()).size(), 1);
        ModalAnswers answers;
        answers.Expect(PressButton(QStringLiteral("아니요(&N)")));
        frame->close();
        QCOMPARE(answers.Answered(), 1);
        FlushDeletes();
        QCOMPARE(CopiesIn(RecoveryStore::DefaultFolder()), QStringList());
    }

    // A copy left by an editor that is gone: offered on start, restored as a
    // modified chart under its original path (saving writes there), the
    // untitled one untitled; the old copies go once this session has its own.
    void staleCopiesAreOfferedAndRestored() {
        ChartData edited;
        QVERIFY(edited.LoadChart(QFile::encodeName(path_).toStdString()));
        edited.Song.TITLE = L"고친 곡";
        edited.Song.PLAYER = L"DOUBLE";
        ChartData untitled = edited;
        untitled.Song.TITLE = L"새 곡";
        LeaveOrphan(edited, QFileInfo(path_).absoluteFilePath());
        {
            RecoveryStore second;
            QVERIFY(second.Write(7, untitled, QString(), QStringLiteral("제목없음1"), 0).isEmpty());
        }
        const QStringList orphans = CopiesIn(RecoveryStore::DefaultFolder());
        QCOMPARE(orphans.size(), 2);

        CStepwrightApp app;
        ModalAnswers answers;
        QStringList listed;
        answers.Expect(Restore(&listed));
        QVERIFY(Start(app));
        QCOMPARE(answers.Answered(), 1);
        // The never-saved chart goes by its title field, not by a window
        // name that the new session may give another chart.
        listed.sort();
        QCOMPARE(listed, (QStringList{QDir::toNativeSeparators(QFileInfo(path_).absoluteFilePath()),
                                      QStringLiteral("새 곡 (저장한 적 없는 채보)")}));
        FlushDeletes();
        const QList<CChildFrame*> frames = OpenFrames(app);
        QCOMPARE(frames.size(), 2);  // the empty start-up chart gave way
        CStepwrightDoc* restored = nullptr;
        CStepwrightDoc* restoredUntitled = nullptr;
        for (CChildFrame* frame : frames) {
            if (frame->GetDocument()->Chart().Song.TITLE == L"고친 곡")
                restored = frame->GetDocument();
            if (frame->GetDocument()->Chart().Song.TITLE == L"새 곡")
                restoredUntitled = frame->GetDocument();
        }
        QVERIFY(restored && restoredUntitled);
        QVERIFY(restored->IsModified() && restoredUntitled->IsModified());
        QCOMPARE(restored->GetPathName(), QFileInfo(path_).absoluteFilePath());
        QVERIFY(restored->Chart() == edited);
        for (CChildFrame* frame : frames)
            if (frame->GetDocument() == restored)
                QVERIFY2(frame->GetView()->IsDouble(), "a double chart comes back double");
        QVERIFY(restoredUntitled->GetPathName().isEmpty());
        QVERIFY(restoredUntitled->GetTitle().startsWith(QStringLiteral("제목없음")));
        QVERIFY2(!restored->UndoStack().canUndo(), "no history across a recovery");
        // This session's copies replaced the old ones.
        const QStringList now = CopiesIn(RecoveryStore::DefaultFolder());
        QCOMPARE(now.size(), 2);
        for (const QString& old : orphans) QVERIFY(!now.contains(old));

        // Saving writes the original file.
        for (CChildFrame* frame : frames)
            if (frame->GetDocument() == restored)
                app.MainFrame()->MdiArea()->setActiveSubWindow(frame);
        Activate(app.MainFrame());
        QTest::keyClick(app.MainFrame(), Qt::Key_S, Qt::ControlModifier);
        ChartData saved;
        QVERIFY(saved.LoadChart(QFile::encodeName(path_).toStdString()));
        QCOMPARE(saved.Song.TITLE, std::wstring(L"고친 곡"));
        restoredUntitled->SetModifiedFlag(false);
    }

    // An untitled copy without a title field keeps the window's name; the
    // start-up chart stays when the user has already written in it.
    void untitledCopiesWithoutATitleAndATouchedStartChart() {
        ChartData chart;
        chart.Song.TITLE.clear();
        {
            RecoveryStore second;
            QVERIFY(second.Write(2, chart, QString(), QStringLiteral("제목없음3"), 0).isEmpty());
        }
        CStepwrightApp app;
        ModalAnswers answers;
        QStringList listed;
        answers.Expect([&app, &listed](QWidget* modal) {
            CChildFrame* start = OpenFrames(app).first();
            QTest::keyClick(start->GetView(), Qt::Key_Z);
            Restore (&listed)(modal);
        });
        QVERIFY(Start(app));
        QCOMPARE(listed, QStringList{QStringLiteral("제목없음3")});
        FlushDeletes();
        const QList<CChildFrame*> frames = OpenFrames(app);
        QCOMPARE(frames.size(), 2);
        for (CChildFrame* frame : frames) frame->GetDocument()->SetModifiedFlag(false);
    }

    // Opening a chart whose editor died with newer edits than its file
    // offers them; the file stays as it was until the user saves.
    void openingAChartOffersItsNewerCopy_data() {
        QTest::addColumn<int>("fileAgeSeconds");
        QTest::addColumn<QString>("answer");  // empty: no question expected
        QTest::addColumn<bool>("copyOpened");
        QTest::newRow("newer copy, taken") << -3600 << QStringLiteral("예(&Y)") << true;
        QTest::newRow("newer copy, declined") << -3600 << QStringLiteral("아니요(&N)") << false;
        QTest::newRow("copy older than the file") << 3600 << QString() << false;
    }
    void openingAChartOffersItsNewerCopy() {
        QFETCH(int, fileAgeSeconds);
        QFETCH(QString, answer);
        QFETCH(bool, copyOpened);
        CStepwrightApp app;
        QVERIFY(Start(app));
        ChartData edited;
        QVERIFY(edited.LoadChart(QFile::encodeName(path_).toStdString()));
        edited.Song.TITLE = L"고친 곡";
        LeaveOrphan(edited, QFileInfo(path_).absoluteFilePath());
        Age(path_, fileAgeSeconds);
        const std::string onDisk = BytesOf(path_);

        ModalAnswers answers;
        MessageSeen seen;
        if (!answer.isEmpty()) answers.Expect(PressButton(answer, &seen));
        QVERIFY(app.MainFrame()->Documents().OpenDocumentFile(path_));
        QCOMPARE(answers.Answered(), answer.isEmpty() ? 0 : 1);
        if (!answer.isEmpty()) {
            QVERIFY2(seen.text.contains(
                         QStringLiteral("song.ptn 파일보다 나중에 저장된 복구본이 있습니다")),
                     qPrintable(seen.text));
            QVERIFY(seen.text.contains(QStringLiteral("복구본을 여시겠습니까?")));
        }
        CChildFrame* frame = app.MainFrame()->Documents().FindFrame(path_);
        QVERIFY(frame);
        CStepwrightDoc* doc = frame->GetDocument();
        QCOMPARE(doc->Chart().Song.TITLE, std::wstring(copyOpened ? L"고친 곡" : L"곡"));
        QCOMPARE(doc->IsModified(), copyOpened);
        QCOMPARE(BytesOf(path_), onDisk);
        // Taken, the copy moved into this session; declined, it waits for
        // the next start and is not asked about again now.
        QCOMPARE(RecoveryStore().FindOrphans().size(), copyOpened ? 0 : 1);
        if (copyOpened) {
            FlushDeletes();
            QCOMPARE(OpenFrames(app).size(), 1);  // the empty start-up chart gave way
            doc->SetModifiedFlag(false);
        } else {
            frame->CloseWithoutAsking();
            FlushDeletes();
            QVERIFY(app.MainFrame()->Documents().OpenDocumentFile(path_));
            QCOMPARE(answers.Answered(), answer.isEmpty() ? 0 : 1);
        }
    }

    // Restoring the copy of a chart already open never opens a second window
    // on its file: the open one takes the copy as a modified chart, asking
    // first when it holds changes of its own.
    void restoringAnOpenChartReplacesItsWindow_data() {
        QTest::addColumn<bool>("editedFirst");
        QTest::addColumn<QString>("answer");  // empty: no question expected
        QTest::addColumn<bool>("copyTaken");
        QTest::newRow("unchanged window") << false << QString() << true;
        QTest::newRow("changed window, replaced") << true << QStringLiteral("예(&Y)") << true;
        QTest::newRow("changed window, kept") << true << QStringLiteral("아니요(&N)") << false;
    }
    void restoringAnOpenChartReplacesItsWindow() {
        QFETCH(bool, editedFirst);
        QFETCH(QString, answer);
        QFETCH(bool, copyTaken);
        ChartData edited;
        QVERIFY(edited.LoadChart(QFile::encodeName(path_).toStdString()));
        edited.Song.TITLE = L"고친 곡";
        const QString absolutePath = QFileInfo(path_).absoluteFilePath();
        LeaveOrphan(edited, absolutePath);
        // The file is newer than the copy: opening it does not offer the
        // copy, the list of copies does.
        Age(path_, 3600);

        CStepwrightApp app;
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect([&](QWidget* modal) {
            auto* dialog = qobject_cast<RecoveryDlg*>(modal);
            QVERIFY2(dialog, "expected the recovery dialog");
            if (editedFirst) Edit(OpenFrames(app).first());
            // The question comes while the list is still open.
            if (!answer.isEmpty()) answers.Expect(PressButton(answer, &seen));
            dialog->RestoreButton()->click();
            // A copy not taken stays listed for later.
            if (dialog->isVisible()) dialog->reject();
        });
        QVERIFY(Start(app, {path_}));
        QCOMPARE(answers.Answered(), answer.isEmpty() ? 1 : 2);
        if (!answer.isEmpty()) {
            QVERIFY2(seen.text.startsWith(QStringLiteral(
                         "song.ptn 파일이 이미 열려 있고, 저장하지 않은 변경이 있습니다.")),
                     qPrintable(seen.text));
            QVERIFY(seen.text.contains(QStringLiteral("열린 차트를 복구본으로 바꾸시겠습니까?")));
        }
        FlushDeletes();
        const QList<CChildFrame*> frames = OpenFrames(app);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(app.MainFrame()->MdiArea()->activeSubWindow(), frames.first());
        CStepwrightDoc* doc = frames.first()->GetDocument();
        QCOMPARE(doc->GetPathName(), absolutePath);
        QVERIFY(doc->IsModified());
        QCOMPARE(doc->Chart().Song.TITLE, std::wstring(copyTaken ? L"고친 곡" : L"곡"));
        if (copyTaken) {
            QVERIFY(doc->Chart() == edited);
            QVERIFY2(!doc->UndoStack().canUndo(), "no history across a recovery");
        } else {
            QVERIFY2(doc->UndoStack().canUndo(), "the user's own edit stays");
        }
        // Taken, the copy moved into this session; kept, it waits for the next start.
        QCOMPARE(RecoveryStore().FindOrphans().size(), copyTaken ? 0 : 1);
        doc->SetModifiedFlag(false);
    }

    void discardedCopiesAreGone() {
        LeaveOrphan(ChartData(), QFileInfo(path_).absoluteFilePath());
        CStepwrightApp app;
        ModalAnswers answers;
        answers.Expect([&answers](QWidget* modal) {
            auto* dialog = qobject_cast<RecoveryDlg*>(modal);
            QVERIFY2(dialog, "expected the recovery dialog");
            answers.Expect(PressButton(QStringLiteral("예(&Y)")));
            dialog->DiscardButton()->click();
        });
        QVERIFY(Start(app));
        QCOMPARE(answers.Answered(), 2);
        QCOMPARE(OpenFrames(app).size(), 1);
        QCOMPARE(CopiesIn(RecoveryStore::DefaultFolder()), QStringList());
        // Nothing left to offer on the next start.
        QVERIFY(RecoveryStore().FindOrphans().isEmpty());
    }

    void aFolderThatCannotBeWrittenIsReportedOnce() {
        // A file where the folder should be: not writable, even for root.
        QTemporaryDir state;
        QFile blocker(state.filePath(QStringLiteral("stepwright")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray saved = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        {
            CStepwrightApp app;
            QVERIFY(Start(app, {path_}));
            QSignalSpy failures(&app.Autosave(), &Autosaver::writeFailed);
            Edit(OpenFrames(app).first());
            QVERIFY(!app.Autosave().WriteAll());
            QTest::keyClick(OpenFrames(app).first()->GetView(), Qt::Key_Down);
            Edit(OpenFrames(app).first());
            QVERIFY(!app.Autosave().WriteAll());
            QCOMPARE(failures.size(), 1);
            QVERIFY2(app.MainFrame()->statusBar()->currentMessage().contains(
                         QStringLiteral("복구용 사본을 저장하지 못했습니다")),
                     qPrintable(app.MainFrame()->statusBar()->currentMessage()));
            // Editing goes on.
            QTest::keyClick(OpenFrames(app).first()->GetView(), Qt::Key_Down);
            Edit(OpenFrames(app).first());
            OpenFrames(app).first()->GetDocument()->SetModifiedFlag(false);
        }
        qputenv("XDG_STATE_HOME", saved);
    }

private:
    std::unique_ptr<QTemporaryDir> chartDir_;
    QString path_;
};

QTEST_MAIN(RecoveryTest)
#include "recovery_test.moc"
