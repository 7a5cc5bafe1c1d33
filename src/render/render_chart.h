#pragma once
// The one way a chart is drawn: the view, printing, the picture export and
// the command-line tool all paint through RenderChart.
//
// Any region of the drawing can be painted alone and gets exactly the pixels
// the whole drawing has there, so the view paints only its window and the
// export can render a long chart in strips; nothing as wide as the chart is
// ever allocated.

#include <QPainter>

#include "core/chart_data.h"
#include "core/row_layout.h"
#include "render/chart_scene.h"
#include "render/waveform_bands.h"

namespace stepwright {

struct PaintOptions {
    int32_t cursorRow = 0;      // gets the blue check mark
    int32_t anchorRow = 0;      // the selection runs from anchor to cursor
    bool drawSelection = true;  // the export leaves the selection out
    // The region painted: drawing x from regionX to regionX + regionWidth - 1,
    // the drawing's full height. Drawing x = regionX lands at the painter's
    // x = 0. Pixels outside the drawing (x < 0 or x >= content width) are
    // left as they are; the caller fills them as it likes.
    int regionX = 0;
    int regionWidth = 0;
    // The song's envelope over the panels (under the notes), laid out from
    // the same scene; only the view sets it, so prints and exports never
    // show it.
    const WaveformBands* waveform = nullptr;
    // The values of each row's commands written in its band. A reading aid
    // for editing, like the waveform: prints and exports keep the picture
    // they always had, whose pixels must not depend on the fonts installed.
    bool commandLabels = false;
    // Beat and measure lines also drawn one device pixel wide, whatever the
    // painter's scale: a page shown scaled down (print preview at 50 %) keeps
    // lines that are thinner than a screen pixel there.
    bool hairlineBeatLines = false;
    // Notes that would cover the next note of their panel drawn smaller, and
    // the bands of the cursor, the selection and the commands over their own
    // rows only, where rows lie closer than a tile. Only the view sets it:
    // prints and exports keep the whole tiles of the picture they always had.
    bool fitTilesToRows = false;
};

struct RenderOptions {
    LayoutOptions layout;  // speed, single or doubles, height
    PaintOptions paint;
};

// Lays the chart out and paints the region. Returns false, painting nothing,
// when the height holds no measure at the speed.
bool RenderChart(QPainter& painter, const ChartData& chart, const RenderOptions& options);

// Paints the region from a scene laid out before from this chart (the view
// keeps one between repaints). Returns false, painting nothing, when the
// scene is not drawable.
bool RenderChart(QPainter& painter, const ChartData& chart, const ChartScene& scene,
                 const PaintOptions& options);

}  // namespace stepwright
