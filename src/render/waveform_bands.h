#pragma once
// The song's envelope over the panels of every column: for each pixel row
// a band, centred on the panels, as wide as the loudest moment of the
// stretch of song that row stands for (peak light, RMS darker; full level is
// half the panels' width). Only the view draws it; prints and exports never
// do.
//
// The band is green, a colour nothing else in the drawing has, and lies over
// the beat and measure lines: once the chart is in sync a beat's loudest
// moment is on a line, and a line drawn over it would hide exactly the row
// that shows the sync. It is see-through, by the chosen strength, so the
// lines still show across it.
//
// A column's band is worked out once and kept as a picture of the part of
// its panels the band reaches (transparent between the band's rows), which a
// repaint blends over the page: one call per column instead of one per pixel
// row, and nothing where the song is silent. The pictures of the columns
// drawn last are kept up to a memory budget.

#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "analysis/song_envelope.h"
#include "render/envelope_maxima.h"
#include "render/song_timeline.h"

namespace stepwright {

// How much the band stands out from the page and the lines.
enum class WaveformStrength { Light, Normal, Strong };

struct WaveformColours {
    QColor peak;  // with the strength's opacity
    QColor rms;
};
WaveformColours WaveformColoursOf(WaveformStrength strength);

class WaveformBands {
public:
    // `panelCount` panels of 16 pixels after a 16-pixel margin in each
    // column of `columnWidth`.
    WaveformBands(SongTimeline timeline, std::shared_ptr<const SongEnvelope> envelope,
                  int columnWidth, int panelCount,
                  WaveformStrength strength = WaveformStrength::Normal);

    // Blends the pictures of the columns meeting the drawing's x range
    // [left, right) over what is drawn there (the painter works in drawing
    // coordinates).
    void Draw(QPainter& painter, int64_t left, int64_t right) const;

    struct ColumnPicture {
        QPoint offset;   // of the picture's top left from the panels' top left
        QImage picture;  // premultiplied, cut to the band: null where the song is silent
    };
    // The picture of one column's band.
    ColumnPicture PictureOf(int64_t column) const;

private:
    struct CachedPicture {
        int64_t column = 0;
        ColumnPicture band;
    };
    const ColumnPicture& Cached(int64_t column) const;

    SongTimeline timeline_;
    EnvelopeMaxima levels_;
    int columnWidth_;
    int panelWidth_;
    WaveformColours colours_;
    mutable std::vector<CachedPicture> cache_;  // least recently drawn first
};

}  // namespace stepwright
