// What the chart view tells a new user: the command lines of a band in a
// tooltip and its editor on a double click, the height a too-short window
// needs, the cursor kept in view across speed and mode changes, and the View
// menu's checks of the active view's speed and mode.

#include <QAction>
#include <QHelpEvent>
#include <QMdiArea>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "app/shell/child_frame.h"
#include "app/commands/command_actions.h"
#include "app/commands/command_ids.h"
#include "app/shell/main_frame.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app_test_support.h"
#include "view_test_support.h"

using namespace stepwright;

namespace {

// Rows 4 px apart at speed 1: row r of the first column at y = 4r.
ChartData ChartWithCommands() {
    ChartData chart = EmptyRowsChart(4, 200);
    chart.RowCommands = {{2, {L"|B150|", L"#DELAY:20;"}}, {40, {L"|E2|"}}};
    return chart;
}

QString ToolTipAt(ViewHarness& h, QPoint at) {
    QHelpEvent help(QEvent::ToolTip, at, h.Viewport()->mapToGlobal(at));
    QApplication::sendEvent(h.Viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

bool HasDarkPixel(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}

// The cursor row's column lies wholly inside the window.
bool CursorColumnShown(CStepwrightView& view) {
    const ChartScene& scene = view.Scene();
    const int left = scene.Layout()[view.CursorRow()].x;
    return left >= view.ScrollPosition() &&
           left + scene.ColumnWidth() <= view.ScrollPosition() + view.viewport()->width();
}

QList<int> CheckedViewItems(CMainFrame& frame) {
    QList<int> checked;
    for (int id : {cmd::ViewSingle, cmd::ViewDouble, cmd::Speed1, cmd::Speed2, cmd::Speed3,
                   cmd::Speed4, cmd::Speed5, cmd::Speed8})
        if (frame.Actions().Action(id)->isChecked()) checked << id;
    return checked;
}

}  // namespace

class ViewHintsTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    // The command lines, and what the marks' colours say.
    void tooltipShowsTheCommandLinesOfABand() {
        ViewHarness h(ChartWithCommands());
        const QString marks =
            QStringLiteral("\n\n체크 표시: 행 명령이 있는 행 (빨강), 커서가 있는 행 (파랑)");
        QCOMPARE(ToolTipAt(h, QPoint(5, 9)),
                 QStringLiteral("|B150|\n#DELAY:20;") + marks);  // row 2's check mark
        QCOMPARE(ToolTipAt(h, QPoint(60, 9)), QStringLiteral("|B150|\n#DELAY:20;") + marks);
        QCOMPARE(ToolTipAt(h, QPoint(60, 163)), QStringLiteral("|E2|") + marks);
        ToolTipAt(h, QPoint(60, 100));
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void doubleClickOnABandOpensItsCommands() {
        ViewHarness h(ChartWithCommands());
        h.RecordCommands({cmd::TempoEditor});
        QTest::mouseDClick(h.Viewport(), Qt::LeftButton, {}, QPoint(60, 100));
        QVERIFY(h.Sent().empty());
        QTest::mouseDClick(h.Viewport(), Qt::LeftButton, {}, QPoint(60, 163));
        QCOMPARE(h.Sent(), std::vector<int>{cmd::TempoEditor});
        QCOMPARE(h.View().CursorRow(), 40u);
        QCOMPARE(h.View().AnchorRow(), 40);
    }

    void tooShortWindowSaysWhatItNeeds() {
        ViewHarness h(ChartWithCommands(), QSize(600, 300));
        const QRect noteArea(0, 0, 600, 30);
        QCOMPARE(h.View().TooShortNote(), QString());
        QTest::keyClick(&h.View(), Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(h.View().TooShortNote(),
                 QStringLiteral("이 배속에는 창 높이가 321픽셀 이상 필요합니다"));
        QVERIFY(HasDarkPixel(h.Shown(), noteArea));
        // Printing draws through OnDraw, which stays a white page.
        QImage print(600, 300, QImage::Format_RGB32);
        print.fill(Qt::black);
        {
            QPainter painter(&print);
            h.View().OnDraw(painter, print.rect());
        }
        QVERIFY(!HasDarkPixel(print, print.rect()));
        QTest::keyClick(&h.View(), Qt::Key_4, Qt::ControlModifier);
        QCOMPARE(h.View().TooShortNote(), QString());
        QCOMPARE(h.Shown(), h.Expected());
    }

    void cursorStaysInViewAfterSpeedAndModeChanges_data() {
        QTest::addColumn<QList<int>>("keys");  // Ctrl+digit as the digit, else a key
        QTest::addColumn<int>("command");      // then sent as from the menu, 0 for none
        QTest::newRow("speed 1, End, speed 4") << QList<int>{1, Qt::Key_End, 4} << 0;
        QTest::newRow("speed 4, End, speed 1") << QList<int>{4, Qt::Key_End, 1} << 0;
        QTest::newRow("End, doubles") << QList<int>{Qt::Key_End} << cmd::ViewDouble;
        QTest::newRow("middle, speed 8")
            << QList<int>{Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, 6} << 0;
    }
    void cursorStaysInViewAfterSpeedAndModeChanges() {
        QFETCH(QList<int>, keys);
        QFETCH(int, command);
        ViewHarness h(EmptyRowsChart(4, 3000), QSize(600, 600));
        for (int key : keys) {
            if (key >= 1 && key <= 6)
                QTest::keyClick(&h.View(), Qt::Key(Qt::Key_0 + key), Qt::ControlModifier);
            else
                QTest::keyClick(&h.View(), Qt::Key(key));
        }
        if (command) h.View().SendCommand(command);
        QVERIFY(h.View().CursorRow() > 0);
        QVERIFY(CursorColumnShown(h.View()));
        QCOMPARE(h.Shown(), h.Expected());
    }

    void viewMenuChecksTheActiveViewsChoice() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        CMainFrame& frame = *app.MainFrame();
        CChildFrame* first = OpenFrames(app).first();
        QCOMPARE(CheckedViewItems(frame), (QList<int>{cmd::ViewSingle, cmd::Speed1}));
        QTest::keyClick(first->GetView(), Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(CheckedViewItems(frame), (QList<int>{cmd::ViewSingle, cmd::Speed3}));
        frame.Actions().Action(cmd::ViewDouble)->trigger();
        QCOMPARE(CheckedViewItems(frame), (QList<int>{cmd::ViewDouble, cmd::Speed3}));
        // Choosing the checked item again keeps its check.
        frame.Actions().Action(cmd::Speed8)->trigger();
        frame.Actions().Action(cmd::Speed8)->trigger();
        QCOMPARE(CheckedViewItems(frame), (QList<int>{cmd::ViewDouble, cmd::Speed8}));

        // A new chart takes the last speed chosen, and the mode of its player field.
        frame.RouteCommand(cmd::FileNew);
        QCOMPARE(CheckedViewItems(frame), (QList<int>{cmd::ViewSingle, cmd::Speed8}));
        frame.MdiArea()->setActiveSubWindow(first);
        QCOMPARE(CheckedViewItems(frame), (QList<int>{cmd::ViewDouble, cmd::Speed8}));
    }
};

QTEST_MAIN(ViewHintsTest)
#include "view_hints_test.moc"
