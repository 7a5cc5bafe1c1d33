/*
 * Paints one frame of the test-play field from positions the caller has already worked out. Each
 * call derives the lane geometry from the window size, rebuilds the scaled tiles if their size
 * changed, and then paints from back to front: field, lanes, receptors, long-note bodies and
 * tails, heads, and text last. The tile cache is the only state kept between frames. The painter's
 * pen and font are left changed afterwards.
 */
#include "render/playfield.h"

#include <QFont>
#include <algorithm>
#include <cmath>

#include "render/tile_sheets.h"

namespace stepwright {
namespace {

const QColor kFieldColour{16, 16, 24};
const QColor kLaneColour{28, 28, 40};
const QColor kLaneEdgeColour{48, 48, 64};
const QColor kPadEdgeColour{110, 110, 140};
const QColor kCentrePageColour{255, 255, 255};
constexpr int kCentrePanel = 2;
constexpr int kSheetTile = 16;  // a tile of the arrow sheet

QImage Scaled(TileRole role, int panel, int size) {
    const QImage tile = TileSheets::Get().Arrows().copy(TileSheets::ArrowTile(panel, role));
    // Nearest neighbour keeps the pixel art's edges sharp at any size.
    return tile.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The centre arrow is black, drawn on the chart view's white page; on the
// dark field it keeps a border of that page, or it could not be seen.
QImage OnPage(const QImage& tile) {
    // Grows into the bounding box of all pixels that are not fully transparent; the page is a
    // rectangle around that box, not an outline of the shape.
    QRect shape;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (qAlpha(tile.pixel(x, y)) > 0) shape |= QRect(x, y, 1, 1);
    if (shape.isEmpty()) return tile;
    QImage backed(tile.size(), QImage::Format_ARGB32_Premultiplied);
    backed.fill(Qt::transparent);
    QPainter painter(&backed);
    // About one pixel of the original 16-pixel tile after scaling: 3 for a tile of 56, and never
    // less than 1.
    const int border = std::max(1, tile.width() / kSheetTile);
    // Cut to the image, because a shape that touches the tile's edge leaves no room for a border.
    painter.fillRect(shape.adjusted(-border, -border, border, border) & backed.rect(),
                     kCentrePageColour);
    painter.drawImage(0, 0, tile);
    return backed;
}

// The note's shape in one colour, its alpha kept.
QImage Silhouette(const QImage& tile, QColor colour) {
    QImage shape = tile;
    QPainter painter(&shape);
    // SourceIn replaces the colour but scales it by the alpha already there, so transparent pixels
    // stay transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shape.rect(), colour);
    return shape;
}

// The receptor: the note in greys, so that it reads as a target, not a note.
QImage Greyed(const QImage& tile) {
    QImage grey = tile;
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0) continue;
            // Squeezes the grey into 60 to 187: black still shows against the dark lane and white
            // stays dimmer than a real note.
            const int level = 60 + qGray(line[x]) / 2;
            // Channels are stored multiplied by alpha, as premultiplied pixels are: level 187 at
            // alpha 128 becomes 93.
            line[x] = qRgba(level * alpha / 255, level * alpha / 255, level * alpha / 255, alpha);
        }
    }
    return grey;
}

}  // namespace

// A window of 800 x 600 with five lanes allows 144 pixels a lane by width and 75 by height, so
// lanes are 75 wide, the field starts at x 212 and the receptors at y 60. Because a lane never
// gets narrower than 16, left turns negative in a very narrow window and the field runs past both
// sides.
PlayfieldGeometry PlayfieldGeometryFor(QSize size, int lanes) {
    PlayfieldGeometry geometry;
    // Keeps the divisor below above zero and lane indices within the flash array.
    geometry.lanes = std::clamp(lanes, 1, kMaxLanes);
    geometry.height = size.height();
    const int byWidth = size.width() * 9 / 10 / geometry.lanes;
    const int byHeight = size.height() / 8;
    geometry.laneWidth = std::clamp(std::min(byWidth, byHeight), 16, 96);
    geometry.left = (size.width() - geometry.lanes * geometry.laneWidth) / 2;
    geometry.receptorY = std::max(8, size.height() / 10);
    geometry.pixelsPerBeat = geometry.laneWidth;
    return geometry;
}

