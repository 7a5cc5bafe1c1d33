// One playback tick of the chart view must cost no more on a 200,000-row
// chart than on a 1,000-row chart: a position query, a row lookup and the
// repaint of the rows whose marking changed.
//
// A 1920 x 1080 view at speed 8, doubles, plays a silent song through the
// sound layer (SDL's dummy driver unless SDL_AUDIODRIVER says otherwise);
// the chart's start time is set so that its middle rows play during the song,
// with the view scrolled to them. For four seconds the benchmark
// calls the view's tick every 30 ms and lets the window paint what the tick
// asked for, timing both together. Prints, per chart, the median cost of
// ticks that moved the playing row and of those that did not, the area they
// painted, the median of 20,000 ticks back to back (nearly all keep the row;
// too short to time one by one), and for comparison a repaint of the whole
// window.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/commands/command_ids.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "bench_chart.h"
#include "sound/sound_system.h"

using namespace stepwright;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

bool WriteSilentSong(const QString& path, int seconds) {
    constexpr quint32 kRate = 44100;
    const quint32 bytes = kRate * 2 * quint32(seconds);
    QByteArray header(
        "RIFF....WAVEfmt ....\x01\x00\x01\x00........\x02\x00\x10\x00"
        "data....",
        44);
    qToLittleEndian<quint32>(36 + bytes, header.data() + 4);
    qToLittleEndian<quint32>(16, header.data() + 16);
    qToLittleEndian<quint32>(kRate, header.data() + 24);
    qToLittleEndian<quint32>(kRate * 2, header.data() + 28);
    qToLittleEndian<quint32>(bytes, header.data() + 40);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(header + QByteArray(int(bytes), '\0')) == 44 + bytes;
}

// Counts what the view's window paints.
class PaintCounter : public QObject {
public:
    long long pixels = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += qint64(rect.width()) * rect.height();
        return false;
    }
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    double moving = 0, still = 0, whole = 0;
    double quick = 0;  // microseconds
    size_t movingTicks = 0, stillTicks = 0;
    double paintedPerMove = 0, paintedPerWhole = 0;
};

Figures Measure(int rows, const QString& folder) {
    auto doc = std::make_unique<CStepwrightDoc>();
    auto view = std::make_unique<CStepwrightView>(doc.get());
    ChartData chart = bench::GeneratedChart(rows, rows / 50);
    chart.Song.SONGFILE.clear();  // song.mp3
    const int middle = rows / 2;
    chart.BuildRowTimes();
    chart.Song.STARTTIME = -static_cast<int>((chart.TimeOfRow(middle) - 500) / 10);
    doc->ResetChart(chart);
    doc->SetPathName(folder + QStringLiteral("/chart.ptn"));

    view->show();
    view->resize(view->size() + QSize(kWidth, kHeight) - view->viewport()->size());
    view->OnInitialUpdate();
    view->SendCommand(cmd::ViewDouble);
    view->SendCommand(cmd::Speed8);
    view->horizontalScrollBar()->setValue(view->Scene().Layout()[size_t(middle)].x);
    PaintCounter counter;
    view->viewport()->installEventFilter(&counter);
    QCoreApplication::processEvents();

    Figures figures;
    std::vector<double> moving, still, whole;
    long long movingPixels = 0;
    auto timed = [](const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    view->SendCommand(cmd::Play);
    if (!view->IsPlaying()) {
        std::fprintf(stderr, "the song does not play\n");
        return figures;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 4000) {
        QThread::msleep(30);
        const uint32_t before = view->CursorRow();
        counter.pixels = 0;
        // Posted events only: the paint the tick asked for, not the view's
        // own timer, which this loop stands in for.
        const double ms = timed([&] {
            view->OnTimer();
            QCoreApplication::sendPostedEvents();
        });
        if (view->CursorRow() != before) {
            moving.push_back(ms);
            movingPixels += counter.pixels;
        } else {
            still.push_back(ms);
        }
    }
    // Ticks that keep the row cost microseconds: back to back, many of them.
    std::vector<double> quick;
    for (int i = 0; i < 20000; ++i)
        quick.push_back(timed([&] {
            view->OnTimer();
            QCoreApplication::sendPostedEvents();
        }));
    figures.quick = Median(quick) * 1000;
    view->OnStop();
    counter.pixels = 0;
    for (int i = 0; i < 21; ++i)
        whole.push_back(timed([&] {
            view->Redraw();
            QCoreApplication::sendPostedEvents();
        }));
    figures.paintedPerWhole = double(counter.pixels) / 21;
    view->viewport()->removeEventFilter(&counter);
    figures.moving = Median(moving);
    figures.still = Median(still);
    figures.whole = Median(whole);
    figures.movingTicks = moving.size();
    figures.stillTicks = still.size();
    figures.paintedPerMove = moving.empty() ? 0 : double(movingPixels) / double(moving.size());
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    if (SoundSystem::start() != SoundError::None) {
        std::fprintf(stderr, "no sound: %s\n", SoundSystem::lastDetail().c_str());
        return 1;
    }
    QTemporaryDir dir;
    if (!WriteSilentSong(dir.filePath(QStringLiteral("song.mp3")), 5)) return 1;

    std::printf(
        "Playback tick of a %d x %d view at speed 8, doubles (median ms; position, lookup and paint)\n",
        kWidth, kHeight);
    std::printf(
        "              row moved (ticks)  row kept (ticks)  painted per move  whole-window repaint (px)"
        "  back-to-back tick (us)\n");
    const int kRows[] = {1'000, 200'000};
    Figures figures[2];
    for (int i = 0; i < 2; ++i) {
        figures[i] = Measure(kRows[i], dir.path());
        const Figures& f = figures[i];
        std::printf("  %7d rows %9.3f (%3zu) %11.3f (%3zu) %11.0f px %11.3f (%.0f) %16.2f\n",
                    kRows[i], f.moving, f.movingTicks, f.still, f.stillTicks, f.paintedPerMove,
                    f.whole, f.paintedPerWhole, f.quick);
    }
    std::printf(
        "  200,000 / 1,000: row moved %.2f, row kept %.2f, back to back %.2f (target at most 1.2)\n",
        figures[1].moving / figures[0].moving, figures[1].still / figures[0].still,
        figures[1].quick / figures[0].quick);
    SoundSystem::shutdown();
    return 0;
}
