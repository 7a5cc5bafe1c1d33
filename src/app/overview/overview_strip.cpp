/*
 * Draws a chart's note density over time as a narrow strip and scrolls the view to the place
 * clicked. Edits only mark the density profile invalid and the cached image stale; the recount
 * happens in Profile(), which painting, scaling and clicking go through first. BuildLayer renders
 * the graph, loudness and ticks into m_layer, and paintEvent copies that image and adds the frame,
 * cursor and playing line. Signals that move just those lines therefore call update() and not
 * Refresh().
 */
#include "app/overview/overview_strip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "analysis/song_envelope.h"
#include "app/document/stepwright_doc.h"
#include "app/settings/waveform_setting.h"
#include "app/view/stepwright_view.h"
#include "app/view/view_waveform.h"
#include "sound/sound_stream.h"

namespace stepwright {
namespace {

constexpr int kStripHeight = 56;
// Room above the graph for the tempo and pause ticks.
constexpr int kMarkerBand = 6;
// Bits, so one pixel can hold both kinds: 1 | 2 gives 3, and the pause bit is tested first when
// drawing.
constexpr uint8_t kTempoTick = 1;
constexpr uint8_t kPauseTick = 2;

const QColor kStripColour{248, 248, 252};
const QColor kGraphColour{90, 120, 200};
const QColor kLoudnessColour{0, 150, 60, 70};
const QColor kTempoColour{230, 120, 0};
const QColor kPauseColour{150, 60, 200};
const QColor kFrameColour{40, 40, 40};
const QColor kCursorColour{220, 0, 0};
const QColor kPlayingColour{0, 160, 0};

}  // namespace

OverviewStrip::OverviewStrip(CStepwrightView& view, QWidget* parent)
    : QWidget(parent), m_view(view), m_profile(view.IsDouble()) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Promises Qt that paintEvent covers the whole widget, so the background is not cleared first.
    // Both the plain fill for an empty chart and the full-size layer image keep that promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setToolTip(tr("초당 노트 수. 누르거나 끌면 차트가 그곳으로 갑니다."));
    ConnectToView();
}

QSize OverviewStrip::sizeHint() const { return {400, kStripHeight}; }

// The view needs its document by now, since the connections are made to that one object.
void OverviewStrip::ConnectToView() {
    CStepwrightDoc* document = m_view.GetDocument();
    connect(document, &CStepwrightDoc::rowsChanged, this, [this](int32_t fromRow) {
        m_profile.Invalidate(fromRow);
        Refresh();
    });
    // The change is confined to the arrows in a row range, so both ends are passed on, unlike
    // rowsChanged, which invalidates from a row on.
    connect(document, &CStepwrightDoc::stepsChanged, this, [this](int32_t first, int32_t last) {
        m_profile.InvalidateArrows(first, last);
        Refresh();
    });
    connect(document, &CStepwrightDoc::songFieldChanged, this, [this](SongField field) {
        // A change to one of these fields recounts the chart from row 0; other fields leave the
        // strip alone.
        if (field == SongField::BPM || field == SongField::TICKCOUNT ||
            field == SongField::STARTTIME) {
            m_profile.Invalidate(0);
            Refresh();
        }
    });
    connect(document, &CStepwrightDoc::chartReplaced, this, [this] {
        m_profile.Invalidate(0);
        Refresh();
    });
    connect(&m_view, &CStepwrightView::viewOptionsChanged, this, [this] {
        m_profile.SetDoubles(m_view.IsDouble());
        Refresh();
    });
    connect(&m_view, &CStepwrightView::positionChanged, this, qOverload<>(&QWidget::update));
    connect(m_view.horizontalScrollBar(), &QScrollBar::valueChanged, this,
            qOverload<>(&QWidget::update));
    connect(&m_view.PlaybackTimer(), &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(&m_view, &CStepwrightView::playbackChanged, this, qOverload<>(&QWidget::update));
    // A plain update is enough: paintEvent notices by itself that the envelope differs from the
    // one in the layer.
    connect(&WaveformSetting::Instance(), &WaveformSetting::changed, this,
            qOverload<>(&QWidget::update));
    // The song's loudness arrives when its analysis is done, after opening.
    connect(&m_view.Waveform(), &ViewWaveform::changed, this, qOverload<>(&QWidget::update));
}

void OverviewStrip::Refresh() {
    m_layerStale = true;
    update();
}

// The handlers only mark what changed, so several edits between two repaints are brought in by one
// Update. The reference is to the member and shows later updates too.
const DensityProfile& OverviewStrip::Profile() {
    m_profile.Update(m_view.GetDocument()->Chart());
    return m_profile;
}

ChartStats OverviewStrip::Stats() {
    return ComputeChartStats(m_view.GetDocument()->Chart(), m_profile);
}

StripScale OverviewStrip::Scale() { return StripOfProfile(Profile(), width()); }

void OverviewStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const DensityProfile& profile = Profile();
    if (profile.Bins().empty()) {
        painter.fillRect(rect(), kStripColour);
        return;
    }
    const StripScale scale = StripOfProfile(profile, width());
    const bool waveformOn = WaveformSetting::Instance().IsOn();
    const std::shared_ptr<const SongEnvelope> envelope =
        waveformOn ? m_view.Waveform().Envelope() : nullptr;
    // Switching the waveform off makes envelope null, which differs from the stored pointer and
    // rebuilds the layer without loudness. m_layerEnvelope shares ownership, so the old envelope's
    // address cannot be reused by a new one and fool the comparison.
    if (m_layerStale || m_layer.size() != size() || m_layerEnvelope != envelope) {
        BuildLayer(profile, scale, envelope.get());
        m_layerEnvelope = envelope;
        m_layerStale = false;
    }
    // The graph changes only with the chart; a repaint for the cursor or the
    // playing position copies it and draws the lines.
    painter.drawImage(0, 0, m_layer);

    // The part of the chart in the window.
    const ChartScene& scene = m_view.Scene();
    if (scene.IsDrawable()) {
        const int64_t left = m_view.ScrollPosition();
        const RowRange inSight = scene.RowsBetween(left, left + m_view.viewport()->width());
        if (inSight.last > inSight.first) {
            const int from = PixelOfRow(profile, scale, static_cast<int32_t>(inSight.first));
            const int to = PixelOfRow(profile, scale, static_cast<int32_t>(inSight.last));
            painter.setPen(kFrameColour);
            painter.setBrush(Qt::NoBrush);
            // A one-pixel pen draws a rectangle one pixel larger than its size, hence height() -
            // 1. On a long chart both ends can fall on the same pixel; a width of at least 1 keeps
            // the frame visible.
            painter.drawRect(from, 0, std::max(1, to - from), height() - 1);
        }
    }
    const int cursor = PixelOfRow(profile, scale, static_cast<int32_t>(m_view.CursorRow()));
    painter.fillRect(cursor, 0, 1, height(), kCursorColour);
    if (const SoundStream* stream = m_view.PlayingStream())
        painter.fillRect(scale.PixelOfTime(stream->positionMs()), 0, 2, height(), kPlayingColour);
}

