// The song behind the columns: which moment each pixel row stands for, and
// the band drawn from the envelope there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include <QPainter>

#include "core/assist_ticks.h"
#include "render/chart_pieces.h"
#include "render/envelope_maxima.h"
#include "render/song_timeline.h"
#include "render/waveform_bands.h"
#include "render_test_support.h"

namespace stepwright {
namespace {

using test::EmptyChart;

// Tick 4 at speed 1 and height 200: rows 4 pixels apart, 48 rows (192
// pixels) to a column; at 120 BPM a row is 125 ms, a pixel 31.25 ms.
const LayoutOptions kLayout{1, false, 200};

ChartData TimedChart(int rows, int startHundredths) {
    ChartData chart = EmptyChart(rows, 4);
    chart.Song.BPM = L"120";
    chart.Song.STARTTIME = startHundredths;
    return chart;
}

// From the chart's row-time table, as playback builds it.
SongTimeline::RowTime TimesOf(ChartData& chart) {
    chart.BuildRowTimes();
    return [&chart](int32_t row) { return RowSoundTime(chart, row); };
}

TEST(SongTimeline, RowsAtTheirPlaybackTimesAndEvenTimeBetween) {
    ChartData chart = TimedChart(100, 100);
    chart.RowCommands[2] = {L"|D500|"};  // a pause after row 2
    const ChartScene scene(chart, kLayout);
    const SongTimeline timeline(chart, scene, TimesOf(chart));
    struct Case {
        int64_t column, y;
        double ms;
    };
    for (const Case& c :
         {Case{0, 0, 1000},                 // row 0 at the start time
          Case{0, 2, 1062.5},               // half-way to row 1
          Case{0, 4, 1125},                 // row 1
          Case{0, 8, 1250},                 // row 2
          Case{0, 10, 1562.5},              // the pause spread over the rows' distance
          Case{0, 12, 1875},                // row 3: 125 ms and the pause later
          Case{0, 190, 1875 + 44.5 * 125},  // between rows 47 and 48
          Case{0, 192, 1875 + 45 * 125},    // the foot of column 0 is the top of column 1
          Case{1, 0, 1875 + 45 * 125}}) {   // row 48
        const std::optional<double> ms = timeline.TimeAt(c.column, c.y);
        ASSERT_TRUE(ms) << c.column << "," << c.y;
        EXPECT_DOUBLE_EQ(*ms, c.ms) << c.column << "," << c.y;
    }
    EXPECT_EQ(timeline.LastColumn(), 2);
    EXPECT_FALSE(timeline.TimeAt(3, 0));
    EXPECT_FALSE(timeline.TimeAt(0, 193));
}

TEST(SongTimeline, GoesOnAtTheLastTempoToTheEndLine) {
    ChartData chart = TimedChart(10, 0);
    chart.RowCommands[5] = {L"|B240|"};
    const ChartScene scene(chart, kLayout);
    const SongTimeline timeline(chart, scene, TimesOf(chart));
    // Rows 1..5 at 125 ms, rows 6..9 at 62.5 ms: row 9 at 875 ms, y 36; at
    // 240 BPM a pixel is 15.625 ms. Ten rows are two and a half beats: the
    // end line is the third beat's, at y 48.
    EXPECT_DOUBLE_EQ(*timeline.TimeAt(0, 36), 875);
    EXPECT_DOUBLE_EQ(*timeline.TimeAt(0, 40), 875 + 4 * 15.625);
    EXPECT_DOUBLE_EQ(*timeline.TimeAt(0, 48), 875 + 12 * 15.625);
    EXPECT_FALSE(timeline.TimeAt(0, 49));
    EXPECT_FALSE(timeline.TimeAt(0, 192));
    EXPECT_EQ(timeline.LastColumn(), 0);
    EXPECT_FALSE(timeline.TimeAt(1, 0));
}

// A loud song under a short chart: no band below the chart's end line.
TEST(WaveformBands, NothingBelowTheEndLine) {
    ChartData chart = TimedChart(64, 0);  // 16 beats: the end line at y 256 of a 400 column
    const LayoutOptions layout{1, false, 400};
    const ChartScene scene(chart, layout);
    auto loud = std::make_shared<SongEnvelope>();
    loud->peak.assign(60'000, 0.9f);
    loud->rms.assign(60'000, 0.5f);
    const WaveformBands bands(SongTimeline(chart, scene, TimesOf(chart)), loud, scene.ColumnWidth(),
                              scene.PanelCount(), WaveformStrength::Normal);
    QImage image(scene.ContentWidth(), scene.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    bands.Draw(painter, 0, scene.ContentWidth());
    painter.end();
    EXPECT_NE(test::PixelsNot(image, QRect(0, 0, image.width(), 256), test::kWhite), "");
    EXPECT_EQ(
        test::PixelsNot(image, QRect(0, 257, image.width(), image.height() - 257), test::kWhite),
        "");
}

// Loud from 2,000 to 2,100 ms (peak 0.9, RMS 0.5), silent elsewhere; at 31.25
// ms a pixel that is pixel rows 64 to 67 of the first column.
std::shared_ptr<const SongEnvelope> BurstAt2000() {
    auto envelope = std::make_shared<SongEnvelope>();
    envelope->peak.assign(10'000, 0.0f);
    envelope->rms.assign(10'000, 0.0f);
    for (int ms = 2000; ms < 2100; ++ms) {
        envelope->peak[ms] = 0.9f;
        envelope->rms[ms] = 0.5f;
    }
    return envelope;
}

// Brute force over the milliseconds a stretch touches, against the blocks.
TEST(EnvelopeMaxima, LoudestOfAnyStretchAsAScanFindsIt) {
    auto envelope = std::make_shared<SongEnvelope>();
    std::mt19937 random(5);
    std::uniform_real_distribution<float> level(0.0f, 1.0f);
    for (int ms = 0; ms < 20'000; ++ms) {
        envelope->peak.push_back(level(random));
        envelope->rms.push_back(level(random) / 2);
    }
    const EnvelopeMaxima maxima(envelope);
    const auto scan = [&](double from, double to) {
        if (to < from) std::swap(from, to);
        EnvelopeLevels found;
        const int64_t first = std::max<int64_t>(int64_t(std::floor(from)), 0);
        for (int64_t ms = first; ms < 20'000 && (ms < to || ms == first); ++ms) {
            found.peak = std::max(found.peak, envelope->peak[ms]);
            found.rms = std::max(found.rms, envelope->rms[ms]);
        }
        return found;
    };
    std::uniform_real_distribution<double> time(-500, 20'500);
    for (int i = 0; i < 2000; ++i) {
        const double from = time(random), to = i % 2 ? from + time(random) / 1000 : time(random);
        if (std::max(from, to) < 0 || std::min(from, to) >= 20'000) continue;
        const EnvelopeLevels expected = scan(from, to), found = maxima.Between(from, to);
        ASSERT_EQ(found.peak, expected.peak) << from << " to " << to;
        ASSERT_EQ(found.rms, expected.rms) << from << " to " << to;
    }
    // Outside the song, and times no song reaches: silence, at once.
    EXPECT_EQ(maxima.Between(-900, -1).peak, 0.0f);
    EXPECT_EQ(maxima.Between(20'000, 1e30).peak, 0.0f);
    EXPECT_EQ(maxima.Between(std::nan(""), 5).peak, 0.0f);
    EXPECT_EQ(maxima.Between(-1e30, 1e30).peak,
              *std::max_element(envelope->peak.begin(), envelope->peak.end()));
}

// The band's colour as it shows over `under`, blended as the renderer
// blends its pictures.
QColor Over(const QColor& band, const QColor& under) {
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(under);
    QImage source(1, 1, QImage::Format_ARGB32_Premultiplied);
    source.setPixel(0, 0, qPremultiply(band.rgba()));
    QPainter painter(&pixel);
    painter.drawImage(0, 0, source);
    painter.end();
    return pixel.pixelColor(0, 0);
}

int Distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

TEST(WaveformBands, BandOnlyInsideThePanelsWhereTheSongIsLoud) {
    for (const LayoutOptions layout : {kLayout, LayoutOptions{1, true, 200}}) {
        ChartData chart = TimedChart(300, 0);
        const ChartScene scene(chart, layout);
        const WaveformBands bands(SongTimeline(chart, scene, TimesOf(chart)), BurstAt2000(),
                                  scene.ColumnWidth(), scene.PanelCount());
        const QImage without = test::RenderWhole(chart, layout);
        const QImage with =
            test::RenderWhole(chart, layout, {.drawSelection = false, .waveform = &bands});
        ASSERT_EQ(with.size(), without.size());
        const int panels = 16 * scene.PanelCount();
        int changed = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y)) continue;
                ++changed;
                EXPECT_TRUE(x >= 16 && x < 16 + panels && y >= 64 && y <= 67) << x << "," << y;
            }
        EXPECT_GT(changed, 0);
        // Centred on the panels: full level is half their width; peak 0.9, RMS 0.5.
        const WaveformColours colours = WaveformColoursOf(WaveformStrength::Normal);
        const int peak = panels * 9 / 20, rms = panels / 4;
        EXPECT_EQ(QColor(with.pixel(16 + (panels - peak) / 2, 65)),
                  Over(colours.peak, kPageColour));
        EXPECT_EQ(QColor(with.pixel(16 + (panels - peak) / 2 - 1, 65)), kPageColour);
        EXPECT_EQ(QColor(with.pixel(16 + (panels - rms) / 2, 65)), Over(colours.rms, kPageColour));
        EXPECT_EQ(QColor(with.pixel(16 + (panels + rms) / 2 - 1, 65)),
                  Over(colours.rms, kPageColour));
        EXPECT_EQ(QColor(with.pixel(16 + (panels + peak) / 2, 65)), kPageColour);
        // Row 64 is a measure line: the band lies over it, and the line goes
        // on beside the band.
        EXPECT_EQ(QColor(with.pixel(16 + panels / 2, 64)), Over(colours.rms, kMeasureColour));
        EXPECT_EQ(QColor(with.pixel(16 + (panels - peak) / 2 - 1, 64)), kMeasureColour);
        EXPECT_EQ(QColor(with.pixel(16 + (panels + peak) / 2, 64)), kMeasureColour);
    }
}

// Each strength's band stands apart from the page and from every colour the
// drawing has beside it, over the page and over a beat line alike; a
// stronger one is darker, the weakest and the strongest clearly apart.
TEST(WaveformBands, EveryStrengthHasAColourOfItsOwn) {
    const WaveformStrength strengths[] = {WaveformStrength::Light, WaveformStrength::Normal,
                                          WaveformStrength::Strong};
    const QColor others[] = {kPageColour, kBeatColour, kMeasureColour, kCommandColour,
                             kSelectionColour};
    int previousLightness = 256;
    for (const WaveformStrength strength : strengths) {
        const WaveformColours colours = WaveformColoursOf(strength);
        for (const QColor& band : {colours.peak, colours.rms})
            for (const QColor& under : {kPageColour, kBeatColour}) {
                const QColor shown = Over(band, under);
                for (const QColor& other : others)
                    EXPECT_GE(Distance(shown, other), 60)
                        << shown.name().toStdString() << " against " << other.name().toStdString();
            }
        // Green: the drawing's other colours are red, pink and blue.
        for (const QColor& band : {colours.peak, colours.rms}) {
            const QColor shown = Over(band, kPageColour);
            EXPECT_GT(shown.green(), shown.red() + 20);
            EXPECT_GT(shown.green(), shown.blue() + 20);
        }
        const int lightness = Over(colours.rms, kPageColour).lightness();
        EXPECT_LT(lightness, previousLightness);
        previousLightness = lightness;
    }
    EXPECT_GE(Distance(Over(WaveformColoursOf(WaveformStrength::Light).rms, kPageColour),
                       Over(WaveformColoursOf(WaveformStrength::Strong).rms, kPageColour)),
              60);
}

TEST(WaveformBands, RegionsPaintedAloneMatchTheWholeDrawing) {
    ChartData chart = TimedChart(600, 0);
    auto envelope = std::make_shared<SongEnvelope>();
    for (int ms = 0; ms < 60'000; ++ms) {
        envelope->peak.push_back(float(ms % 500) / 500.0f);
        envelope->rms.push_back(float(ms % 500) / 1000.0f);
    }
    const ChartScene scene(chart, kLayout);
    const WaveformBands bands(SongTimeline(chart, scene, TimesOf(chart)), envelope,
                              scene.ColumnWidth(), scene.PanelCount());
    const QImage whole =
        test::RenderWhole(chart, kLayout, {.drawSelection = false, .waveform = &bands});
    for (const auto& [left, width] : {std::pair{0, 50}, std::pair{50, 100}, std::pair{137, 300}}) {
        const QImage part = test::RenderRegion(
            chart, kLayout,
            {.drawSelection = false, .regionX = left, .regionWidth = width, .waveform = &bands});
        EXPECT_EQ(part, whole.copy(left, 0, width, whole.height())) << left;
    }
}

}  // namespace
}  // namespace stepwright
