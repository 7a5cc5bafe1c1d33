// Test play draws a frame for every display refresh, so a frame of the
// busiest field must cost a small part of 16 ms. Prints the median and 99th
// percentile of painting a 1920 x 1080 frame with ten lanes and 300 notes in
// sight (a third of them long notes), the notes moving a little every frame
// as they do while the song plays. Given a file name, it saves the last frame
// there as a PNG. Painted into the image format the raster
// window surface uses.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "render/playfield.h"

using namespace stepwright;

namespace {

constexpr QSize kSize(1920, 1080);
constexpr int kNotes = 300;
constexpr int kFrames = 2000;

PlayfieldFrame FrameAt(int index) {
    PlayfieldFrame frame;
    frame.lanes = 10;
    frame.combo = index;
    frame.judgement = QStringLiteral("PERFECT");
    frame.caption = QStringLiteral("6x  DOUBLE");
    const double shift = (index % 60) * 2.0;
    for (int note = 0; note < kNotes; ++note) {
        PlayfieldNote placed;
        placed.lane = note % 10;
        placed.headY = 100 + (note / 10) * 32.0 - shift;
        placed.longNote = note % 3 == 0;
        placed.tailY = placed.longNote ? placed.headY + 120 : placed.headY;
        frame.notes.push_back(placed);
    }
    frame.flash[static_cast<size_t>(index % 10)] = 0.7f;
    return frame;
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QImage surface(kSize, QImage::Format_ARGB32_Premultiplied);
    PlayfieldPainter painter;
    std::vector<double> times;
    times.reserve(kFrames);
    for (int index = 0; index < kFrames; ++index) {
        const PlayfieldFrame frame = FrameAt(index);
        const auto start = std::chrono::steady_clock::now();
        QPainter onSurface(&surface);
        painter.Paint(onSurface, kSize, frame);
        onSurface.end();
        const auto end = std::chrono::steady_clock::now();
        // The first frames scale the tiles; a window does that once too.
        if (index >= 10)
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    // With a file name, the last frame is kept there to look at.
    if (argc > 1) surface.save(QString::fromLocal8Bit(argv[1]));
    std::printf("test play frame, 1920x1080, 10 lanes, %d notes: median %.2f ms, p99 %.2f ms\n",
                kNotes, Percentile(times, 0.5), Percentile(times, 0.99));
    return 0;
}
