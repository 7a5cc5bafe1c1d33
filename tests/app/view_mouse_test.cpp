// The mouse on the chart view: clicks, Shift+clicks and drags at points
// computed from the layout, and the edit popup of the right button.

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "view_test_support.h"

using namespace stepwright;

namespace {

// Rows 4 px apart, nine measures (144 rows) a column of 96 px: row r of the
// first column is at y = 4r.
ChartData TwoHundredRows() { return EmptyRowsChart(4, 200); }

void Press(ViewHarness& h, QPoint at, Qt::KeyboardModifiers keys = {}) {
    QTest::mousePress(h.Viewport(), Qt::LeftButton, keys, at);
}
void Release(ViewHarness& h, QPoint at, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseRelease(h.Viewport(), Qt::LeftButton, keys, at);
}
void MoveTo(ViewHarness& h, QPoint at, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseEvent(QTest::MouseMove, h.Viewport(), Qt::NoButton, keys, at);
}
void Click(ViewHarness& h, QPoint at, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(h.Viewport(), Qt::LeftButton, keys, at);
}

}  // namespace

class ViewMouseTest : public QObject {
    Q_OBJECT
private slots:
    void click_data() {
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("row");
        QTest::newRow("row 2") << 4 << 200 << QSize(600, 600) << 0 << QPoint(40, 10) << 2;
        QTest::newRow("second column")
            << 4 << 200 << QSize(600, 600) << 0 << QPoint(136, 10) << 146;
        QTest::newRow("scrolled by a column")
            << 4 << 200 << QSize(100, 600) << 96 << QPoint(40, 10) << 146;
        QTest::newRow("below the last row")
            << 4 << 200 << QSize(600, 600) << 0 << QPoint(136, 400) << 199;
        QTest::newRow("right of the drawing")
            << 4 << 200 << QSize(600, 600) << 0 << QPoint(550, 10) << 146;
        // Tick 6, height 70: rows 22..24 at y 58, 61, 63, row 25 at y 2 of
        // the next column; a point on row 24 gives the chart's last row.
        QTest::newRow("tick 6, last row of a column")
            << 6 << 40 << QSize(600, 70) << 0 << QPoint(40, 64) << 39;
        QTest::newRow("tick 6, above it") << 6 << 40 << QSize(600, 70) << 0 << QPoint(40, 62) << 23;
        // Tick 8: rows 2 px apart, 288 rows a column; a click at the top of
        // a column, and on each pixel below it, selects the row under it.
        QTest::newRow("tick 8 at y 0") << 8 << 600 << QSize(600, 600) << 0 << QPoint(40, 0) << 0;
        QTest::newRow("tick 8 at y 1") << 8 << 600 << QSize(600, 600) << 0 << QPoint(40, 1) << 0;
        QTest::newRow("tick 8 at y 2") << 8 << 600 << QSize(600, 600) << 0 << QPoint(40, 2) << 1;
        QTest::newRow("tick 8, second column at y 0")
            << 8 << 600 << QSize(600, 600) << 0 << QPoint(136, 0) << 288;
        QTest::newRow("tick 8, second column at y 3")
            << 8 << 600 << QSize(600, 600) << 0 << QPoint(136, 3) << 289;
        // Tick 32: rows 0 and 1 both at y 0; the click skips row 0.
        QTest::newRow("tick 32 at y 0") << 32 << 300 << QSize(600, 600) << 0 << QPoint(40, 0) << 1;
    }
    void click() {
        QFETCH(int, tick);
        QFETCH(int, rows);
        QFETCH(QSize, client);
        QFETCH(int, scroll);
        QFETCH(QPoint, point);
        QFETCH(int, row);
        ViewHarness h(EmptyRowsChart(tick, rows), client);
        h.View().SetSelection({9, 5});
        h.ScrollTo(scroll);
        QCOMPARE(h.View().ScrollPosition(), scroll);
        Click(h, point);
        QCOMPARE(h.View().CursorRow(), uint32_t(row));
        QCOMPARE(h.View().AnchorRow(), row);
        QCOMPARE(h.Shown(), h.Expected());
    }

    void shiftClickKeepsTheAnchor() {
        ViewHarness h(TwoHundredRows());
        Click(h, {40, 10});
        Click(h, {40, 81}, Qt::ShiftModifier);
        QCOMPARE(h.View().AnchorRow(), 2);
        QCOMPARE(h.View().CursorRow(), 20u);
        // Ctrl plays no part in a click.
        Click(h, {40, 41}, Qt::ControlModifier);
        QCOMPARE(h.View().AnchorRow(), 10);
        QCOMPARE(h.View().CursorRow(), 10u);
    }

