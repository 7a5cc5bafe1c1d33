#pragma once
// The game's view of a chart for test play: five lanes (ten in doubles) with
// receptors near the top and notes rising towards them, drawn from the chart
// view's own arrow tiles scaled up. The caller works out where every note in
// sight is for the frame; this only paints, so that the window and the
// benchmark draw the same frame.

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

namespace stepwright {

inline constexpr int kMaxLanes = 10;

// Where the lanes lie in a window of a given size.
struct PlayfieldGeometry {
    int lanes = 5;
    int laneWidth = 0;
    int left = 0;       // x of lane 0
    int receptorY = 0;  // top of the receptors; a note on time has its top here
    int height = 0;
    // Pixels from one beat to the next at speed 1.
    double pixelsPerBeat = 0;
};
PlayfieldGeometry PlayfieldGeometryFor(QSize size, int lanes);

struct PlayfieldNote {
    int lane = 0;
    double headY = 0;  // top of the note
    double tailY = 0;  // top of a long note's end tile; headY for a tap
    bool longNote = false;
};

struct PlayfieldFrame {
    int lanes = 5;
    std::vector<PlayfieldNote> notes;
    // How brightly each receptor lights, 0 to 1: a hit, or a key held.
    std::array<float, kMaxLanes> flash{};
    QString judgement;  // the last judgement, empty when none is shown
    int combo = 0;
    QString caption;  // speed and mode, top left
};

class PlayfieldPainter {
public:
    void Paint(QPainter& painter, QSize size, const PlayfieldFrame& frame);

private:
    // The tiles at the lane width, made again only when it changes.
    void ScaleTiles(int size);

    int m_tileSize = 0;
    std::array<QImage, 5> m_note, m_head, m_tail, m_body, m_receptor, m_glow;
};

}  // namespace stepwright
