// The overview strip repaints whenever the cursor moves or the song plays, so
// its repaint at 1920 pixels must cost about the same for a 200,000-row
// chart as for a 1,000-row one; only building the density the first time,
// and an edit's update, may depend on the chart. Prints for each size:
//   - the first build of the density (the strip's first paint),
//   - the median repaint after that (the cursor moved),
//   - the median repaint after a note is toggled in the middle,
// and the ratio of the long chart's repaint to the short one's.

#include <QApplication>
#include <QImage>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/document/stepwright_doc.h"
#include "app/overview/overview_strip.h"
#include "app/view/stepwright_view.h"
#include "bench_chart.h"
#include "core/play/key_event_time.h"

using namespace stepwright;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 56;

struct Figures {
    double firstBuildMs = 0;
    double repaintMs = 0;
    double afterToggleMs = 0;
};

Figures Measure(int rows) {
    auto document = std::make_unique<CStepwrightDoc>();
    auto view = std::make_unique<CStepwrightView>(document.get());
    document->ResetChart(bench::GeneratedChart(rows, rows / 50));
    view->resize(1280, 600);
    view->OnInitialUpdate();
    OverviewStrip strip(*view);
    strip.resize(kWidth, kHeight);
    QImage surface(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);

    Figures figures;
    const double start = SteadyNowMs();
    strip.render(&surface);
    figures.firstBuildMs = SteadyNowMs() - start;
    uint32_t cursor = 0;
    figures.repaintMs = bench::MedianMilliseconds(50, [&] {
        view->SetSelection({static_cast<int32_t>(cursor), cursor});
        cursor = (cursor + 97) % static_cast<uint32_t>(rows);
        strip.render(&surface);
    });
    const int32_t middle = rows / 2;
    figures.afterToggleMs = bench::MedianMilliseconds(50, [&] {
        view->SetSelection({middle, static_cast<uint32_t>(middle)});
        document->EditableChart().TogglePanel(1, middle, static_cast<uint32_t>(middle));
        document->NotifyStepsChanged(middle, middle);
        strip.render(&surface);
    });
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const Figures small = Measure(1'000);
    const Figures large = Measure(200'000);
    for (const auto& [rows, figures] : {std::pair{1'000, small}, std::pair{200'000, large}})
        std::printf(
            "%7d rows: first build %.2f ms, repaint %.3f ms, repaint after a note %.3f ms\n", rows,
            figures.firstBuildMs, figures.repaintMs, figures.afterToggleMs);
    std::printf("repaint at %d px, 200,000 rows against 1,000: %.2fx\n", kWidth,
                large.repaintMs / small.repaintMs);
    return 0;
}
