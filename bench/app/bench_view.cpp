// The chart view must repaint a 1920 x 1080 window of a 200,000-row chart at
// about the cost of a 1,000-row chart, and holding the long chart open must
// cost only the chart and its layout, not a picture as wide as the chart.
//
// Prints, through the view's own paint path on the offscreen platform:
//   - the median repaint of the whole window scrolled to the middle, for
//     1,000, 10,000 and 200,000 rows at speeds 1 and 8 (doubles);
//   - the peak resident memory (VmHWM) and the resident memory (VmRSS) of a
//     process holding each chart open in a view at speed 8, one fresh
//     process per chart.
//
// At speed 1 a 1,000-row chart is a few columns wide and leaves most of the
// window blank; at speed 8 all charts fill the window.
//
// Then, with the waveform of a 5-minute song shown behind the columns (the
// window at the chart's start, where the song plays): the repaint without
// and with it, a repaint after scrolling a window on, when every column's
// band is worked out anew, and the repaint with its copy to the screen
// without and with it (meaningful under xcb: QT_QPA_PLATFORM=xcb in an X
// server; offscreen it is the paint alone).

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "app/commands/command_ids.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app/settings/waveform_setting.h"
#include "app_test_support.h"
#include "bench_chart.h"

using namespace stepwright;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kRows[] = {1'000, 10'000, 200'000};

// A document with the chart and its view, shown with a client area of the
// window's size, at a speed, scrolled to the middle of the drawing.
struct OpenChart {
    std::unique_ptr<CStepwrightDoc> doc = std::make_unique<CStepwrightDoc>();
    std::unique_ptr<CStepwrightView> view;

    int rows;

    // The document holds the chart; the view is made but not yet laid out.
    explicit OpenChart(int rowCount) : rows(rowCount) {
        view = std::make_unique<CStepwrightView>(doc.get());
        doc->ResetChart(bench::GeneratedChart(rows, rows / 50));
    }
    OpenChart(int rowCount, int speedCommand) : OpenChart(rowCount) { Show(speedCommand); }

    void Show(int speedCommand) {
        view->show();
        view->resize(view->size() + QSize(kWidth, kHeight) - view->viewport()->size());
        view->OnInitialUpdate();
        view->SendCommand(cmd::ViewDouble);
        view->SendCommand(speedCommand);
        QScrollBar* bar = view->horizontalScrollBar();
        bar->setValue(bar->maximum() / 2);
        view->SetSelection({int32_t(rows / 2) - 40, uint32_t(rows / 2)});
    }
    ~OpenChart() { view.reset(); }

    // One paint event of the whole window into an image.
    void Repaint(QImage& window) { view->viewport()->render(&window); }
};

long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::char_traits<char>::length(field)));
    return -1;
}

// In a fresh process, so that each chart's peak is its own.
void ReportMemory(int argc, char** argv, int rows) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child != 0) {
        waitpid(child, nullptr, 0);
        return;
    }
    QApplication app(argc, argv);
    const long start = StatusKilobytes("VmHWM:");
    {
        OpenChart open(rows);
        const long withChart = StatusKilobytes("VmHWM:");
        QImage window(kWidth, kHeight, QImage::Format_RGB32);
        window.fill(Qt::white);
        const long withWindow = StatusKilobytes("VmHWM:");
        open.Show(cmd::Speed8);
        open.Repaint(window);
        const long peak = StatusKilobytes("VmHWM:");
        const long resident = StatusKilobytes("VmRSS:");
        const double wholePicture = double(open.view->ContentWidth()) * kHeight * 4 / 1024 / 1024;
        std::printf(
            "  %7d rows: VmHWM %6ld KB: the chart +%ld KB, a window image +%ld KB, view shown, laid out"
            " and painted +%ld KB; VmRSS %ld KB\n"
            "               drawing %d px wide (a picture of it would be %.0f MB)\n",
            rows, peak, withChart - start, withWindow - withChart, peak - withWindow, resident,
            open.view->ContentWidth(), wholePicture);
    }
    std::fflush(stdout);
    _exit(0);
}

// A chart file next to a 5-minute song of drum-like hits with a quiet bed
// between them; the document opens it from there.
struct ChartWithSong {
    QTemporaryDir folder;
    QString chartPath = folder.filePath(QStringLiteral("long.ptn"));

