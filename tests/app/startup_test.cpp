// Start-up from the command line, opening charts, and new charts' names.

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QFileInfo>
#include <QLineEdit>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "app/shell/child_frame.h"
#include "app/shell/document_template.h"
#include "app/shell/main_frame.h"
#include "app/settings/recent_file_list.h"
#include "app/songbar/song_info_bar.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app_test_support.h"
#include "core/row_layout.h"

using namespace stepwright;

// Runs the whole program from start-up to its windows and checks what a user would see: which
// charts open, what their titles and fields say, and where their windows lie. Each test builds its
// own application object, starts it with the arguments under test, then sends keys, drops or
// resizes and inspects the open frames. Temporary folders are declared before the application, so
// their charts outlive it. Answers to modal dialogs must be queued before the action that opens
// the dialog, since that action does not return until the dialog is closed.
class StartupTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and before each data row, so a row of
    // openValidChart can expect a recent file list holding its own chart alone.
    void init() { ClearSettings(); }

    void startWithoutArgumentMakesOneNewChart() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        const QList<CChildFrame*> frames = OpenFrames(app);
        QCOMPARE(frames.size(), 1);
        CChildFrame* frame = frames.first();
        // windowTitle() gives back the raw text, in which [*] is Qt's placeholder for the modified
        // mark. It is there whether or not the chart is modified, so the modified state needs its
        // own check.
        QCOMPARE(frame->windowTitle(), QStringLiteral("제목없음1[*]"));
        QVERIFY(!frame->GetDocument()->IsModified());
        QVERIFY(!frame->GetView()->IsDouble());

        const SongInfoBar* bar = frame->GetSongInfoBar();
        // Pairs of control number and expected text. A new chart shows its start time as 0 but its
        // difficulty as an empty field.
        const std::pair<int, const char*> shown[] = {
            {1001, "New PTN"}, {1022, "SINGLE"}, {1003, "120.00"}, {1006, "0"}, {1021, "4"},
            {1008, ""},        {1012, ""},       {1011, ""},       {1013, ""},  {1014, ""}};
        for (auto [control, text] : shown)
            QCOMPARE(bar->ControlText(control), QString::fromUtf8(text));
        // The box offers two entries, yet it also accepts free text, which is why openValidChart
        // tries players outside this list.
        QCOMPARE(bar->PlayerBox()->count(), 2);
        QCOMPARE(bar->PlayerBox()->itemText(0), QStringLiteral("SINGLE"));
        QCOMPARE(bar->PlayerBox()->itemText(1), QStringLiteral("DOUBLE"));
        // isVisibleTo(frame) asks whether the field would show if the frame did, so a field counts
        // as hidden only when it, or a parent below the frame, was hidden. Hidden fields are still
        // filled: openValidChart reads the player from 1002.
        for (int hidden : {1002, 1004, 1005, 1007, 1015, 1009, 1010})
            QVERIFY(!bar->Edit(hidden)->isVisibleTo(frame));
    }

    void openValidChart_data() {
        QTest::addColumn<QString>("player");
        QTest::addColumn<bool>("doubles");
        QTest::newRow("SINGLE") << "SINGLE" << false;
        QTest::newRow("DOUBLE") << "DOUBLE" << true;
        // The comparison is exact and case-sensitive: only the text SINGLE gives singles mode, so
        // both "single" and "COUPLE" open as doubles.
        QTest::newRow("lower-case single") << "single" << true;
        QTest::newRow("other text") << "COUPLE" << true;
    }

    void openValidChart() {
        QFETCH(QString, player);
        QFETCH(bool, doubles);
        QTemporaryDir dir;
        const QString path = WriteChart(
            dir.filePath(QStringLiteral("봄날.ptn")),
            ChartLines({"#TITLE:봄날;", "#BPM:150.5;", "#STARTTIME:20;", "#PLAYER:" + player + ";",
                        "#TICKCOUNT:8;", "#SONGFILE:노래.ogg;", "#DIFFICULTY:7;"}));
        CStepwrightApp app;
        QVERIFY(Start(app, {path}));
        const QList<CChildFrame*> frames = OpenFrames(app);
        QCOMPARE(frames.size(), 1);
        CChildFrame* frame = frames.first();
        QCOMPARE(frame->GetView()->IsDouble(), doubles);
        QVERIFY(!frame->GetDocument()->IsModified());
        QCOMPARE(frame->windowTitle(), QStringLiteral("봄날.ptn[*]"));
        const SongInfoBar* bar = frame->GetSongInfoBar();
        // The tempo appears as the chart spells it, 150.5, not padded to two decimals like the
        // 120.00 of a new chart. The player appears twice, in the visible box (1022) and in the
        // hidden field (1002). INTROFILE is absent from the chart, so 1011 stays empty.
        const std::pair<int, QString> shown[] = {
            {1001, "봄날"}, {1022, player}, {1002, player},     {1003, "150.5"}, {1006, "20"},
            {1021, "8"},    {1008, "7"},    {1012, "노래.ogg"}, {1011, ""}};
        for (const auto& [control, text] : shown) QCOMPARE(bar->ControlText(control), text);
        QCOMPARE(app.RecentFiles().Files(), QStringList{QFileInfo(path).absoluteFilePath()});
    }

    // The program goes on with an empty window, from which the user opens
    // another chart with the usual keys.
    void openInvalidChartOnCommandLineLeavesAnEmptyWindow() {
        QTemporaryDir dir;
        const QString path = WriteChart(dir.filePath(QStringLiteral("broken.ptn")),
                                        {"#TITLE:broken;", "#STEP:", "00000000000"});
        const QString good = WriteChart(dir.filePath(QStringLiteral("good.ptn")),
                                        ChartLines({QStringLiteral("#TITLE:good;")}));
        CStepwrightApp app;
        ModalAnswers answers;
        MessageSeen seen;
        // Start does not return while the message box is open, so the button press has to be
        // queued first.
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        QVERIFY(Start(app, {path}));
        QCOMPARE(answers.Answered(), 1);
        // The message shows the path with the platform's own separators, so the expected text is
        // converted in the same way.
        QCOMPARE(seen.text,
                 QStringLiteral("잘못된 PTN파일입니다.\n") + QDir::toNativeSeparators(path));
        QCOMPARE(seen.caption, QStringLiteral("Stepwright"));
        QVERIFY(seen.details.contains(QStringLiteral("올바른 차트가 아닙니다")));
        QVERIFY(OpenFrames(app).isEmpty());
        QVERIFY(app.MainFrame()->isVisible());

        // The same answer queue is used again and its count runs on, so the check after this
        // dialog expects 2, not 1.
        answers.Expect(TypeFileName(good));
        QTest::keyClick(app.MainFrame(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 2);
        QCOMPARE(OpenFrames(app).size(), 1);
        QCOMPARE(OpenFrames(app).first()->GetDocument()->GetTitle(), QStringLiteral("good.ptn"));
    }

    // A chart that cannot be read at all leaves the window open too.
    void missingChartOnCommandLineLeavesAnEmptyWindow() {
        QTemporaryDir dir;
        CStepwrightApp app;
        ModalAnswers answers;
        answers.Expect(PressButton(QStringLiteral("확인")));
        // The file is never created. Start still returns true: a chart that fails to open is
        // reported but does not stop the program.
        QVERIFY(Start(app, {dir.filePath(QStringLiteral("nowhere.ptn"))}));
        QCOMPARE(answers.Answered(), 1);
        QVERIFY(OpenFrames(app).isEmpty());
        QVERIFY(app.MainFrame()->isVisible());
    }

    // Every chart named opens (a file manager passes several); a broken one
    // among them is reported and the others stay open.
    void everyChartOnTheCommandLineOpens() {
        QTemporaryDir dir;
        const QString a = WriteChart(dir.filePath(QStringLiteral("a.ptn")),
                                     ChartLines({QStringLiteral("#TITLE:a;")}));
        const QString broken = WriteChart(dir.filePath(QStringLiteral("broken.ptn")),
                                          {"#TITLE:broken;", "#STEP:", "00000000000"});
        const QString dashed = WriteChart(dir.filePath(QStringLiteral("-b.ptn")),
                                          ChartLines({QStringLiteral("#TITLE:b;")}));
        CStepwrightApp app;
        ModalAnswers answers;
        answers.Expect(PressButton(QStringLiteral("확인")));
        // The bare "--" is not treated as a chart. It yields neither a window nor a message of its
        // own, so the one answer belongs to the broken chart.
        QVERIFY(Start(app, {a, broken, QStringLiteral("--"), dashed}));
        QCOMPARE(answers.Answered(), 1);
        QStringList titles;
        for (CChildFrame* frame : OpenFrames(app)) titles << frame->GetDocument()->GetTitle();
        // Sorting frees the check from the order of the windows; '-' sorts before 'a', so -b.ptn
        // comes first.
        titles.sort();
        QCOMPARE(titles, (QStringList{"-b.ptn", "a.ptn"}));
    }

    void openInvalidChartFromMenuLeavesNoWindow() {
        QTemporaryDir dir;
        const QString path = WriteChart(dir.filePath(QStringLiteral("broken.ptn")),
                                        {"#TITLE:broken;", "#STEP:", "0000"});
        CStepwrightApp app;
        QVERIFY(Start(app));
        ModalAnswers answers;
        MessageSeen seen;
        // Two dialogs follow one another: the file dialog takes the path, then the error message
        // is dismissed. The answers are queued in that order.
        answers.Expect(TypeFileName(path));
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        QTest::keyClick(app.MainFrame(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(answers.Answered(), 2);
        QCOMPARE(seen.text,
                 QStringLiteral("잘못된 PTN파일입니다.\n") + QDir::toNativeSeparators(path));
        // The remaining window is the new chart made at start-up; the failed open neither adds to
        // it nor replaces it.
        QCOMPARE(OpenFrames(app).size(), 1);
        QVERIFY(app.RecentFiles().Files().isEmpty());
    }

    // A maximised chart names itself once in the main window's title.
    void maximisedChartTitle() {
        QTemporaryDir dir;
        const QString first =
            WriteChart(dir.filePath(QStringLiteral("first.ptn")), ChartLines({"#TITLE:a;"}));
        const QString second =
            WriteChart(dir.filePath(QStringLiteral("second.ptn")), ChartLines({"#TITLE:b;"}));
        CStepwrightApp app;
        QVERIFY(Start(app, {first}));
        OpenFrames(app).first()->showMaximized();
        // Reads the title from the native window, where the [*] placeholder is already resolved.
        // Qt by itself adds a maximised subwindow's title in brackets to the main window's title,
        // which would name the chart a second time.
        QCOMPARE(app.MainFrame()->windowHandle()->title(),
                 QStringLiteral("Stepwright - first.ptn"));
        QVERIFY(app.MainFrame()->Documents().OpenDocumentFile(second));
        // A chart opened while another is maximised comes up maximised too, and restoring it below
        // must leave the main title unchanged.
        QVERIFY(OpenFrames(app).last()->isMaximized());
        QCOMPARE(app.MainFrame()->windowHandle()->title(),
                 QStringLiteral("Stepwright - second.ptn"));
        OpenFrames(app).last()->showNormal();
        QCOMPARE(app.MainFrame()->windowHandle()->title(),
                 QStringLiteral("Stepwright - second.ptn"));
    }

    void newChartWindowsOpenInsideTheWorkspace() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(app.MainFrame(), Qt::Key_N, Qt::ControlModifier);
        const QList<CChildFrame*> frames = OpenFrames(app);
        QCOMPARE(frames.size(), 5);
        // Subwindows are children of the viewport, so their geometry and this rectangle share one
        // coordinate system. A window touching the edge still counts as inside.
        const QRect area = app.MainFrame()->MdiArea()->viewport()->rect();
        for (CChildFrame* frame : frames)
            QVERIFY2(area.contains(frame->geometry()), qPrintable(frame->windowTitle()));
    }

    // When the main window shrinks, chart windows come back inside the
    // workspace, smaller if they must be.
    void chartWindowsStayInsideAShrinkingWorkspace() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        app.MainFrame()->resize(1200, 900);
        QTest::keyClick(app.MainFrame(), Qt::Key_N, Qt::ControlModifier);
        QMdiArea* area = app.MainFrame()->MdiArea();
        const QList<CChildFrame*> frames = OpenFrames(app);
        // Puts the window against the right edge, where shrinking must affect it. For example, a
        // 500 pixel window in a 1200 pixel viewport starts at x = 700, wholly outside a viewport
        // 700 wide.
        frames.last()->move(area->viewport()->width() - frames.last()->width(), 40);
        app.MainFrame()->resize(700, 500);
        // The resize may reach the workspace only after events are processed, so this polls. The
        // windows are then checked without further waiting, so they must be moved back as part of
        // the same resize.
        QTRY_COMPARE(area->viewport()->width() < 700, true);
        const QRect room = area->viewport()->rect();
        for (CChildFrame* frame : frames)
            QVERIFY2(room.contains(frame->geometry()), qPrintable(frame->windowTitle()));
    }

    // The first chart window fills the workspace, and keeps filling it when
    // the main window grows.
    void theFirstChartFillsTheWorkspace() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        QMdiArea* area = app.MainFrame()->MdiArea();
        CChildFrame* frame = OpenFrames(app).first();
        QCOMPARE(frame->geometry(), area->viewport()->rect());
        app.MainFrame()->resize(app.MainFrame()->width() + 300, app.MainFrame()->height() + 100);
        QTRY_COMPARE(frame->geometry(), area->viewport()->rect());
        // A second chart leaves some of the first in sight.
        QTest::keyClick(app.MainFrame(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(OpenFrames(app).last()->width() < area->viewport()->width());
    }

    // A speed whose measure does not fit makes the chart window taller where
    // the workspace allows, before saying that it does not fit.
    void aSpeedThatDoesNotFitGrowsTheChartWindow() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        QMdiArea* area = app.MainFrame()->MdiArea();
        CChildFrame* frame = OpenFrames(app).first();
        CStepwrightView* view = frame->GetView();
        // A precondition: without this much room the window could not grow back after it is made
        // low.
        QVERIFY(area->viewport()->height() > 400);
        // The view 200 pixels high, too low for a measure at speed 5.
        frame->setGeometry(0, 40, frame->width(),
                           frame->height() - (view->viewport()->height() - 200));
        // The frame lost exactly the view's height above 200, so whatever surrounds the view keeps
        // its size: a frame of 800 with a view of 600 becomes 400 with a view of 200. The wait
        // lets the layout pass the new height on.
        QTRY_VERIFY(view->viewport()->height() < 300);
        QTest::keyClick(view, Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(view->Speed(), 5u);
        // The speed changes at once, but the height is polled because the taller frame must first
        // be laid out. The growth has to reach the minimum for speed 5 and still stay within the
        // workspace.
        QTRY_VERIFY(view->viewport()->height() >= int(MinimumLayoutHeight(5)));
        QVERIFY(view->Scene().IsDrawable());
        QVERIFY(area->viewport()->rect().contains(frame->geometry()));
    }

    void newChartsAreNumbered() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        QTest::keyClick(app.MainFrame(), Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(app.MainFrame(), Qt::Key_N, Qt::ControlModifier);
        QStringList titles;
        for (CChildFrame* frame : OpenFrames(app)) titles << frame->GetDocument()->GetTitle();
        // Not sorted, so this also checks that the frames are listed in the order they were made.
        QCOMPARE(titles, (QStringList{"제목없음1", "제목없음2", "제목없음3"}));
        QCOMPARE(app.MainFrame()->windowHandle()->title(),
                 QStringLiteral("Stepwright - 제목없음3"));
    }

    void aDroppedChartOpens() {
        QTemporaryDir dir;
        const QString path =
            WriteChart(dir.filePath(QStringLiteral("dropped.ptn")),
                       ChartLines({"#TITLE:drop;", "#BPM:120;", "#PLAYER:DOUBLE;"}));
        CStepwrightApp app;
        QVERIFY(Start(app));
        QVERIFY(DropOnMainWindow(app, {QUrl::fromLocalFile(path)}));
        const QList<CChildFrame*> frames = OpenFrames(app);
        // The new chart from start-up stays open beside the dropped one, which comes last in the
        // list.
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames.last()->windowTitle(), QStringLiteral("dropped.ptn[*]"));
        QVERIFY(frames.last()->GetView()->IsDouble());
    }

    void soundFailureIsShownAndTheProgramGoesOn() {
        // SDL takes its audio driver's name from this variable when audio is initialised, so an
        // unknown name makes opening the sound output fail without touching real hardware.
        const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        CStepwrightApp app;
        ModalAnswers answers;
        MessageSeen seen;
        answers.Expect(PressButton(QStringLiteral("확인"), &seen));
        const bool started = app.InitInstance({});
        // Put back before the first check, because a failing QVERIFY returns from the function at
        // once and would leave the bogus driver set for whatever runs next.
        qputenv("SDL_AUDIODRIVER", driver);
        QVERIFY(started);
        QCOMPARE(seen.text, QStringLiteral("Error initializing output device."));
        // Unlike the message for an invalid chart, this one carries no caption.
        QCOMPARE(seen.caption, QString());
        QCOMPARE(OpenFrames(app).size(), 1);
    }
};

// Creates one QApplication for the whole run and calls the private slots as tests. The moc output
// is included below because a class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