void PlayfieldPainter::ScaleTiles(int size) {
    // The stored size starts at 0 and Paint asks for at least 8, so the first frame always builds
    // the tiles.
    if (size == m_tileSize) return;
    m_tileSize = size;
    for (int panel = 0; panel < 5; ++panel) {
        m_note[panel] = Scaled(TileRole::Note, panel, size);
        m_head[panel] = Scaled(TileRole::Head, panel, size);
        m_tail[panel] = Scaled(TileRole::Tail, panel, size);
        m_body[panel] = Scaled(TileRole::Body, panel, size);
        // Must come before the receptor and glow are made: both derive from the note tile and so
        // take in the centre arrow's border.
        if (panel == kCentrePanel) {
            m_note[panel] = OnPage(m_note[panel]);
            m_head[panel] = OnPage(m_head[panel]);
            m_tail[panel] = OnPage(m_tail[panel]);
        }
        m_receptor[panel] = Greyed(m_note[panel]);
        m_glow[panel] = Silhouette(m_note[panel], QColor(255, 255, 255));
    }
}

void PlayfieldPainter::Paint(QPainter& painter, QSize size, const PlayfieldFrame& frame) {
    const PlayfieldGeometry geometry = PlayfieldGeometryFor(size, frame.lanes);
    const int lane = geometry.laneWidth;
    // The tile leaves an eighth of the lane free: a lane of 75 gets a tile of 66, inset by 4.
    const int tile = std::max(8, lane - lane / 8);
    const int inset = (lane - tile) / 2;
    ScaleTiles(tile);

    painter.fillRect(QRect(QPoint(0, 0), size), kFieldColour);
    const int fieldWidth = geometry.lanes * lane;
    painter.fillRect(geometry.left, 0, fieldWidth, size.height(), kLaneColour);
    // One edge more than there are lanes, to close the right side. In doubles, edge 5 divides the
    // two pads and is drawn wider and brighter.
    for (int edge = 0; edge <= geometry.lanes; ++edge) {
        const bool padEdge = edge == 5 && geometry.lanes == 10;
        painter.fillRect(geometry.left + edge * lane, 0, padEdge ? 2 : 1, size.height(),
                         padEdge ? kPadEdgeColour : kLaneEdgeColour);
    }

    for (int index = 0; index < geometry.lanes; ++index) {
        const int x = geometry.left + index * lane + inset;
        // Lanes 5 to 9 reuse the tiles of the first pad.
        painter.drawImage(x, geometry.receptorY, m_receptor[index % 5]);
        const float flash = frame.flash[static_cast<size_t>(index)];
        if (flash > 0) {
            painter.setOpacity(std::min(1.0f, flash) * 0.8);
            painter.drawImage(x, geometry.receptorY, m_glow[index % 5]);
            // Without this reset everything drawn later would be faded too.
            painter.setOpacity(1.0);
        }
    }

    const double bottom = size.height();
    // Bodies and tails first, so that every head lies over them.
    for (const PlayfieldNote& note : frame.notes) {
        if (!note.longNote || note.lane < 0 || note.lane >= geometry.lanes) continue;
        // The body runs from the middle of the head tile to the middle of the tail tile: with a
        // tile of 66, a head at 100 and a tail at 400 give 133 to 433. Both ends are limited to
        // just around the window, so a very long note does not make a huge rectangle.
        const double top = std::max(note.headY + tile / 2.0, -double(tile));
        const double end = std::min(note.tailY + tile / 2.0, bottom);
        const int x = geometry.left + note.lane * lane + inset;
        const int panel = note.lane % 5;
        // Stretches a single pixel row from the middle of the body tile over the whole length.
        if (end > top)
            painter.drawImage(QRectF(x, top, tile, end - top), m_body[panel],
                              QRectF(0, tile / 2.0, tile, 1));
        if (note.tailY < bottom && note.tailY + tile > 0)
            painter.drawImage(QPointF(x, note.tailY), m_tail[panel]);
    }
    for (const PlayfieldNote& note : frame.notes) {
        if (note.lane < 0 || note.lane >= geometry.lanes) continue;
        // Only the head is tested here; a long note whose head is out of sight has had its body
        // drawn above.
        if (note.headY >= bottom || note.headY + tile <= 0) continue;
        const int x = geometry.left + note.lane * lane + inset;
        const int panel = note.lane % 5;
        painter.drawImage(QPointF(x, note.headY), note.longNote ? m_head[panel] : m_note[panel]);
    }

    painter.setPen(Qt::white);
    if (!frame.judgement.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(std::max(14, lane / 2));
        font.setBold(true);
        painter.setFont(font);
        const QRect band(geometry.left, size.height() * 2 / 5, fieldWidth, lane);
        painter.drawText(band, Qt::AlignCenter, frame.judgement);
        // The combo appears only along with a judgement, and only from 2 upwards.
        if (frame.combo > 1)
            painter.drawText(band.translated(0, lane * 3 / 4), Qt::AlignCenter,
                             QString::number(frame.combo));
    }
    if (!frame.caption.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(14);
        // The judgement may have left the painter's font bold.
        font.setBold(false);
        painter.setFont(font);
        painter.drawText(QRect(8, 4, size.width() - 16, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         frame.caption);
    }
}

}  // namespace stepwright