    explicit ChartWithSong(int rows) {
        const ChartData chart = bench::GeneratedChart(rows, rows / 50);
        ChartData withSong = chart;
        withSong.Song.SONGFILE = L"song.wav";
        withSong.SaveChart(chartPath.toStdString());
        constexpr int kRate = 22050;
        WriteWav16(folder.filePath(QStringLiteral("song.wav")), kRate, kRate * 300, [](int frame) {
            const double t = double(frame) / kRate;
            const double sinceHit = std::fmod(t, 0.25);
            return 0.8 * std::exp(-sinceHit * 30) * std::sin(6.283 * 90 * t) +
                   0.1 * std::sin(6.283 * 440 * t);
        });
    }
};

void ReportWaveform(int rows, int speedCommand, int speed) {
    ChartWithSong files(rows);
    CStepwrightDoc doc;
    CStepwrightView view(&doc);
    doc.OnOpenDocument(files.chartPath);
    doc.SetPathName(files.chartPath);
    view.show();
    view.resize(view.size() + QSize(kWidth, kHeight) - view.viewport()->size());
    view.OnInitialUpdate();
    view.SendCommand(cmd::ViewDouble);
    view.SendCommand(speedCommand);
    QImage window(kWidth, kHeight, QImage::Format_RGB32);
    WaveformSetting::Instance().Set(false);
    const double without = bench::MedianMilliseconds(41, [&] { view.viewport()->render(&window); });
    WaveformSetting::Instance().Set(true);
    for (int waited = 0; !view.Waveform().HasSong(); waited += 10) {
        if (waited > 30'000) {
            std::printf("  the song was not analysed\n");
            return;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    const double with = bench::MedianMilliseconds(41, [&] { view.viewport()->render(&window); });
    QScrollBar* bar = view.horizontalScrollBar();
    const double scrolled = bench::MedianMilliseconds(9, [&] {
        bar->setValue(bar->value() + kWidth);
        view.viewport()->render(&window);
    });
    // Through the window system as the user sees it: the paint and the
    // copy to the screen (under xcb, run in an X server).
    bar->setValue(0);
    const double shownWith = bench::MedianMilliseconds(41, [&] { view.viewport()->repaint(); });
    WaveformSetting::Instance().Set(false);
    const double shownWithout = bench::MedianMilliseconds(41, [&] { view.viewport()->repaint(); });
    std::printf("  %7d rows, speed %d %10.3f %10.3f %8.2f %22.3f %12.3f %10.3f %8.2f\n", rows,
                speed, without, with, with / without, scrolled, shownWithout, shownWith,
                shownWith / shownWithout);
    WaveformSetting::Instance().Set(false);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::printf(
        "Peak memory with the chart open in a %d x %d view at speed 8, doubles (one process each)\n",
        kWidth, kHeight);
    for (int rows : kRows) ReportMemory(argc, argv, rows);

    QApplication app(argc, argv);
    std::printf(
        "Repaint of the %d x %d view scrolled to the middle, doubles (median of 41 paints, ms)\n",
        kWidth, kHeight);
    std::printf("           1,000 rows  10,000 rows  200,000 rows  200,000 / 1,000\n");
    for (const auto& [speedCommand, speed] :
         {std::pair{cmd::Speed1, 1}, std::pair{cmd::Speed8, 8}}) {
        double times[3];
        for (int i = 0; i < 3; ++i) {
            OpenChart open(kRows[i], speedCommand);
            QImage window(kWidth, kHeight, QImage::Format_RGB32);
            times[i] = bench::MedianMilliseconds(41, [&] { open.Repaint(window); });
        }
        std::printf("  speed %d %10.3f %12.3f %13.3f %16.2f\n", speed, times[0], times[1], times[2],
                    times[2] / times[0]);
    }

    std::printf(
        "Repaint with the waveform of a 5-minute song, window at the chart's start, doubles (ms)\n");
    std::printf(
        "                         without       with    ratio  scrolled a window on"
        "  shown: without     with    ratio\n");
    for (const auto& [speedCommand, speed] : {std::pair{cmd::Speed1, 1}, std::pair{cmd::Speed8, 8}})
        for (int rows : {10'000, 200'000}) ReportWaveform(rows, speedCommand, speed);
    return 0;
}
