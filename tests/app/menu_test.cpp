// The menu bars, the toolbar, the shortcuts, the status bar and command routing.

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/view/chart_printing.h"
#include "app/shell/child_frame.h"
#include "app/commands/command_ids.h"
#include "app/shell/document_template.h"
#include "app/shell/main_frame.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app/edits/document_edits.h"
#include "app_test_support.h"
#include "render/chart_pieces.h"
#include "render/chart_scene.h"
#include "render/print_pages.h"

using namespace stepwright;

namespace {

using MenuText = QList<std::pair<QString, QStringList>>;  // popup title, items ("-" a separator)

// The expected menu bar while a chart is open, popups in bar order. Text after a tab is the key
// shown at the right of the item. A submenu such as "파형 세기" stands here by its title alone,
// because Shown() does not go down into it.
const MenuText kDocumentMenu = {
    {"파일(&F)",
     {"새로 만들기(&N)\tCtrl+N", "열기(&O)...\tCtrl+O", "닫기(&C)", "저장(&S)\tCtrl+S",
      "다른 이름으로 저장(&A)...", "가져오기...", "내보내기...", "인쇄(&P)...\tCtrl+P",
      "인쇄 미리 보기(&V)", "인쇄 설정(&R)...", "최근에 사용한 파일", "끝내기(&X)\tCtrl+Q"}},
    {"편집(&E)",
     {"실행 취소(&U)\tCtrl+Z", "다시 실행(&R)\tCtrl+Y", "-", "현재위치에 빈스텝추가\tInsert",
      "끝에 빈스텝추가\tCtrl+Insert", "행 여러 개 삽입...", "현재 스텝 삭제\tDelete",
      "스텝회전\tCtrl+T", "간격설정\tCtrl+I", "변속넣기\tSpace", "-", "잘라내기(&T)\tCtrl+X",
      "복사(&C)\tCtrl+C", "붙여넣기(&P)\tCtrl+V", "덮어쓰며 붙여넣기\tCtrl+Shift+V"}},
    {"보기(&V)",
     {"도구 모음(&T)", "상태 표시줄(&S)", "싱글", "더블", "1배속\tCtrl+1", "2배속\tCtrl+2",
      "3배속\tCtrl+3", "4배속\tCtrl+4", "5배속\tCtrl+5", "8배속\tCtrl+6", "-",
      "파형 보기\tCtrl+Shift+W", "파형 세기", "개요 보기", "-", "언어 / Language"}},
    {"도구(&T)",
     {"현재위치에서 재생\tF4", "재생\tF5", "중지\tESC", "PTN TO PIC", "BPM 찾기...", "차트 정보",
      "-", "테스트 플레이\tF8", "현재위치에서 테스트 플레이\tShift+F8", "녹음\tF7", "녹음 설정...",
      "-", "재생 위치 따라가기\tCtrl+L", "어시스트 틱\tCtrl+K", "재생 속도"}},
    {"창(&W)", {"계단식 배열(&C)", "바둑판식 배열(&T)"}},
    {"도움말(&H)", {"키보드 단축키", "Stepwright 정보(&A)..."}},
};

// The expected bar once the last chart is closed: no edit, tool or window popups, and a shorter
// file popup divided by separators.
const MenuText kMainMenu = {
    {"파일(&F)",
     {"새로 만들기(&N)\tCtrl+N", "열기(&O)...\tCtrl+O", "가져오기...", "-", "인쇄 설정(&R)...", "-",
      "최근에 사용한 파일", "-", "닫기(&C)", "끝내기(&X)\tCtrl+Q"}},
    {"보기(&V)", {"도구 모음(&T)", "상태 표시줄(&S)", "-", "언어 / Language"}},
    {"도움말(&H)", {"키보드 단축키", "Stepwright 정보(&A)..."}},
};

// Reads a menu bar into the same form as the tables, so the two can be compared directly. It goes
// one level deep and dereferences the menu of every action on the bar, so an action without a
// popup must not be put there.
MenuText Shown(QMenuBar* bar) {
    MenuText shown;
    for (QAction* popup : bar->actions()) {
        QStringList items;
        for (QAction* item : popup->menu()->actions()) {
            // Hidden items, separators among them, are left out, so the tables hold only what is
            // set to be visible.
            if (!item->isVisible()) continue;
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        shown.append({popup->text(), items});
    }
    return shown;
}

}  // namespace

// Qt Test runs the private slots as separate tests. Each one starts its own CStepwrightApp on the
// stack, works it through menu actions, key presses or SendCommand, and checks the widgets or the
// document afterwards, so no window or chart carries over from one test to the next.
class MenuTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    // Runs before every test. Without it, settings stored by one test, such as the recent files,
    // could change the menus the next one reads.
    void init() { ClearSettings(); }

