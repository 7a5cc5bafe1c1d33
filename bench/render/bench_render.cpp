// Repainting a 1920 x 1080 window of a long chart must cost about what it
// costs for a short one, and holding the long chart's drawing must not cost
// memory in proportion to its width. Prints, for charts of 1,000, 10,000 and
// 200,000 rows scrolled to the middle:
//   - the repaint from a kept scene (what the view does at every paint),
//   - the repaint that lays the chart out first (what a one-off render does),
//   - the layout alone,
// and, each chart in a fresh child process at speed 8, the peak resident
// memory before and after laying out and painting.
//
// At speed 1 a 1,000-row chart is only a few columns wide and leaves most of
// the window blank, so the 10,000-row chart, which fills it, is the fair
// comparison there; at speed 8 all three fill the window.

#include <QImage>
#include <QPainter>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench_chart.h"
#include "render/render_chart.h"

using namespace stepwright;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kRows[] = {1'000, 10'000, 200'000};

ChartData Chart(int rows) { return bench::GeneratedChart(rows, rows / 50); }

PaintOptions MiddleOf(const ChartScene& scene, int rows) {
    PaintOptions paint;
    paint.cursorRow = rows / 2;
    paint.anchorRow = rows / 2 - 40;
    paint.regionX = std::max(0, scene.ContentWidth() / 2 - kWidth / 2);
    paint.regionWidth = kWidth;
    return paint;
}

struct Times {
    double keptScene;
    double withLayout;
    double layoutOnly;
};

// What the view does at a paint: the drawing over its part of the window,
// white over the rest.
void Repaint(QPainter& painter, const ChartData& chart, const ChartScene& scene,
             const PaintOptions& paint) {
    const int drawingRight = scene.ContentWidth() - paint.regionX;
    if (drawingRight < kWidth)
        painter.fillRect(QRect(drawingRight, 0, kWidth - drawingRight, kHeight), Qt::white);
    RenderChart(painter, chart, scene, paint);
}

Times Measure(const ChartData& chart, const LayoutOptions& layout) {
    QImage window(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    const ChartScene scene(chart, layout);
    const PaintOptions paint = MiddleOf(scene, chart.RowCount());
    const int runs = 41;
    Times times{};
    times.keptScene = bench::MedianMilliseconds(runs, [&] {
        QPainter painter(&window);
        Repaint(painter, chart, scene, paint);
    });
    times.withLayout = bench::MedianMilliseconds(runs, [&] {
        QPainter painter(&window);
        Repaint(painter, chart, ChartScene(chart, layout), paint);
    });
    times.layoutOnly = bench::MedianMilliseconds(runs, [&] { ChartScene again(chart, layout); });
    return times;
}

long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// In a child process forked before anything else was allocated, so that
// each chart's peak is its own.
void ReportMemory(int rows, const LayoutOptions& layout) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child != 0) {
        waitpid(child, nullptr, 0);
        return;
    }
    const long start = PeakKilobytes();
    const ChartData chart = Chart(rows);
    const long withChart = PeakKilobytes();
    QImage window(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::white);
    const long withWindow = PeakKilobytes();
    const ChartScene scene(chart, layout);
    QPainter painter(&window);
    Repaint(painter, chart, scene, MiddleOf(scene, rows));
    painter.end();
    const long painted = PeakKilobytes();
    const double wholeBuffer = double(scene.ContentWidth()) * kHeight * 4 / 1024 / 1024;
    std::printf(
        "  %7d rows: %6ld KB at start, %6ld KB with the chart, %6ld KB with a window image,"
        " %6ld KB after layout and paint (+%ld KB)\n"
        "                a back buffer of the whole drawing (%d px wide) would be %.0f MB\n",
        rows, start, withChart, withWindow, painted, painted - withWindow, scene.ContentWidth(),
        wholeBuffer);
    std::fflush(stdout);
    _exit(0);
}

}  // namespace

int main() {
    std::printf("Peak memory (VmHWM) at speed 8, doubles, height %d, one process per chart\n",
                kHeight);
    for (int rows : kRows) ReportMemory(rows, {8, true, kHeight});

    std::printf("Repaint of a %d x %d window scrolled to the middle (median of 41 runs, ms)\n",
                kWidth, kHeight);
    for (uint32_t speed : {1u, 8u}) {
        for (bool doubles : {false, true}) {
            const LayoutOptions layout{speed, doubles, kHeight};
            Times times[3];
            for (int i = 0; i < 3; ++i) times[i] = Measure(Chart(kRows[i]), layout);
            std::printf(
                "speed %u %s:         1,000 rows  10,000 rows  200,000 rows  ratio to 1,000  to 10,000\n",
                speed, doubles ? "doubles" : "single ");
            const auto row = [&](const char* name, double Times::*field) {
                std::printf("  %-26s %8.3f %12.3f %13.3f %15.2f %10.2f\n", name, times[0].*field,
                            times[1].*field, times[2].*field, times[2].*field / times[0].*field,
                            times[2].*field / times[1].*field);
            };
            row("repaint, kept scene", &Times::keptScene);
            row("repaint, laid out anew", &Times::withLayout);
            row("layout alone", &Times::layoutOnly);
        }
    }
    return 0;
}
