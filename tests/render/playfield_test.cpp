// The test play field: every lane's note stands out from the dark field, the
// black centre arrow included, which keeps a border of the chart view's page.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "render/playfield.h"

namespace stepwright {
namespace {

constexpr QSize kSize(480, 360);

// Pixels of the rectangle that stand out from the empty field there: one of
// red, green or blue differs by more than 80.
int StandingOut(const QImage& image, const QImage& empty, const QRect& rect) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb a = image.pixel(x, y), b = empty.pixel(x, y);
            if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))}) > 80)
                ++count;
        }
    return count;
}

QImage Paint(const PlayfieldFrame& frame) {
    QImage image(kSize, QImage::Format_RGB32);
    QPainter painter(&image);
    PlayfieldPainter playfield;
    playfield.Paint(painter, kSize, frame);
    return image;
}

TEST(Playfield, EveryLanesNoteStandsOutFromTheField) {
    const PlayfieldGeometry geometry = PlayfieldGeometryFor(kSize, 5);
    const double y = geometry.receptorY + 3.0 * geometry.laneWidth;
    for (int lane = 0; lane < 5; ++lane) {
        SCOPED_TRACE(lane);
        PlayfieldFrame frame;
        frame.notes.push_back({lane, y, y, false});
        const QImage shown = Paint(frame);
        const QImage empty = Paint(PlayfieldFrame{});
        const QRect box(geometry.left + lane * geometry.laneWidth, static_cast<int>(y),
                        geometry.laneWidth, geometry.laneWidth);
        // A tenth of the lane's square at least can be seen.
        EXPECT_GT(StandingOut(shown, empty, box), geometry.laneWidth * geometry.laneWidth / 10);
    }
}

}  // namespace
}  // namespace stepwright