    void documentMenuMatchesItsTable() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        const MenuText shown = Shown(app.MainFrame()->menuBar());
        // The sizes are compared first so that the index below stays inside both lists. Comparing
        // popup by popup then lets a failure point to one title or one item list.
        QCOMPARE(shown.size(), kDocumentMenu.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i].first, kDocumentMenu[i].first);
            QCOMPARE(shown[i].second, kDocumentMenu[i].second);
        }
        // No file has been opened since the settings were cleared, so the recent files entry is a
        // greyed placeholder.
        QVERIFY(!FindMenuItem(app, QStringLiteral("최근에 사용한 파일"))->isEnabled());
    }

    void mainMenuWhenNoChartIsOpen() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        // Start() without a file still opens one new chart; closing it leaves the main frame with
        // no chart.
        OpenFrames(app).first()->close();
        FlushDeletes();
        QCOMPARE(Shown(app.MainFrame()->menuBar()), kMainMenu);
        QCOMPARE(app.MainFrame()->windowTitle(), QStringLiteral("Stepwright"));
    }

    // One chart is opened through Start() and the other through the document template. The later
    // one must come first in the list, whichever way it was opened.
    void recentFilesReplaceTheirPlaceholder() {
        QTemporaryDir dir;
        QStringList paths;
        for (const char* name : {"a.ptn", "b&c.ptn"})
            paths << WriteChart(dir.filePath(QString::fromUtf8(name)),
                                ChartLines({"#TITLE:t;", "#BPM:120;", "#PLAYER:SINGLE;"}));
        CStepwrightApp app;
        QVERIFY(Start(app, {paths[0]}));
        QVERIFY(app.MainFrame()->Documents().OpenDocumentFile(paths[1]));
        QMenu* file = app.MainFrame()->menuBar()->actions().first()->menu();
        QStringList items;
        // Recent entries are picked out by their leading '&', which makes the digit the mnemonic.
        // The fixed items have theirs in brackets after the Korean text, as in "닫기(&C)", so they
        // do not match.
        for (QAction* item : file->actions())
            if (item->isVisible() && item->text().startsWith(QLatin1Char('&')))
                items << item->text();
        // A single '&' in menu text marks a mnemonic and is not drawn, so the one in "b&c.ptn"
        // must be doubled to be seen as part of the file name.
        QCOMPARE(items, (QStringList{"&1 " + QDir::toNativeSeparators(paths[1]).replace("&", "&&"),
                                     "&2 " + QDir::toNativeSeparators(paths[0])}));
    }

    void windowMenuListsTheOpenCharts() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        QTest::keyClick(app.MainFrame(), Qt::Key_N, Qt::ControlModifier);
        // Index 4 is the window popup in kDocumentMenu, after file, edit, view and tools. Adding a
        // popup before it moves this index.
        QMenu* window = app.MainFrame()->menuBar()->actions()[4]->menu();
        // The chart list is filled in when the popup is about to show, so the signal is emitted by
        // hand and the menu need not be opened.
        emit window->aboutToShow();
        QStringList items;
        // A checked item gets a trailing "*", which lets one string list test both the names and
        // which chart is active: here the second, just made with Ctrl+N.
        for (QAction* item : window->actions())
            items << (item->isSeparator() ? QStringLiteral("-")
                                          : item->text() + (item->isChecked() ? "*" : ""));
        QCOMPARE(items, (QStringList{"계단식 배열(&C)", "바둑판식 배열(&T)", "-", "&1 제목없음1",
                                     "&2 제목없음2*"}));
    }

    // Many menu items only show a key as text after a tab, such as Insert or Ctrl+C. That text
    // creates no QAction shortcut, so those keys must be absent from the collected list.
    void onlyTheAcceleratorsAreShortcuts() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        QStringList keys;
        QList<QAction*> actions = app.MainFrame()->actions();
        for (QAction* popup : app.MainFrame()->menuBar()->actions())
            actions += popup->menu()->actions();
        actions += app.MainFrame()->ToolBar()->actions();
        for (QAction* action : actions)
            for (const QKeySequence& key : action->shortcuts()) keys << key.toString();
        // One action can sit both in a menu and on the toolbar, so its key may be collected twice.
        // Sorting both lists makes the comparison independent of where a key was found.
        keys.removeDuplicates();
        keys.sort();
        // An exact list: a shortcut added to an action fails the test just as a lost one does. F6,
        // Shift+F6 and Alt+1 to Alt+5 appear in none of the menu texts above.
        QStringList expected{"Ctrl+N", "Ctrl+O",       "Ctrl+S", "Ctrl+P",   "Ctrl+Q",
                             "Ctrl+Z", "Ctrl+Y",       "F6",     "Shift+F6", "Ctrl+L",
                             "Ctrl+K", "Ctrl+Shift+W", "Alt+1",  "Alt+2",    "Alt+3",
                             "Alt+4",  "Alt+5",        "F7",     "F8",       "Shift+F8"};
        expected.sort();
        QCOMPARE(keys, expected);
    }

    void toolbarButtonsAndTooltips() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        QStringList buttons;
        for (QAction* action : app.MainFrame()->ToolBar()->actions()) {
            if (action->isSeparator()) {
                buttons << QStringLiteral("-");
                continue;
            }
            buttons << action->toolTip();
            // actualSize() may give less than was asked for but never more, so an action with no
            // icon, or with too small a picture, fails here.
            QCOMPARE(action->icon().actualSize(QSize(16, 15)), QSize(16, 15));
        }
        QCOMPARE(buttons, (QStringList{"새로 만들기", "열기", "저장", "-", "잘라내기", "복사",
                                       "붙여넣기", "-", "인쇄", "정보"}));
    }

    void statusBarShowsThePromptUnderThePointer() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        QStatusBar* status = app.MainFrame()->statusBar();
        auto* idle = status->findChild<QWidget*>(QStringLiteral("idleMessage"));
        QVERIFY(idle && idle->isVisible());
        // The save action from the menu is the same object the toolbar holds, which is why it can
        // be used to find its button.
        QWidget* save = app.MainFrame()->ToolBar()->widgetForAction(
            FindMenuItem(app, QStringLiteral("저장(&S)\tCtrl+S")));
        QTest::mouseMove(save);
        // A temporary message in a QStatusBar hides the widgets added in the normal way, so the
        // idle label must vanish while the prompt is up and return once the pointer is over the
        // view.
        QCOMPARE(status->currentMessage(), QStringLiteral("활성 문서를 저장합니다."));
        QVERIFY(!idle->isVisible());
        QTest::mouseMove(OpenFrames(app).first()->GetView());
        QCOMPARE(status->currentMessage(), QString());
        QVERIFY(idle->isVisible());
    }

    // The status bar says when the view's mode is not the one the chart's
    // player field plays, either way, until they agree again.
    void statusBarSaysWhenTheModeIsNotThePlayers() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        CChildFrame* frame = OpenFrames(app).first();
        auto* idle = app.MainFrame()->findChild<QLabel*>(QStringLiteral("idleMessage"));
        QCOMPARE(idle->text(), QStringLiteral("준비"));
        // This changes how the view shows the chart and leaves the player field at SINGLE, so the
        // two now differ.
        FindMenuItem(app, QStringLiteral("더블"))->trigger();
        QCOMPARE(idle->text(), QStringLiteral("더블로 보는 중: 이 차트의 플레이어는 SINGLE입니다"));
        // Here the chart is changed and the view stays as it is: the label has to follow edits to
        // the document as well as menu commands.
        EditSongField(*frame->GetDocument(), SongField::PLAYER, QStringLiteral("DOUBLE"));
        QCOMPARE(idle->text(), QStringLiteral("준비"));
        FindMenuItem(app, QStringLiteral("싱글"))->trigger();
        QCOMPARE(idle->text(), QStringLiteral("싱글로 보는 중: 이 차트의 플레이어는 DOUBLE입니다"));
    }

    void viewCommandsReachTheViewAndThenTheDocument() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        CChildFrame* frame = OpenFrames(app).first();
        FindMenuItem(app, QStringLiteral("8배속\tCtrl+6"))->trigger();
        QCOMPARE(frame->GetView()->Speed(), 8u);
        FindMenuItem(app, QStringLiteral("더블"))->trigger();
        QVERIFY(frame->GetView()->IsDouble());
        // Speed and mode belong to the view, so changing them must not mark the chart as needing a
        // save.
        QVERIFY(!frame->GetDocument()->IsModified());

        // The tools are handled by the view; a command nobody handles goes nowhere.
        app.MainFrame()->UpdateCommandStates();
        for (const char* item : {"현재위치에서 재생\tF4", "재생\tF5", "중지\tESC", "PTN TO PIC",
                                 "재생 위치 따라가기\tCtrl+L"})
            QVERIFY2(FindMenuItem(app, QString::fromUtf8(item))->isEnabled(), item);
        // SendCommand() returns false when nothing along the route takes the command.
        QVERIFY(!frame->GetView()->SendCommand(cmd::NextPane));

        // Undo and redo are greyed while there is nothing to take back or do again.
        QAction* undo = FindMenuItem(app, QStringLiteral("실행 취소(&U)\tCtrl+Z"));
        QAction* redo = FindMenuItem(app, QStringLiteral("다시 실행(&R)\tCtrl+Y"));
        // The enabled states are refreshed on request, so they are updated before being read;
        // otherwise the test would see those from before the last command.
        auto states = [&] {
            app.MainFrame()->UpdateCommandStates();  // what opening the menu does
            return std::pair(undo->isEnabled(), redo->isEnabled());
        };
        QCOMPARE(states(), std::pair(false, false));
        // The new chart has one row. The menu item and the command sent to the view each add one,
        // giving 3; undoing from the menu gives 2, Ctrl+Z gives 1, and Ctrl+Y brings back 2.
        FindMenuItem(app, QStringLiteral("현재위치에 빈스텝추가\tInsert"))->trigger();
        QVERIFY(frame->GetView()->SendCommand(cmd::InsertRows));
        QCOMPARE(frame->GetDocument()->Chart().RowCount(), 3);
        QCOMPARE(states(), std::pair(true, false));
        // They say what they would take back or do again.
        QCOMPARE(undo->text(), QStringLiteral("실행 취소(&U): 빈스텝추가\tCtrl+Z"));
        QCOMPARE(redo->text(), QStringLiteral("다시 실행(&R)\tCtrl+Y"));
        undo->trigger();
        QCOMPARE(frame->GetDocument()->Chart().RowCount(), 2);
        QCOMPARE(states(), std::pair(true, true));
        QCOMPARE(redo->text(), QStringLiteral("다시 실행(&R): 빈스텝추가\tCtrl+Y"));
        QTest::keyClick(app.MainFrame(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(frame->GetDocument()->Chart().RowCount(), 1);
        QCOMPARE(states(), std::pair(false, true));
        // Undoing back to the starting point clears the modified mark, and the redo below sets it
        // again.
        QVERIFY(!frame->GetDocument()->IsModified());
        QTest::keyClick(app.MainFrame(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(frame->GetDocument()->Chart().RowCount(), 2);
        QVERIFY(frame->GetDocument()->IsModified());
    }

    void tileSeparatesTheCharts() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        QTest::keyClick(app.MainFrame(), Qt::Key_N, Qt::ControlModifier);
        FindMenuItem(app, QStringLiteral("계단식 배열(&C)"))->trigger();
        QList<CChildFrame*> frames = OpenFrames(app);
        // The overlap is checked first, so that the tiling below has something to separate.
        QVERIFY(frames[0]->geometry().intersects(frames[1]->geometry()));
        FindMenuItem(app, QStringLiteral("바둑판식 배열(&T)"))->trigger();
        QVERIFY(!frames[0]->geometry().intersects(frames[1]->geometry()));
    }

    void printingPrintsTheWholeChart() {
        QTemporaryDir dir;
        CStepwrightApp app;
        QVERIFY(Start(app));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("chart.pdf")));
        CStepwrightView& view = *OpenFrames(app).first()->GetView();
        // A long chart: every column printed, over several pages.
        const QString path = WriteChart(dir.filePath(QStringLiteral("long.ptn")),
                                        ChartLines({"#TITLE:t;", "#BPM:120;", "#PLAYER:DOUBLE;"}));
        ChartData chart;
        QVERIFY(chart.LoadChart(QFile::encodeName(path).toStdString()));
        // 2,000 rows are enough to run over several pages, which the page count check below relies
        // on.
        chart.StepRows.assign(2000, StepRow(L"1000000000000"));
        CStepwrightDoc& doc = *view.GetDocument();
        doc.ResetChart(chart);
        view.SendCommand(cmd::ViewDouble);
        QVERIFY(ChartPrinting::Render(doc.Chart(), ChartPrinting::PageOf(view), printer));
        QFile pdf(printer.outputFileName());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray content = pdf.readAll();
        // "/Type /Page" is also the start of "/Type /Pages", the node that groups the pages in a
        // PDF. Counting it with each character that may follow it keeps that node out of the
        // total.
        const qsizetype pages = content.count("/Type /Page\n") + content.count("/Type /Page ") +
                                content.count("/Type /Page>") + content.count("/Type /Page/");
        const QRect paper = printer.pageLayout().paintRectPixels(printer.resolution());
        // Printer dots per screen pixel. With 1200 dpi against a screen of 96 the scale is 12.5,
        // so a paper 10,000 dots wide is planned as 800 pixels.
        const double scale = double(printer.resolution()) / ChartPrinting::PageOf(view).screenDpi;
        const PrintPlan plan =
            PlanPrintPages(doc.Chart(), view.Speed(), true, int(paper.width() / scale),
                           int(paper.height() / scale));
        // A plan of one page would let the comparison below pass without showing that the chart is
        // carried on to further pages.
        QVERIFY(plan.pageCount > 1);
        QCOMPARE(pages, qsizetype(plan.pageCount));
    }

    // 파일 → 인쇄 미리 보기 at 50 %: every beat line of the first page's
    // first column is still on the screen, though a line is half a screen
    // pixel tall there.
    void printPreviewAtHalfShowsEveryBeatLine() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        CStepwrightView& view = *OpenFrames(app).first()->GetView();
        ChartData chart = view.GetDocument()->Chart();
        chart.StepRows.assign(2000, StepRow(L"0000000000000"));  // no notes over the lines
        view.GetDocument()->ResetChart(chart);
        view.SendCommand(cmd::Speed1);

        QImage shown;
        // Looks for the dialog until it is open, then zooms, takes what it
        // shows and closes it.
        QTimer watch;
        // The menu trigger below does not return until the preview is closed, so the dialog has to
        // be handled from a timer started beforehand.
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QPrintPreviewDialog* dialog = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<QPrintPreviewDialog*>(window);
                    found && found->isVisible())
                    dialog = found;
            if (!dialog) return;
            // Stopped before anything else, because processEvents() below would otherwise let the
            // timer fire again inside this handler.
            watch.stop();
            if (auto* preview = dialog->findChild<QPrintPreviewWidget*>()) {
                dialog->resize(900, 1000);
                preview->setZoomFactor(0.5);
                preview->setCurrentPage(1);
                // Lets the new size and zoom take effect before the picture is taken.
                QApplication::processEvents();
                // In this format each pixel is opaque, as are the values from rgb(), so colours
                // can be compared for equality.
                shown = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
            }
            // Closes the dialog even when no preview widget was found, so the trigger returns and
            // the null image is reported as a failure instead of the test hanging.
            dialog->reject();
        });
        watch.start();
        FindMenuItem(app, QStringLiteral("인쇄 미리 보기(&V)"))->trigger();
        QVERIFY(!shown.isNull());

        // The lines of page 1's first column: runs of line colour starting at
        // the column's left end, counted down to the foot of the page, where
        // the grey between the pages begins; a line drawn over two pixel
        // rows counts once.
        const auto isLine = [&shown](int x, int y) {
            const QRgb pixel = shown.pixel(x, y);
            return pixel == kBeatColour.rgb() || pixel == kMeasureColour.rgb();
        };
        int left = -1, top = -1;
        // Row by row from the top, the first pixel of line colour is the left end of the topmost
        // line. The break leaves only the inner loop; the test on top ends the outer one.
        for (int y = 0; y < shown.height() && top < 0; ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (isLine(x, y)) {
                    left = x;
                    top = y;
                    break;
                }
        QVERIFY2(top >= 0, "no beat line on the screen");
        // The paper colour is taken from just left of the line, in the same row, so the foot of
        // the page can be told without a fixed colour.
        const QRgb paper = shown.pixel(left - 2, top);
        int lines = 0;
        bool inLine = false;
        for (int y = top; y < shown.height(); ++y) {
            if (!isLine(left, y) && shown.pixel(left, y) != paper) break;  // the page's foot
            // Twenty pixels in a row must have line colour, so a stray pixel at the left end is
            // not counted. For rows line, line, paper, line the count is 2, since only the step
            // into a line adds one.
            bool line = true;
            for (int x = left; x < left + 20; ++x) line = line && isLine(x, y);
            if (line && !inLine) ++lines;
            inLine = line;
        }
        const ChartPage page = ChartPrinting::PageOf(view);
        // The application's own printer, since its page layout and resolution decide how many rows
        // fit in a column of the preview. Speed 1 and single mode in the plan match the view set
        // up above.
        QPrinter& printer = app.MainFrame()->findChild<ChartPrinting*>()->Printer();
        const double scale = double(printer.resolution()) / page.screenDpi;
        const QRect paperRect = printer.pageLayout().paintRectPixels(printer.resolution());
        const PrintPlan plan =
            PlanPrintPages(view.GetDocument()->Chart(), 1, false, int(paperRect.width() / scale),
                           int(paperRect.height() / scale));
        const ChartScene scene(view.GetDocument()->Chart(), plan.layout);
        QCOMPARE(lines, int(scene.BeatLines().LinesPerColumn()));
    }
};

// The class is declared in this .cpp, so its moc output has to be included here, after the full
// declaration.
QTEST_MAIN(MenuTest)
#include "menu_test.moc"
