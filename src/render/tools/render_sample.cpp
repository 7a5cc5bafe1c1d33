// Renders a chart to a PNG file, for looking at the drawing by eye:
//
//   stepwright_render_sample OUT.png [--file CHART.ptn] [--speed S] [--height H]
//                            [--double] [--x X] [--width W] [--cursor C] [--anchor A]
//
// Without --file it draws a made-up chart with notes, long notes of every
// length, tick changes and row commands.

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/chart_data.h"
#include "render/render_chart.h"

using namespace stepwright;

namespace {

ChartData SampleChart() {
    ChartData chart;
    chart.StepRows.assign(400, std::wstring(kEmptyStepRow));
    auto put = [&](int row, int panel, wchar_t code) {
        chart.StepRows[static_cast<size_t>(row)][static_cast<size_t>(panel)] = code;
    };
    for (int row = 0; row < 400; row += 2) put(row, (row / 2) % 10, L'1');
    for (int panel = 0; panel < 10; ++panel)
        for (int row = 0; row <= panel; ++row)
            put(60 + panel * 14 + row, panel, L'4');          // lengths 1..10
    for (int row = 0; row < 6; ++row) put(row, 2, L'4');      // starts on row 0
    for (int row = 380; row < 400; ++row) put(row, 7, L'4');  // ends on the last row
    chart.RowCommands[0] = {L"|B150|"};
    chart.RowCommands[40] = {L"|T8|"};
    chart.RowCommands[120] = {L"#DELAY:500;"};
    chart.RowCommands[200] = {L"|T2|"};
    chart.RowCommands[260] = {L"|T4|"};
    chart.RowCommands[400] = {L"|B100|"};  // after the last row: no mark
    return chart;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: %s OUT.png [--file F] [--speed S] [--height H] [--double] ...\n",
                     argv[0]);
        return 2;
    }
    ChartData chart = SampleChart();
    RenderOptions options;
    options.layout = {1, false, 600};
    options.paint = {40, 30, true, 0, -1};
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "0";
        if (arg == "--double") {
            options.layout.doubles = true;
            continue;
        }
        ++i;
        if (arg == "--file" && !chart.LoadChart(value)) {
            std::fprintf(stderr, "cannot read %s\n", value);
            return 1;
        }
        if (arg == "--speed") options.layout.speed = static_cast<uint32_t>(std::atoi(value));
        if (arg == "--height") options.layout.height = static_cast<uint32_t>(std::atoi(value));
        if (arg == "--x") options.paint.regionX = std::atoi(value);
        if (arg == "--width") options.paint.regionWidth = std::atoi(value);
        if (arg == "--cursor") options.paint.cursorRow = std::atoi(value);
        if (arg == "--anchor") options.paint.anchorRow = std::atoi(value);
    }
    const ChartScene scene(chart, options.layout);
    if (options.paint.regionWidth < 0)
        options.paint.regionWidth = scene.ContentWidth() - options.paint.regionX;
    QImage image(options.paint.regionWidth, static_cast<int>(options.layout.height),
                 QImage::Format_RGB32);
    image.fill(QColor(200, 200, 200));
    QPainter painter(&image);
    const bool drawn = RenderChart(painter, chart, scene, options.paint);
    painter.end();
    if (!drawn) {
        std::fprintf(stderr, "the height holds no measure\n");
        return 1;
    }
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
