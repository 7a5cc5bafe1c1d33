// The status bar's pane of the cursor row: row, beat and time of a chart with
// tempo and tick changes and a pause, as keys and the mouse move the cursor
// and as edits change the rows.

#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/shell/child_frame.h"
#include "app/commands/command_ids.h"
#include "app/shell/main_frame.h"
#include "app/shell/stepwright_app.h"
#include "app/songbar/song_info_bar.h"
#include "app/songbar/song_info_controls.h"
#include <QLineEdit>
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app/edits/document_edits.h"
#include "app_test_support.h"
#include "core/assist_ticks.h"
#include "core/row_positions.h"

using namespace stepwright;

namespace {

// Tempo 120 at 4 rows a beat, start time 0.5 s; two rows a beat from row 4,
// a pause of 300 ms after row 6, tempo 60 from row 8; twelve rows.
QStringList ChangingChartLines() {
    QStringList lines = {"#TITLE:변속 연습;", "#BPM:120;",     "#STARTTIME:50;",
                         "#PLAYER:SINGLE;",   "#TICKCOUNT:4;", "#STEP:"};
    for (int row = 0; row < 12; ++row) {
        if (row == 4) lines << "|T2|";
        if (row == 6) lines << "#DELAY:300;";
        if (row == 8) lines << "|B60|";
        lines << (row % 3 == 0 ? "1000000000000" : "0000000000000");
    }
    return lines << "2222222222222";
}

}  // namespace

class PositionPaneTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void init() { ClearSettings(); }

    void followsKeysMouseAndEdits() {
        const QString path = WriteChart(files_.filePath("changes.ptn"), ChangingChartLines());
        CStepwrightApp app;
        QVERIFY(Start(app, {path}));
        auto* pane = app.MainFrame()->statusBar()->findChild<QLabel*>("positionPane");
        QVERIFY(pane);
        CStepwrightView* view = OpenFrames(app).first()->GetView();
        QCOMPARE(pane->text(), QStringLiteral("행 0  박 0  0:00.500"));

        const std::pair<QKeyCombination, QString> steps[] = {
            {Qt::Key_Down, "행 1  박 1/4  0:00.625"},
            {Qt::Key_Down, "행 2  박 1/2  0:00.750"},
            {Qt::Key_Down, "행 3  박 3/4  0:00.875"},
            {Qt::Key_End, "행 11  박 4 1/2  0:03.800"},
            {Qt::SHIFT | Qt::Key_Up, "행 10  박 4  0:03.300  선택 2행"},
            {Qt::SHIFT | Qt::Key_Up, "행 9  박 3 1/2  0:02.800  선택 3행"},
            {Qt::Key_Up, "행 8  박 3  0:02.300"},
        };
        for (const auto& [keys, text] : steps) {
            QTest::keyClick(view, keys.key(), keys.keyboardModifiers());
            QCOMPARE(pane->text(), text);
        }

        // A click on row 6: rows 0-3 are 4 px apart at speed 1, later ones 8.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(40, 4 * 4 + 2 * 8 + 2));
        QCOMPARE(view->CursorRow(), 6u);
        QCOMPARE(pane->text(), QStringLiteral("행 6  박 2  0:01.500"));

        // Deleting row 1 moves every later row and its commands up one.
        QTest::keyClick(view, Qt::Key_Home);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(view->GetDocument()->Chart().RowCount(), 11);
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(pane->text(), QStringLiteral("행 10  박 4 1/4  0:03.675"));
        // Undo puts the row back and the cursor where it stood.
        view->GetDocument()->Commands().Run(cmd::EditUndo);
        QCOMPARE(pane->text(), QStringLiteral("행 1  박 1/4  0:00.625"));
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(pane->text(), QStringLiteral("행 11  박 4 1/2  0:03.800"));
    }

    void followsTheHeaderTempoAndTheActiveChart() {
        const QString path = WriteChart(files_.filePath("tempo.ptn"), ChangingChartLines());
        CStepwrightApp app;
        QVERIFY(Start(app, {path}));
        auto* pane = app.MainFrame()->statusBar()->findChild<QLabel*>("positionPane");
        CChildFrame* frame = OpenFrames(app).first();
        QTest::keyClick(frame->GetView(), Qt::Key_Down);
        QTest::keyClick(frame->GetView(), Qt::Key_Down);
        QCOMPARE(pane->text(), QStringLiteral("행 2  박 1/2  0:00.750"));
        // Tempo 240 halves the intervals: 500 + 2 x 62.5 ms.
        EditSongField(*frame->GetDocument(), SongField::BPM, QStringLiteral("240"));
        QCOMPARE(pane->text(), QStringLiteral("행 2  박 1/2  0:00.625"));
        // A tempo that cannot be played gives no time, typed into the bar.
        auto* bpm = frame->GetSongInfoBar()->Edit(songbar::Bpm);
        bpm->setFocus();
        bpm->selectAll();
        QTest::keyClicks(bpm, QStringLiteral("abc"));
        QCOMPARE(pane->text(), QStringLiteral("행 2  박 1/2  -:--.---"));
        bpm->selectAll();
        QTest::keyClicks(bpm, QStringLiteral("240"));
        QCOMPARE(pane->text(), QStringLiteral("행 2  박 1/2  0:00.625"));

        // A new chart shows its own cursor row; closing it shows the first again.
        app.MainFrame()->RouteCommand(cmd::FileNew);
        QCOMPARE(OpenFrames(app).size(), 2);
        QCOMPARE(pane->text(), QStringLiteral("행 0  박 0  0:00.000"));
        app.MainFrame()->RouteCommand(cmd::FileClose);
        QCOMPARE(OpenFrames(app).size(), 1);
        QCOMPARE(pane->text(), QStringLiteral("행 2  박 1/2  0:00.625"));
    }

    // The pane shows when a row's note is heard: the assist tick's time for
    // that row, the start time on row 0. Tempo 140 at 4 rows a beat puts the
    // rows 107 1/7 ms apart from 320 ms on.
    void showsWhenTheAssistTickSounds() {
        const QStringList lines = {
            "#TITLE:틱;",    "#BPM:140;",     "#STARTTIME:32;", "#PLAYER:SINGLE;",
            "#TICKCOUNT:4;", "#STEP:",        "1000000000000",  "0010000000000",
            "0000000000000", "0000100000000", "2222222222222"};
        const QString path = WriteChart(files_.filePath("tick.ptn"), lines);
        CStepwrightApp app;
        QVERIFY(Start(app, {path}));
        auto* pane = app.MainFrame()->statusBar()->findChild<QLabel*>("positionPane");
        CStepwrightView* view = OpenFrames(app).first()->GetView();
        ChartData chart = view->GetDocument()->Chart();
        chart.BuildRowTimes();
        const std::vector<double> ticks = AssistTickTimes(chart);
        QCOMPARE(ticks.size(), size_t{3});

        const std::pair<int, QString> rows[] = {
            {0, "0:00.320"}, {1, "0:00.427"}, {2, "0:00.534"}, {3, "0:00.641"}};
        size_t tick = 0;
        for (const auto& [row, time] : rows) {
            if (row > 0) QTest::keyClick(view, Qt::Key_Down);
            QVERIFY2(pane->text().endsWith(time), qPrintable(pane->text()));
            if (chart.StepRows[size_t(row)].str() != kEmptyStepRow)
                QCOMPARE(pane->text().section(QStringLiteral("  "), 2, 2),
                         QString::fromStdWString(TimeText(static_cast<int64_t>(ticks[tick++]))));
        }
        QCOMPARE(tick, ticks.size());
    }

private:
    QTemporaryDir files_;
};

QTEST_MAIN(PositionPaneTest)
#include "position_pane_test.moc"
