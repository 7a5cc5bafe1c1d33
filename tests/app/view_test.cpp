// The chart view's window against the whole drawing, scrolled and not; the
// speed and mode commands; what changes the layout; focus; the print path.

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "app/shell/child_frame.h"
#include "app/commands/command_ids.h"
#include "app/edits/row_edit_commands.h"
#include "app/shell/document_template.h"
#include "app/shell/main_frame.h"
#include "app/songbar/song_info_bar.h"
#include "app/songbar/song_info_controls.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app/edits/document_edits.h"
#include "app_test_support.h"
#include "core/edit_splices.h"
#include "core/row_layout.h"
#include "view_test_support.h"

using namespace stepwright;

namespace {

constexpr int kScrollToEnd = -1;

int NonWhitePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != qRgb(255, 255, 255);
    return count;
}

int ExpectedScrollMaximum(ViewHarness& harness) {
    const CStepwrightView& view = harness.View();
    const QSize client = harness.Viewport()->size();
    const int width = GetContentWidth(harness.Chart(),
                                      {view.Speed(), view.IsDouble(), uint32_t(client.height())});
    return std::max(0, width - client.width());
}

// The window must be the whole drawing seen through it; `inked` says whether
// that drawing shows anything but white there.
// A window too short for a measure also shows its note in the top line,
// which view_hints_test checks; the rest must be the white page.
void CompareWithWholeDrawing(ViewHarness& harness, bool inked) {
    const QImage expected = harness.Expected();
    QCOMPARE(NonWhitePixels(expected) > 0, inked);
    const int noteLine = harness.View().TooShortNote().isEmpty() ? 0 : 30;
    const QRect below(0, noteLine, expected.width(), expected.height() - noteLine);
    QCOMPARE(harness.Shown().copy(below), expected.copy(below));
}

}  // namespace

class ViewTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void windowIsTheWholeDrawingThere_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<uint>("speed");
        QTest::addColumn<bool>("doubles");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<bool>("drawable");
        // The cursor sits on a row with a tick command (blue mark), the
        // selection runs over the rows above it.
        const QString longChart = QStringLiteral("long-notes-commands.ptn");
        QTest::newRow("doubles, speed 1")
            << longChart << QSize(500, 400) << 1u << true << 0 << true;
        QTest::newRow("scrolled into a column")
            << longChart << QSize(500, 400) << 1u << true << 333 << true;
        QTest::newRow("scrolled to the end")
            << longChart << QSize(500, 400) << 1u << true << kScrollToEnd << true;
        QTest::newRow("single, scrolled")
            << longChart << QSize(430, 400) << 1u << false << 120 << true;
        QTest::newRow("speed 8, scrolled")
            << longChart << QSize(700, 600) << 8u << true << 901 << true;
        QTest::newRow("speed 8, one pixel too short")
            << longChart << QSize(700, 512) << 8u << true << 0 << false;
        QTest::newRow("speed 1, too short")
            << longChart << QSize(300, 64) << 1u << false << 0 << false;
        QTest::newRow("window wider than the drawing")
            << QStringLiteral("six-rows.ptn") << QSize(600, 300) << 2u << false << 0 << true;
    }
    void windowIsTheWholeDrawingThere() {
        QFETCH(QString, fixture);
        QFETCH(QSize, client);
        QFETCH(uint, speed);
        QFETCH(bool, doubles);
        QFETCH(int, scroll);
        QFETCH(bool, drawable);
        ViewHarness harness(FixtureChart(qPrintable(fixture)), client);
        harness.View().SendCommand(doubles ? cmd::ViewDouble : cmd::ViewSingle);
        const std::pair<int, uint> speeds[] = {
            {cmd::Speed1, 1}, {cmd::Speed2, 2}, {cmd::Speed8, 8}};
        for (auto [id, value] : speeds)
            if (value == speed) harness.View().SendCommand(id);
        harness.View().SetSelection({28, 32});
        QScrollBar* bar = harness.View().horizontalScrollBar();
        QCOMPARE(bar->maximum(), ExpectedScrollMaximum(harness));
        harness.ScrollTo(scroll == kScrollToEnd ? bar->maximum() : scroll);
        QCOMPARE(harness.View().ScrollPosition(), scroll == kScrollToEnd ? bar->maximum() : scroll);
        CompareWithWholeDrawing(harness, drawable);
    }

    // A paint of part of the window (an exposed strip) gives that part's
    // pixels of the whole drawing.
    void partialRepaint() {
        ViewHarness harness(FixtureChart("long-notes-commands.ptn"), {500, 400});
        harness.ScrollTo(150);
        const QRect strip(137, 0, 126, 400);
        QImage shown(harness.Viewport()->size(), QImage::Format_RGB32);
        shown.fill(Qt::green);
        harness.Viewport()->render(&shown, strip.topLeft(), QRegion(strip));
        const QImage expected = harness.Expected();
        QCOMPARE(shown.copy(strip), expected.copy(strip));
        QCOMPARE(shown.pixel(strip.left() - 1, 10), qRgb(0, 255, 0));
        QCOMPARE(shown.pixel(strip.right() + 1, 10), qRgb(0, 255, 0));
    }

    void speedAndModeCommands_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<uint>("speed");
        QTest::addColumn<bool>("doubles");
        QTest::newRow("싱글") << cmd::ViewSingle << 3u << false;
        QTest::newRow("더블") << cmd::ViewDouble << 3u << true;
        QTest::newRow("1배속") << cmd::Speed1 << 1u << true;
        QTest::newRow("2배속") << cmd::Speed2 << 2u << true;
        QTest::newRow("3배속") << cmd::Speed3 << 3u << true;
        QTest::newRow("4배속") << cmd::Speed4 << 4u << true;
        QTest::newRow("5배속") << cmd::Speed5 << 5u << true;
        QTest::newRow("8배속") << cmd::Speed8 << 8u << true;
    }
    void speedAndModeCommands() {
        QFETCH(int, command);
        QFETCH(uint, speed);
        QFETCH(bool, doubles);
        ViewHarness harness(FixtureChart("long-notes-commands.ptn"), {640, 600});
        harness.View().SendCommand(cmd::Speed3);
        harness.View().SendCommand(cmd::ViewDouble);
        const int widthBefore = harness.View().ContentWidth();
        QVERIFY(harness.View().SendCommand(command));
        QCOMPARE(harness.View().Speed(), speed);
        QCOMPARE(harness.View().IsDouble(), doubles);
        QCOMPARE(harness.View().horizontalScrollBar()->maximum(), ExpectedScrollMaximum(harness));
        QCOMPARE(harness.View().ContentWidth() != widthBefore,
                 command != cmd::Speed3 && command != cmd::ViewDouble);
        CompareWithWholeDrawing(harness, true);
    }

    // Whatever changes the layout reaches the window and the scroll range:
    // a row edit, a row command, the tick-count field (which edits without
    // telling the view) and the player box.
    void layoutChangesReachTheWindow_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("rows appended") << 0;
        QTest::newRow("tick command added") << 1;
        QTest::newRow("header tick count") << 2;
        QTest::newRow("player box") << 3;
    }
    void layoutChangesReachTheWindow() {
        QFETCH(int, change);
        ViewHarness harness(EmptyRowsChart(4, 300), {500, 400});
        harness.View().SendCommand(cmd::ViewDouble);
        harness.View().SetCursorRow(40);
        const int widthBefore = harness.View().ContentWidth();
        CStepwrightDoc& doc = harness.Doc();
        switch (change) {
            case 0:
                doc.PushEdit(
                    new RowSpliceCommand(doc, {}, *AppendRowsSplice(doc.Chart(), 500), {}, {}));
                break;
            case 1:
                doc.PushEdit(new RowSpliceCommand(
                    doc, {}, RowCommandsSplice(doc.Chart(), 40, L"|T8|"), {}, {}));
                break;
            case 2: EditSongField(doc, SongField::TICKCOUNT, QStringLiteral("2")); break;
            case 3: EditSongField(doc, SongField::PLAYER, QStringLiteral("SINGLE")); break;
        }
        CompareWithWholeDrawing(harness, true);
        QVERIFY(harness.View().ContentWidth() != widthBefore);
        QCOMPARE(harness.View().horizontalScrollBar()->maximum(), ExpectedScrollMaximum(harness));
    }

    // With only a horizontal scroll bar, the wheel scrolls sideways.
    void wheelScrollsSideways() {
        ViewHarness harness(FixtureChart("long-notes-commands.ptn"), {500, 400});
        const QPoint at(100, 100);
        QWheelEvent down(at, harness.Viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(harness.Viewport(), &down);
        QVERIFY(harness.View().ScrollPosition() > 0);
        CompareWithWholeDrawing(harness, true);
    }

    // Printing and print preview paint through OnDraw with the painter's
    // origin at the drawing's left edge.
    void printPathDrawsTheChart() {
        ViewHarness harness(FixtureChart("long-notes-commands.ptn"), {500, 400});
        harness.View().SetCursorRow(32);
        harness.ScrollTo(0);
        const QRect page(0, 0, 500, 400);
        QImage printed(page.size(), QImage::Format_RGB32);
        printed.fill(Qt::green);
        QPainter painter(&printed);
        harness.View().OnDraw(painter, page);
        painter.end();
        CompareWithWholeDrawing(harness, true);
        QCOMPARE(printed, harness.Expected());
    }

    void chartWithoutRowsPaints() {
        ViewHarness harness(EmptyRowsChart(4, 0), {400, 300});
        // No beats, so no lines: a white page.
        CompareWithWholeDrawing(harness, false);
        QCOMPARE(harness.View().ContentWidth(), 16 + 96);
    }

    // The view takes the keys whenever its window is active; the bar's
    // fields take focus when clicked, and a click on the chart gives it back.
    void viewHasTheKeyboard() {
        CStepwrightApp app;
        QTemporaryDir dir;
        const QString path = WriteChart(
            dir.filePath(QStringLiteral("focus.ptn")),
            ChartLines({QStringLiteral("#TITLE:Focus;"), QStringLiteral("#TICKCOUNT:4;")}));
        QVERIFY(Start(app, {path}));
        CChildFrame* frame = OpenFrames(app).first();
        CStepwrightView* view = frame->GetView();
        QTRY_COMPARE(QApplication::focusWidget(), view);
        QLineEdit* title = frame->GetSongInfoBar()->Edit(songbar::Title);
        QTest::mouseClick(title, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), title);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(40, 2));
        QCOMPARE(QApplication::focusWidget(), view);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z);
        QCOMPARE(frame->GetDocument()->Chart().StepRows[0], L"0000000000000");
        frame->GetDocument()->SetModifiedFlag(false);

        // Activating a chart's window gives its view the keys, whichever
        // field of its bar had them before.
        QTest::mouseClick(title, Qt::LeftButton);
        const QString otherPath = WriteChart(dir.filePath(QStringLiteral("other.ptn")),
                                             ChartLines({QStringLiteral("#TITLE:Other;")}));
        CChildFrame* other = app.MainFrame()->Documents().OpenDocumentFile(otherPath);
        QVERIFY(other);
        QTRY_COMPARE(QApplication::focusWidget(), other->GetView());
        app.MainFrame()->MdiArea()->setActiveSubWindow(frame);
        QTRY_COMPARE(QApplication::focusWidget(), view);
    }
};

QTEST_MAIN(ViewTest)
#include "view_test.moc"