    void drag_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("cursor");
        QTest::newRow("left button alone") << int(Qt::NoModifier) << 30;
        QTest::newRow("with Shift") << int(Qt::ShiftModifier) << 2;
        QTest::newRow("with Ctrl") << int(Qt::ControlModifier) << 2;
    }
    void drag() {
        QFETCH(int, modifiers);
        QFETCH(int, cursor);
        const auto keys = Qt::KeyboardModifiers(modifiers);
        ViewHarness h(TwoHundredRows());
        Click(h, {40, 10});
        Press(h, {40, 10}, keys);
        MoveTo(h, {40, 121}, keys);
        QCOMPARE(h.View().CursorRow(), uint32_t(cursor));
        QCOMPARE(h.View().AnchorRow(), 2);
        // The pointer is not captured: outside the view the cursor stays.
        MoveTo(h, {40, 700}, keys);
        QCOMPARE(h.View().CursorRow(), uint32_t(cursor));
        Release(h, {40, 700}, keys);
        QCOMPARE(h.Shown(), h.Expected());
    }

    void dragWithAnotherButtonDownChangesNothing() {
        ViewHarness h(TwoHundredRows());
        Click(h, {40, 10});
        Press(h, {40, 10});
        QTest::mousePress(h.Viewport(), Qt::MiddleButton, {}, {40, 10});
        MoveTo(h, {40, 121});
        QCOMPARE(h.View().CursorRow(), 2u);
        QTest::mouseRelease(h.Viewport(), Qt::MiddleButton, {}, {40, 121});
        Release(h, {40, 121});
    }

    // Rows 0 and 1 share y 0: the drag takes row 0 anywhere in the column.
    void tick32DragTakesTheColumnsFirstRow() {
        ViewHarness h(EmptyRowsChart(32, 300));
        Press(h, {40, 0});
        QCOMPARE(h.View().CursorRow(), 1u);
        MoveTo(h, {40, 150});
        QCOMPARE(h.View().CursorRow(), 0u);
        QCOMPARE(h.View().AnchorRow(), 1);
        Release(h, {40, 150});
    }

    void otherButtonsDoNotMoveTheCursor() {
        ViewHarness h(TwoHundredRows());
        h.View().SetSelection({3, 3});
        QTest::mouseClick(h.Viewport(), Qt::MiddleButton, {}, {40, 81});
        QCOMPARE(h.View().CursorRow(), 3u);
    }

    void nothingToHit_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        QTest::newRow("chart without rows") << 0 << 600;
        QTest::newRow("window without a measure") << 200 << 64;
    }
    void nothingToHit() {
        QFETCH(int, rows);
        QFETCH(int, height);
        ViewHarness h(EmptyRowsChart(4, rows), {600, height});
        const uint32_t cursor = rows > 0 ? 7 : 0;
        h.View().SetSelection({int32_t(cursor), cursor});
        Click(h, {40, 10});
        Press(h, {40, 10});
        MoveTo(h, {40, 30});
        Release(h, {40, 30});
        QCOMPARE(h.View().CursorRow(), cursor);
        QCOMPARE(h.View().AnchorRow(), int32_t(cursor));
    }

    // The right button opens the document menu's edit popup and leaves the
    // cursor where it was; a chosen item is sent as the menus send it.
    void rightButtonOpensTheEditPopup() {
        ViewHarness h(TwoHundredRows());
        h.RecordCommands({cmd::InsertRows, cmd::EditPaste});
        h.View().SetSelection({3, 3});
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* item : menu->actions())
                shown << (item->isSeparator() ? QStringLiteral("-") : item->text());
            QAction* paste = nullptr;
            for (QAction* item : menu->actions())
                if (item->text() == CommandText(cmd::EditPaste)) paste = item;
            QVERIFY(paste);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        });
        QTest::mousePress(h.Viewport(), Qt::RightButton, {}, {40, 29});
        QTest::mouseRelease(h.Viewport(), Qt::RightButton, {}, {40, 29});
        QStringList expected;
        for (int id : EditPopupLayout().items)
            expected << (id == kSeparator ? QStringLiteral("-") : CommandText(id));
        QCOMPARE(shown, expected);
        QCOMPARE(h.Sent(), std::vector<int>{cmd::EditPaste});
        QCOMPARE(h.View().CursorRow(), 3u);
        QCOMPARE(h.View().AnchorRow(), 3);
        QVERIFY(!QApplication::activePopupWidget());
    }
};

QTEST_MAIN(ViewMouseTest)
#include "view_mouse_test.moc"
