// The speed and mode a chart was left in come back when it is opened again,
// the last speed chosen is the one a new chart starts with, only the most
// recent charts are kept, and on a low screen the window opens maximised
// with the first chart as tall as the area.

#include <QMdiArea>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/settings/app_settings.h"
#include "app/shell/child_frame.h"
#include "app/shell/document_template.h"
#include "app/shell/main_frame.h"
#include "app/shell/stepwright_app.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app/shell/view_memory.h"
#include "app_test_support.h"

using namespace stepwright;

namespace {

CStepwrightView* ViewOf(CStepwrightApp& app, const QString& path) {
    CChildFrame* frame = app.MainFrame()->Documents().FindFrame(path);
    return frame ? frame->GetView() : nullptr;
}

void Close(CStepwrightApp& app, const QString& path) {
    app.MainFrame()->Documents().FindFrame(path)->CloseWithoutAsking();
    FlushDeletes();
}

}  // namespace

class ViewMemoryTest : public SettingsIsolatedTest {
    Q_OBJECT
private slots:
    void init() {
        ClearSettings();
        dir_ = std::make_unique<QTemporaryDir>();
        single_ = WriteChart(dir_->filePath(QStringLiteral("single.ptn")),
                             ChartLines({QStringLiteral("#PLAYER:SINGLE;")}));
        other_ = WriteChart(dir_->filePath(QStringLiteral("other.ptn")),
                            ChartLines({QStringLiteral("#PLAYER:SINGLE;")}));
    }

    void aChartOpensAgainAtItsSpeedAndMode() {
        CStepwrightApp app;
        QVERIFY(Start(app, {single_, other_}));
        CStepwrightView* view = ViewOf(app, single_);
        QCOMPARE(view->Speed(), 1u);
        QTest::keyClick(view, Qt::Key_6, Qt::ControlModifier);
        QCOMPARE(view->Speed(), 8u);
        app.MainFrame()->MdiArea()->setActiveSubWindow(
            app.MainFrame()->Documents().FindFrame(single_));
        FindMenuItem(app, QStringLiteral("더블"))->trigger();
        QVERIFY(view->IsDouble());
        CStepwrightView* other = ViewOf(app, other_);
        QTest::keyClick(other, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(other->Speed(), 3u);
        Close(app, single_);
        Close(app, other_);

        QVERIFY(app.MainFrame()->Documents().OpenDocumentFile(single_));
        QCOMPARE(ViewOf(app, single_)->Speed(), 8u);
        QVERIFY2(ViewOf(app, single_)->IsDouble(), "the mode chosen for this chart");
        QVERIFY(app.MainFrame()->Documents().OpenDocumentFile(other_));
        QCOMPARE(ViewOf(app, other_)->Speed(), 3u);
        QVERIFY(!ViewOf(app, other_)->IsDouble());
        // A new chart takes the last speed chosen, and the mode of its
        // player field.
        CChildFrame* fresh = app.MainFrame()->Documents().OpenDocumentFile();
        QCOMPARE(fresh->GetView()->Speed(), 3u);
        QVERIFY(!fresh->GetView()->IsDouble());
        QCOMPARE(QSettings().value(QLatin1String(app_settings::kDefaultSpeed)).toUInt(), 3u);
    }

    // The player field changed since (here in the file itself): the field
    // decides the mode again; the speed stays the chart's.
    void aChangedPlayerFieldOutranksTheRememberedMode() {
        view_memory::Remember(QFileInfo(single_).absoluteFilePath(),
                              {5, true, QStringLiteral("SINGLE")});
        WriteChart(single_, ChartLines({QStringLiteral("#PLAYER:DOUBLE;")}));
        view_memory::Remember(QFileInfo(other_).absoluteFilePath(),
                              {2, true, QStringLiteral("DOUBLE")});
        CStepwrightApp app;
        QVERIFY(Start(app, {single_, other_}));
        QCOMPARE(ViewOf(app, single_)->Speed(), 5u);
        QVERIFY(ViewOf(app, single_)->IsDouble());
        QCOMPARE(ViewOf(app, other_)->Speed(), 2u);
        QVERIFY2(!ViewOf(app, other_)->IsDouble(), "other.ptn says SINGLE now");
    }

    void onlyTheMostRecentChartsAreKept() {
        QSettings().setValue(QLatin1String(app_settings::kChartViewsKept), 3);
        for (int i = 1; i <= 5; ++i)
            view_memory::Remember(QStringLiteral("/charts/%1.ptn").arg(i),
                                  {static_cast<uint32_t>(i), false, QStringLiteral("SINGLE")});
        view_memory::Remember(QStringLiteral("/charts/3.ptn"),
                              {8, false, QStringLiteral("SINGLE")});
        QCOMPARE(QSettings().value(QStringLiteral("Chart Views/size")).toInt(), 3);
        for (int i : {1, 2})
            QVERIFY(!view_memory::ForChart(QStringLiteral("/charts/%1.ptn").arg(i)));
        QCOMPARE(view_memory::ForChart(QStringLiteral("/charts/3.ptn"))->speed, 8u);
        QCOMPARE(view_memory::ForChart(QStringLiteral("/charts/5.ptn"))->speed, 5u);
        QCOMPARE(view_memory::ForChart(QStringLiteral("/charts/4.ptn"))->speed, 4u);
    }

    void theSettingsFileNamesTheDefaults() {
        CStepwrightApp app;
        QVERIFY(Start(app));
        QSettings settings;
        QCOMPARE(settings.value(QLatin1String(app_settings::kDefaultSpeed)).toUInt(), 1u);
        QCOMPARE(settings.value(QLatin1String(app_settings::kChartViewsKept)).toInt(), 100);
    }

    void aLowScreenOpensTheWindowMaximised() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        QVERIFY2(screen->availableGeometry().height() < 1000, "the offscreen screen is a low one");
        CStepwrightApp app;
        QVERIFY(Start(app, {single_}));
        QVERIFY(app.MainFrame()->isMaximized());
        // At least as tall as the area shows (a screen narrower than the
        // song bar adds a scroll bar below it).
        CChildFrame* frame = app.MainFrame()->Documents().FindFrame(single_);
        QTRY_VERIFY(frame->height() >= app.MainFrame()->MdiArea()->viewport()->height());
        QVERIFY(frame->height() > app.MainFrame()->height() - 140);
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString single_;
    QString other_;
};

QTEST_MAIN(ViewMemoryTest)
#include "view_memory_test.moc"
