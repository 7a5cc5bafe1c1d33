#pragma once
// The six pieces a chart drawing is made of, each painting one layer over one
// region of the drawing; later pieces paint over earlier ones. The painter
// works in the drawing's own coordinates (the caller translates and clips),
// and only the rows and lines of the columns that meet the region are
// visited, so the cost follows the region, not the chart.
//
// Pixel rules: antialiasing off; a one-pixel line leaves out its end point
// and a band from (x1, y1) to (x2, y2) covers x1..x2-1 and y1..y2-1. Every
// band's outline has its fill colour, so bands and lines are filled
// rectangles, which hit exactly those pixels whatever the painter's pen state.

#include <QColor>
#include <QPainter>

#include "core/chart_data.h"
#include "render/chart_scene.h"
#include "render/tile_sheets.h"

namespace stepwright {

inline const QColor kPageColour{255, 255, 255};
inline const QColor kBeatColour{255, 200, 245};
inline const QColor kMeasureColour{255, 0, 0};
inline const QColor kCommandColour{151, 221, 255};
inline const QColor kSelectionColour{255, 200, 245};
inline const QColor kCommandLabelColour{0, 40, 150};

class ChartPieces {
public:
    // The scene must be drawable and laid out from this chart. The region is
    // the drawing's x range [left, left + width), full height.
    ChartPieces(QPainter& painter, const ChartData& chart, const ChartScene& scene, int left,
                int width);

    // White page over the region, within the drawing's width.
    void DrawBackground();
    // Pink beat lines and red measure lines of the columns in the region;
    // with `hairlines` each is also stroked with a cosmetic pen along its
    // middle, which covers at least one device pixel at any scale.
    void DrawBeatLines(bool hairlines = false);
    // Light-blue band over the panels of every row with row commands. Fitted:
    // over that row alone (RowBandHeight), not a tile down over the next ones.
    void DrawCommandRowBands(bool fitted = false);
    // Pink band over the panels of the rows from min(anchor, cursor) to
    // max(anchor, cursor); rows that do not exist are skipped. Fitted: each
    // row's band over that row alone.
    void DrawSelection(int32_t anchor, int32_t cursor, bool fitted = false);
    // Check mark in the left margin of every row with row commands: blue on
    // the cursor row, red elsewhere. Commands after the last row get none.
    void DrawCommandMarkers(int32_t cursor);
    // Notes and long notes (head, body and tail tiles), heads drawn again
    // last so that they lie over the rows that follow them. Fitted: a tile
    // that would cover the next note of its panel shrinks, its shape kept, to
    // the scene's fitted size, centred in the panel at the row's top.
    void DrawNotes(bool fitted = false);
    // Short labels of every row's commands ("B150 T8") written downwards in
    // the left margin below the row's check mark, cut short where the next
    // mark of the column or the column's end leaves no more room.
    void DrawCommandLabels();

private:
    TileRole LongNoteRole(int32_t row, int panel) const;
    bool IsLongNote(int32_t row, int panel) const;
    void DrawTile(const QRect& target, const QImage& sheet, const QRect& source);

    QPainter& painter_;
    const ChartData& chart_;
    const ChartScene& scene_;
    int64_t left_;
    int64_t right_;
    RowRange rows_;
};

}  // namespace stepwright
