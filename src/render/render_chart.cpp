/*
 * Paints one region of the chart by clipping the painter to it and having ChartPieces draw layers
 * from back to front, so the order of the calls decides what covers what. The overload taking
 * RenderOptions lays out a temporary scene and hands it to the other, which does the painting.
 */
#include "render/render_chart.h"

#include <algorithm>

#include "render/chart_pieces.h"

namespace stepwright {

bool RenderChart(QPainter& painter, const ChartData& chart, const RenderOptions& options) {
    return RenderChart(painter, chart, ChartScene(chart, options.layout), options.paint);
}

bool RenderChart(QPainter& painter, const ChartData& chart, const ChartScene& scene,
                 const PaintOptions& options) {
    if (!scene.IsDrawable()) return false;
    // An empty region counts as success; false is kept for a scene that can't be drawn.
    if (options.regionWidth <= 0) return true;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.translate(-options.regionX, 0);
    // The whole drawing is content width by height; a tile on the lowest
    // rows reaches below it and must be cut there, as in a full drawing.
    const int64_t left = std::max(options.regionX, 0);
    // Summed in 64 bits so a large regionX can't overflow. With regionX -50, width 200 and content
    // width 1000, left is 0 and right, exclusive, is 150.
    const int64_t right =
        std::min<int64_t>(int64_t{options.regionX} + options.regionWidth, scene.ContentWidth());
    if (left < right) {
        const QRect visible(static_cast<int>(left), 0, static_cast<int>(right - left),
                            scene.Height());
        // A clip the caller has set is narrowed, not replaced.
        painter.setClipRect(visible, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        ChartPieces pieces(painter, chart, scene, options.regionX, options.regionWidth);
        pieces.DrawBackground();
        pieces.DrawBeatLines(options.hairlineBeatLines);
        if (options.waveform) options.waveform->Draw(painter, left, right);
        pieces.DrawCommandRowBands(options.fitTilesToRows);
        if (options.drawSelection)
            pieces.DrawSelection(options.anchorRow, options.cursorRow, options.fitTilesToRows);
        pieces.DrawCommandMarkers(options.cursorRow);
        pieces.DrawNotes(options.fitTilesToRows);
        if (options.commandLabels) pieces.DrawCommandLabels();
    }
    painter.restore();
    return true;
}

}  // namespace stepwright
