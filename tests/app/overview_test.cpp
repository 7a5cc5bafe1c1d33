// The density overview under each chart and 도구 → 차트 정보: the strip is
// shown by default and 개요 보기 hides it for every window and is remembered;
// a note typed in the chart shows in the strip's density at once; a click on
// the strip scrolls the chart there; the information window shows the
// figures, copies them as text and goes to the densest measure.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/document/stepwright_doc.h"
#include "app/overview/chart_info_dlg.h"
#include "app/overview/overview_strip.h"
#include "app/settings/waveform_setting.h"
#include "app/view/view_waveform.h"
#include "app/shell/child_frame.h"
#include "app/shell/main_frame.h"
#include "app/shell/stepwright_app.h"
#include "app/view/stepwright_view.h"
#include "app_test_support.h"
#include "core/stats/chart_stats.h"

using namespace stepwright;

namespace {

// 120 BPM, four rows a beat: a measure of 16 rows lasts two seconds. One
// note every measure, but measures 20 and 21 hold a note on every row.
QString WriteLongChart(const QString& path) {
    QStringList lines{"#TITLE:long;",  "#BPM:120;",       "#STARTTIME:0;",
                      "#TICKCOUNT:4;", "#PLAYER:SINGLE;", "#STEP:"};
    for (int row = 0; row < 64 * 16; ++row) {
        const bool dense = row >= 20 * 16 && row < 22 * 16;
        lines << (dense || row % 16 == 0 ? QStringLiteral("1000000000000")
                                         : QStringLiteral("0000000000000"));
    }
    lines << "2222222222222";
    return WriteChart(path, lines);
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return QObject::eventFilter(watched, event);
    }
};

OverviewStrip* StripOf(CStepwrightView* view) {
    return view->parentWidget()->findChild<OverviewStrip*>(QString(), Qt::FindDirectChildrenOnly);
}

int ArrowsOfMeasure(OverviewStrip* strip, int measure) {
    return strip->Profile().Bins().at(static_cast<size_t>(measure)).arrows;
}

}  // namespace

class OverviewTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void init() {
        ClearSettings();
        QVERIFY(dir_.isValid());
    }

    void theStripIsShownUntilTurnedOffAndRemembered() {
        const QString chart = WriteLongChart(dir_.filePath("long.ptn"));
        {
            CStepwrightApp app;
            QVERIFY(Start(app, {chart}));
            OverviewStrip* strip = StripOf(OpenFrames(app).value(0)->GetView());
            QVERIFY(strip && strip->isVisible());
            QAction* item = FindMenuItem(app, QStringLiteral("개요 보기"));
            QVERIFY(item && item->isChecked());
            item->trigger();
            QVERIFY(!strip->isVisible());
            QVERIFY(!item->isChecked());
            // A chart opened now has it hidden too.
            QTest::keyClick(app.MainFrame(), Qt::Key_N, Qt::ControlModifier);
            QVERIFY(!StripOf(OpenFrames(app).value(1)->GetView())->isVisible());
        }
        QCOMPARE(QSettings().value("Settings/ShowOverview").toBool(), false);
        CStepwrightApp again;
        QVERIFY(Start(again, {chart}));
        QVERIFY(!StripOf(OpenFrames(again).value(0)->GetView())->isVisible());
        QVERIFY(!FindMenuItem(again, QStringLiteral("개요 보기"))->isChecked());
    }

    void editsShowInTheDensityAtOnce() {
        const QString chart = WriteLongChart(dir_.filePath("long.ptn"));
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightView* view = OpenFrames(app).value(0)->GetView();
        OverviewStrip* strip = StripOf(view);
        QCOMPARE(ArrowsOfMeasure(strip, 40), 1);
        // A jump typed into measure 40, then a row inserted before it.
        view->SetSelection({40 * 16 + 4, 40 * 16 + 4});
        QTest::keyClick(view, Qt::Key_Q);
        QTest::keyClick(view, Qt::Key_S);
        QCOMPARE(ArrowsOfMeasure(strip, 40), 3);
        view->SetSelection({40 * 16, 40 * 16});
        QTest::keyClick(view, Qt::Key_Insert);
        QCOMPARE(ArrowsOfMeasure(strip, 40), 3);  // the first note moved on a row
        QCOMPARE(strip->Profile().Bins().at(40).firstRow, 40 * 16);
        // What a full count of the chart as it is now says.
        const ChartStats whole = ComputeChartStats(view->GetDocument()->Chart(), false);
        QCOMPARE(strip->Stats().arrows, whole.arrows);
        view->GetDocument()->UndoStack().undo();
        view->GetDocument()->UndoStack().undo();
        QCOMPARE(ArrowsOfMeasure(strip, 40), 2);
    }

    // The chart scrolls to where the strip is clicked, with a column's edge
    // at the window's left, so that no column is cut in half.
    void aClickOnTheStripScrollsTheChartThere_data() {
        QTest::addColumn<int>("quarters");
        QTest::addColumn<int>("measure");
        QTest::newRow("a quarter along") << 1 << 16;
        QTest::newRow("half way") << 2 << 32;
        QTest::newRow("three quarters along") << 3 << 48;
    }
    void aClickOnTheStripScrollsTheChartThere() {
        QFETCH(int, quarters);
        QFETCH(int, measure);
        const QString chart = WriteLongChart(dir_.filePath("long.ptn"));
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightView* view = OpenFrames(app).value(0)->GetView();
        OverviewStrip* strip = StripOf(view);
        QCOMPARE(view->horizontalScrollBar()->value(), 0);
        const int x = strip->width() * quarters / 4;
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(x, strip->height() / 2));
        const ChartScene& scene = view->Scene();
        const int64_t left = view->ScrollPosition();
        const RowRange inSight = scene.RowsBetween(left, left + view->viewport()->width());
        const int32_t target = measure * 16;
        QVERIFY2(inSight.first <= target + 16 && target - 16 < inSight.last,
                 qPrintable(QStringLiteral("%1..%2").arg(inSight.first).arg(inSight.last)));
        QCOMPARE(left % scene.ColumnWidth(), 0);
        // Scrolling moves no cursor.
        QCOMPARE(view->CursorRow(), 0u);
    }

    // The song's loudness is analysed after the chart opens; the strip shows
    // it as soon as it is there, without waiting for a click.
    void theLoudnessCurveAppearsOnceTheSongIsAnalysed() {
        QStringList lines{"#TITLE:long;",  "#BPM:120;",       "#STARTTIME:0;",
                          "#TICKCOUNT:4;", "#PLAYER:SINGLE;", "#SONGFILE:loud.wav;",
                          "#STEP:"};
        // Few notes, so that the density leaves the strip's height to the curve.
        for (int row = 0; row < 64; ++row)
            lines << (row == 0 ? QStringLiteral("1000000000000") : QStringLiteral("0000000000000"));
        const QString chart = WriteChart(dir_.filePath("loud.ptn"), lines);
        QVERIFY(WriteWav16(dir_.filePath("loud.wav"), 22050, 22050 * 8,
                           [](int i) { return (i / 50) % 2 ? 0.8 : -0.8; }));
        WaveformSetting::Instance().Set(false);
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightView* view = OpenFrames(app).value(0)->GetView();
        OverviewStrip* strip = StripOf(view);
        PaintCounter painted;
        strip->installEventFilter(&painted);
        // The strip paints again after the analysis has come, by itself.
        int paintedWhenAnalysed = -1;
        QObject::connect(&view->Waveform(), &ViewWaveform::changed, strip,
                         [&] { paintedWhenAnalysed = painted.count; });
        WaveformSetting::Instance().Set(true);  // the song is analysed from now
        QTRY_VERIFY(view->Waveform().HasSong());
        QVERIFY(paintedWhenAnalysed >= 0);
        QTRY_VERIFY(painted.count > paintedWhenAnalysed);
        // The curve: the bottom of the strip differs from the strip without it.
        const QImage shown = strip->grab().toImage();
        WaveformSetting::Instance().Set(false);
        const QImage without = strip->grab().toImage();
        int curve = 0;
        for (int x = 0; x < shown.width(); ++x)
            curve += shown.pixel(x, shown.height() / 2) != without.pixel(x, shown.height() / 2);
        QVERIFY2(curve > shown.width() / 2, qPrintable(QString::number(curve)));
        WaveformSetting::Instance().Set(false);
    }

    void chartInfoShowsCopiesAndGoesToThePeak() {
        const QString chart = WriteLongChart(dir_.filePath("long.ptn"));
        CStepwrightApp app;
        QVERIFY(Start(app, {chart}));
        CStepwrightView* view = OpenFrames(app).value(0)->GetView();
        QApplication::clipboard()->clear();
        ModalAnswers answers;
        QString shown;
        answers.Expect([&shown](QWidget* modal) {
            auto* info = qobject_cast<ChartInfoDlg*>(modal);
            QVERIFY(info);
            shown = info->findChild<QLabel*>(QStringLiteral("figures"))->text();
            QTest::mouseClick(info->CopyButton(), Qt::LeftButton);
            QCOMPARE(QApplication::clipboard()->text(), info->Text());
            QTest::mouseClick(info->PeakButton(), Qt::LeftButton);
        });
        FindMenuItem(app, QStringLiteral("차트 정보"))->trigger();
        QCOMPARE(answers.Answered(), 1);
        // 62 single notes and 32 rows of notes.
        QVERIFY2(shown.contains(QStringLiteral("화살표: 94")), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("최고 NPS: 8 (행 320-335")));
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("밀도 분포:")));
        QCOMPARE(view->AnchorRow(), 320);
        QCOMPARE(view->CursorRow(), 335u);
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(OverviewTest)
#include "overview_test.moc"
