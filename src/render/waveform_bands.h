#pragma once
// The song's envelope behind the panels of every column: for each pixel row
// a faint band, centred on the panels, as wide as the loudest moment of the
// stretch of song that row stands for (peak light, RMS darker; full level is
// half the panels' width). Only the
// view draws it; prints and exports never do.
//
// A column's band is worked out once and kept as a picture of the part of
// its panels the band reaches (white between the band's rows), which a
// repaint copies in place of the white page there: one copy per column
// instead of a call per pixel row, and nothing where the song is silent.
// The pictures of the columns drawn last are kept up to a memory budget.

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <memory>
#include <vector>

#include "analysis/song_envelope.h"
#include "render/envelope_maxima.h"
#include "render/song_timeline.h"

namespace stepwright {

inline const QColor kWaveformPeakColour{226, 230, 236};
inline const QColor kWaveformRmsColour{198, 206, 218};

class WaveformBands {
public:
    // `panelCount` panels of 16 pixels after a 16-pixel margin in each
    // column of `columnWidth`.
    WaveformBands(SongTimeline timeline, std::shared_ptr<const SongEnvelope> envelope, int columnWidth,
                  int panelCount);

    // Paints the pictures of the columns meeting the drawing's x range
    // [left, right) (the painter works in drawing coordinates) and returns
    // the part of the drawing they cover: the page needs no white there.
    QRegion Draw(QPainter& painter, int64_t left, int64_t right) const;

    struct ColumnPicture {
        QPoint offset;  // of the picture's top left from the panels' top left
        QImage picture; // cut to the band: null where the song is silent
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
    mutable std::vector<CachedPicture> cache_;  // least recently drawn first
};

}  // namespace stepwright
