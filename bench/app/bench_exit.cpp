// Closing the program with a long chart open must be immediate, and a
// cursor move must cost the same on a long chart as on a short one.
//
// Prints, on the offscreen platform, for charts of 1,000 and 200,000 rows
// opened from a file written here (with a tempo, tick or pause command every
// 200 rows):
//   - the cost of the first End after opening (it fills the status pane's
//     position table up to the last row), then the median cost of one Down
//     key at the view, status pane included, with the cursor in the middle
//     of the chart, and of one End + Home;
//   - the time from the main window's close to the end of the application
//     object, split into the close itself and the destruction that follows.

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "app/shell/child_frame.h"
#include "app/shell/document_template.h"
#include "app/shell/main_frame.h"
#include "app/shell/stepwright_app.h"
#include "app/view/stepwright_view.h"
#include "bench_chart.h"

using namespace stepwright;

namespace {

QString WriteChart(const QTemporaryDir& dir, int rows) {
    const QString path = dir.filePath(QStringLiteral("chart-%1.ptn").arg(rows));
    const SaveResult saved =
        bench::GeneratedChart(rows, rows / 200).SaveChart(QFile::encodeName(path).toStdString());
    return saved.ok ? path : QString();
}

void Measure(const QString& path, int rows) {
    QElapsedTimer clock;
    auto app = std::make_unique<CStepwrightApp>();
    clock.start();
    if (!app->InitInstance({path})) {
        std::printf("cannot open %s\n", qPrintable(path));
        return;
    }
    const double openMs = clock.nsecsElapsed() / 1e6;
    CStepwrightView* view = app->MainFrame()->Documents().Frames().first()->GetView();
    QCoreApplication::processEvents();

    // The first question about the last row fills the position table once.
    clock.restart();
    QTest::keyClick(view, Qt::Key_End);
    const double firstEndMs = clock.nsecsElapsed() / 1e6;
    QTest::keyClick(view, Qt::Key_Home);

    view->SetCursorRow(static_cast<uint32_t>(rows / 2));
    const double downMs = bench::MedianMilliseconds(201,
                                                    [&] {
                                                        QTest::keyClick(view, Qt::Key_Down);
                                                        QTest::keyClick(view, Qt::Key_Up);
                                                    }) /
                          2;
    const double endHomeMs = bench::MedianMilliseconds(21, [&] {
        QTest::keyClick(view, Qt::Key_End);
        QTest::keyClick(view, Qt::Key_Home);
    });

    clock.restart();
    app->MainFrame()->close();
    const double closeMs = clock.nsecsElapsed() / 1e6;
    clock.restart();
    app.reset();
    const double destroyMs = clock.nsecsElapsed() / 1e6;
    std::printf(
        "%7d rows: open %7.1f ms | first End %6.2f ms | Down key %6.3f ms | End+Home %6.3f ms | "
        "close %5.1f ms + destroy %5.1f ms\n",
        rows, openMs, firstEndMs, downMs, endHomeMs, closeMs, destroyMs);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication application(argc, argv);
    QTemporaryDir dir;
    for (int rows : {1'000, 200'000}) Measure(WriteChart(dir, rows), rows);
    return 0;
}
