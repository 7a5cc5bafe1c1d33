#pragma once
// The overview under a chart: the whole song's arrows per second over time
// as a filled graph, the tempo changes and pauses as ticks, the part of the
// chart in the window as a frame, the cursor and the playing position as
// lines, and the song's loudness as a faint curve while the waveform is
// shown. A click or drag scrolls the chart there.
//
// The density is kept per measure and brought up to date from the edited row
// on (a note toggled recounts only its measure), so a key press on a long
// chart costs little; the graph is resampled to the strip's width only when
// the density or the width changed.

#include <QImage>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/stats/chart_stats.h"
#include "core/stats/density_profile.h"
#include "core/stats/density_strip.h"

namespace stepwright {

class CStepwrightView;
struct SongEnvelope;

class OverviewStrip : public QWidget {
    Q_OBJECT
public:
    explicit OverviewStrip(CStepwrightView& view, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The density as it stands after the edits so far.
    const DensityProfile& Profile();
    // The chart's figures, from the density the strip keeps.
    ChartStats Stats();
    // The strip's scale for its current width.
    StripScale Scale();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ConnectToView();
    void Refresh();
    void ScrollTo(double x);
    void BuildLayer(const DensityProfile& profile, const StripScale& scale,
                    const SongEnvelope* envelope);
    void PaintLoudness(QPainter& painter, const StripScale& scale, const SongEnvelope& envelope,
                       int graphHeight);

    CStepwrightView& m_view;
    DensityProfile m_profile;
    // The graph, the loudness and the ticks at the strip's size, made again
    // when the density, the size or the song's loudness changed.
    QImage m_layer;
    bool m_layerStale = true;
    std::shared_ptr<const SongEnvelope> m_layerEnvelope;
};

}  // namespace stepwright
