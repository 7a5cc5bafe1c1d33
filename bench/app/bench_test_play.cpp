// Test play paints a frame for every display refresh; a frame of the busiest
// field must leave most of a 16 ms refresh free. Opens a doubles chart with
// about 300 notes in sight at speed 1 (all ten panels on every row, four rows
// a beat) in the real test-play window with autoplay, sized 1920 x 1080, and
// while the song plays times whole repaints of the field: placing the notes,
// painting and, under xcb, the copy to the X server. Prints the median and
// the 99th percentile and how many notes were in sight.
//
//   QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy bench_test_play
//   xvfb-run -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy bench_test_play

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/settings/app_settings.h"
#include "app/shell/child_frame.h"
#include "app/shell/stepwright_app.h"
#include "app/testplay/test_play_commands.h"
#include "app/testplay/test_play_settings.h"
#include "app/testplay/test_play_window.h"
#include "app/view/stepwright_view.h"
#include "app_test_support.h"

using namespace stepwright;

namespace {

constexpr int kRows = 1200;
constexpr int kFrames = 600;

QString WriteDenseChart(const QString& folder) {
    QStringList lines{"#TITLE:dense;",   "#BPM:120;",           "#STARTTIME:0;", "#TICKCOUNT:4;",
                      "#PLAYER:DOUBLE;", "#SONGFILE:song.wav;", "#STEP:"};
    for (int row = 0; row < kRows; ++row) lines << QStringLiteral("1111111111000");
    lines << "2222222222222";
    return WriteChart(QDir(folder).filePath(QStringLiteral("dense.ptn")), lines);
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QTemporaryDir dir;
    UseTemporarySettings(dir);
    const QString chart = WriteDenseChart(dir.path());
    WriteWav16(QDir(dir.path()).filePath(QStringLiteral("song.wav")), 22050, 22050 * 30,
               [](int) { return 0.0; });
    test_play_settings::SetSpeed(1);
    test_play_settings::SetAutoplay(true);

    CStepwrightApp app;
    if (!Start(app, {chart})) return 1;
    CStepwrightView* view = OpenFrames(app).value(0)->GetView();
    view->SetDouble(true);
    TestPlayWindow* window = OpenTestPlay(*view, false);
    if (!window) {
        std::fprintf(stderr, "the song did not play\n");
        return 1;
    }
    window->resize(1920, 1080 + 30);
    QWidget* field = window->focusProxy();
    field->resize(1920, 1080);
    QTest::qWait(2000);  // into the chart, where the field is full

    std::vector<double> times;
    size_t inSight = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        field->repaint();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        inSight = std::max(inSight, window->CurrentFrame().notes.size());
        QTest::qWait(1);
    }
    std::printf(
        "test play window %s, field %dx%d, %zu notes in sight: median %.2f ms, p99 %.2f ms\n",
        qPrintable(QGuiApplication::platformName()), field->width(), field->height(), inSight,
        Percentile(times, 0.5), Percentile(times, 0.99));
    // Closing would end the run with its summary; the window goes with the view.
    return 0;
}