void OverviewStrip::BuildLayer(const DensityProfile& profile, const StripScale& scale,
                               const SongEnvelope* envelope) {
    m_layer = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    m_layer.fill(kStripColour);
    QPainter painter(&m_layer);
    const int graphHeight = height() - kMarkerBand;
    if (envelope) PaintLoudness(painter, scale, *envelope, graphHeight);

    // The highest measure under each pixel, so that no peak is lost.
    const std::vector<double> pixels = ResampleDensity(profile.Bins(), scale);
    const double peak = pixels.empty() ? 0 : *std::max_element(pixels.begin(), pixels.end());
    if (peak > 0) {
        for (int x = 0; x < static_cast<int>(pixels.size()); ++x) {
            // Rounds to the nearest pixel. With a graph height of 50 and a peak of 10, a density
            // of 5 gives 0.5 * 49 + 0.5 = 25 pixels, and the peak itself gives 49.
            const int bar =
                static_cast<int>(pixels[static_cast<size_t>(x)] / peak * (graphHeight - 1) + 0.5);
            if (bar > 0) painter.fillRect(x, height() - bar, 1, bar, kGraphColour);
        }
    }
    // A long chart has thousands of commands: each pixel gets one tick, a
    // pause (the rarer) over a tempo change.
    std::vector<uint8_t> ticks(static_cast<size_t>(width()), 0);
    for (const TimingMarker& marker : profile.Markers())
        ticks[static_cast<size_t>(scale.PixelOfTime(marker.timeMs))] |=
            marker.kind == TimingMarker::Kind::Tempo ? kTempoTick : kPauseTick;
    for (int x = 0; x < static_cast<int>(ticks.size()); ++x) {
        const uint8_t tick = ticks[static_cast<size_t>(x)];
        if (tick != 0)
            painter.fillRect(x, 0, 1, kMarkerBand,
                             (tick & kPauseTick) != 0 ? kPauseColour : kTempoColour);
    }
}

// The loudest moment under each pixel, so that a short accent still shows.
void OverviewStrip::PaintLoudness(QPainter& painter, const StripScale& scale,
                                  const SongEnvelope& envelope, int graphHeight) {
    const std::vector<float>& rms = envelope.rms;
    std::vector<float> loudness(static_cast<size_t>(scale.Width()), 0.0f);
    for (int x = 0; x < scale.Width(); ++x) {
        // rms is indexed by millisecond, so each column scans from its own time to the next
        // column's. For a span of -40 to 160 the scan starts at 0; a column wholly before or after
        // the recording has nothing to scan and stays 0.
        const int64_t from = std::max<int64_t>(0, scale.TimeAtX(x));
        const int64_t to =
            std::min<int64_t>(static_cast<int64_t>(rms.size()), scale.TimeAtX(x + 1));
        float loudest = 0;
        for (int64_t ms = from; ms < to; ++ms)
            loudest = std::max(loudest, rms[static_cast<size_t>(ms)]);
        loudness[static_cast<size_t>(x)] = loudest;
    }
    const float peak = loudness.empty() ? 0 : *std::max_element(loudness.begin(), loudness.end());
    // Silence or an empty envelope draws nothing, which also avoids dividing by zero.
    if (peak <= 0) return;
    for (int x = 0; x < static_cast<int>(loudness.size()); ++x) {
        const auto bar = static_cast<int>(loudness[static_cast<size_t>(x)] / peak *
                                          static_cast<float>(graphHeight));
        if (bar > 0) painter.fillRect(x, height() - bar, 1, bar, kLoudnessColour);
    }
}

void OverviewStrip::ScrollTo(double x) {
    const DensityProfile& profile = Profile();
    if (profile.Bins().empty()) return;
    const int32_t row = RowAtStripX(profile, StripOfProfile(profile, width()), x);
    // A negative row would become a huge number when cast to unsigned, so it is raised to 0 first.
    m_view.ScrollRowToMiddle(static_cast<uint32_t>(std::max(0, row)));
}

void OverviewStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) ScrollTo(event->position().x());
}

void OverviewStrip::mouseMoveEvent(QMouseEvent* event) {
    // button() is NoButton in move events, so the held buttons are asked instead.
    if (event->buttons().testFlag(Qt::LeftButton)) ScrollTo(event->position().x());
}

}  // namespace stepwright
