// Notes and long notes: which tile each "1" and "4" gets, where, what shows
// through the white of a tile, and the heads laid again over later rows.
// Expected pictures are the same chart drawn without notes with the stored
// tiles laid on it in the order the case names.

#include <gtest/gtest.h>

#include "render/chart_pieces.h"
#include "render_test_support.h"

namespace stepwright {
namespace {

using test::Differences;
using test::EmptyChart;
using test::LayTile;
using test::Put;
using test::RawArrows;
using test::RenderWhole;

struct Tile {
    int row;
    int panel;
    TileRole role;
};

// chart drawn without its notes, then the tiles laid in order; rowY is the
// distance between rows in the first column.
QImage Expected(ChartData chart, const LayoutOptions& layout, const std::vector<Tile>& tiles,
                int rowY) {
    for (auto& row : chart.StepRows) row = std::wstring(kEmptyStepRow);
    QImage image = RenderWhole(chart, layout, {.drawSelection = false});
    const QImage sheet = RawArrows();
    for (const Tile& t : tiles)
        LayTile(image, {16 + 16 * t.panel, rowY * t.row}, sheet,
                TileSheets::ArrowTile(t.panel, t.role));
    return image;
}

struct LongNoteCase {
    const char* name;
    int rows;
    std::vector<int> held;        // rows with "4" in the panel
    std::vector<TileRole> roles;  // expected, one per held row
};

class LongNotes : public testing::TestWithParam<LongNoteCase> {};

// Tick 1 at speed 1: rows 16 pixels apart, so tiles do not overlap and each
// one is seen whole.
TEST_P(LongNotes, TileRoleOfEveryPiece) {
    const LongNoteCase& c = GetParam();
    const LayoutOptions layout{1, false, 600};
    for (int panel : {0, 3}) {
        ChartData chart = EmptyChart(c.rows, 1);
        Put(chart, c.held, panel, L'4');
        std::vector<Tile> tiles;
        for (size_t i = 0; i < c.held.size(); ++i) tiles.push_back({c.held[i], panel, c.roles[i]});
        EXPECT_EQ(Differences(RenderWhole(chart, layout, {.drawSelection = false}),
                              Expected(chart, layout, tiles, 16)),
                  "")
            << "panel " << panel;
    }
}

using R = TileRole;
INSTANTIATE_TEST_SUITE_P(
    Runs, LongNotes,
    testing::Values(
        LongNoteCase{"HeadBodyTail", 10, {3, 4, 5, 6}, {R::Head, R::Body, R::Body, R::Tail}},
        LongNoteCase{"TwoRows", 10, {3, 4}, {R::Head, R::Tail}},
        LongNoteCase{"LonePieceIsATail", 10, {5}, {R::Tail}},
        LongNoteCase{"FromRowZeroStartsWithBody", 10, {0, 1, 2}, {R::Body, R::Body, R::Tail}},
        LongNoteCase{"LoneOnRowZero", 10, {0}, {R::Tail}},
        LongNoteCase{"ToTheLastRowEndsWithBody", 10, {7, 8, 9}, {R::Head, R::Body, R::Body}},
        LongNoteCase{"LoneOnTheLastRow", 10, {9}, {R::Head}},
        LongNoteCase{"OnlyRow", 1, {0}, {R::Body}},
        LongNoteCase{
            "TwoRuns", 12, {1, 2, 4, 5, 6}, {R::Head, R::Tail, R::Head, R::Body, R::Tail}}),
    [](const testing::TestParamInfo<LongNoteCase>& param) {
        return std::string(param.param.name);
    });

TEST(Notes, HeadsAreLaidAgainOverTheRowsThatFollow) {
    // Tick 4: rows 4 pixels apart, so the tiles of rows 3..6 overlap.
    const LayoutOptions layout{1, false, 600};
    ChartData chart = EmptyChart(16, 4);
    Put(chart, {3, 4, 5, 6}, 0, L'4');
    Put(chart, {8, 9}, 1, L'4');
    const std::vector<Tile> order{{3, 0, R::Head}, {4, 0, R::Body}, {5, 0, R::Body},
                                  {6, 0, R::Tail}, {8, 1, R::Head}, {9, 1, R::Tail},
                                  {3, 0, R::Head}, {8, 1, R::Head}};
    EXPECT_EQ(Differences(RenderWhole(chart, layout), Expected(chart, layout, order, 4)), "");
}

TEST(Notes, EveryPanelUsesItsArrowAndLinesShowThroughWhite) {
    // Tick 1: note rows at y 0, 16, ...; row 1's tiles cover the beat line at y 16.
    const LayoutOptions layout{1, true, 600};
    ChartData chart = EmptyChart(12, 1);
    std::vector<Tile> tiles;
    for (int panel = 0; panel < 10; ++panel) {
        Put(chart, {1 + panel}, panel, L'1');
        tiles.push_back({1 + panel, panel, R::Note});
    }
    Put(chart, {0}, 0, L'2');  // not a note: draws nothing
    const QImage image = RenderWhole(chart, layout);
    EXPECT_EQ(Differences(image, Expected(chart, layout, tiles, 16)), "");
    // The test means something only if a line does run under a tile's white.
    bool lineUnderTile = false;
    for (int x = 16; x < 32; ++x) lineUnderTile |= image.pixelColor(x, 16) == QColor(255, 200, 245);
    EXPECT_TRUE(lineUnderTile);
}

TEST(Notes, PanelSevenDrawnInDoublesOnlyWithTheCentreTile) {
    ChartData chart = EmptyChart(8, 4);
    Put(chart, {2}, 7, L'4');
    Put(chart, {5}, 7, L'1');
    const LayoutOptions doubles{1, true, 600};
    const std::vector<Tile> tiles{{2, 7, R::Tail}, {5, 7, R::Note}};
    EXPECT_EQ(TileSheets::ArrowTile(7, R::Tail).x(), 32);
    EXPECT_EQ(Differences(RenderWhole(chart, doubles), Expected(chart, doubles, tiles, 4)), "");

    const LayoutOptions single{1, false, 600};
    EXPECT_EQ(Differences(RenderWhole(chart, single), Expected(chart, single, {}, 4)), "");
}

// Fitted, a tap closer than a tile above the next note of its panel shrinks
// to the rows' step, centred in its panel; the last note of a panel and the
// pieces of one long note keep whole tiles. Every pixel a note changes lies
// in its own square, and every square shows its arrow. Rows a tile apart
// keep whole tiles.
TEST(Notes, FittedTilesNeverCoverTheNextNoteOfTheirPanel) {
    struct Case {
        int tick;
        uint32_t speed;
        int size;  // the expected square of a tap with a note right below
    };
    for (const Case c : {Case{4, 1, 4}, Case{4, 2, 8}, Case{2, 1, 8}}) {
        const LayoutOptions layout{c.speed, true, 600};
        ChartData chart = EmptyChart(24, c.tick);
        // Two taps in the odd panels, a long note of two pieces in the even.
        for (int panel = 0; panel < 10; ++panel)
            Put(chart, {panel, panel + 1}, panel, panel % 2 ? L'1' : L'4');
        ChartData bare = chart;
        for (auto& row : bare.StepRows) row = std::wstring(kEmptyStepRow);
        const PaintOptions fitted{.drawSelection = false, .fitTilesToRows = true};
        const QImage with = RenderWhole(chart, layout, fitted);
        const QImage without = RenderWhole(bare, layout, fitted);
        const int step = 16 * static_cast<int>(c.speed) / c.tick;
        const auto square = [&](int panel, int row) {
            const int size = panel % 2 && row == panel ? c.size : 16;
            const int inset = (16 - size) / 2;
            return QRect(16 + 16 * panel + inset, step * row, size, size);
        };
        std::vector<int> inkedFirst(10, 0);
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y)) continue;
                const int panel = (x - 16) / 16;
                ASSERT_TRUE(square(panel, panel).contains(x, y) ||
                            square(panel, panel + 1).contains(x, y))
                    << "tick " << c.tick << " speed " << c.speed << ": pixel (" << x << "," << y
                    << ")";
                if (square(panel, panel).contains(x, y)) ++inkedFirst[static_cast<size_t>(panel)];
            }
        for (int panel = 1; panel < 10; panel += 2) {
            EXPECT_GE(inkedFirst[static_cast<size_t>(panel)], c.size)
                << "tick " << c.tick << " panel " << panel;
            // The shrunk tap reaches no further than its own step.
            EXPECT_LE(square(panel, panel).bottom(), step * (panel + 1) - 1);
        }
    }
    const LayoutOptions apart{4, false, 600};
    ChartData chart = EmptyChart(8, 4);
    Put(chart, {2, 3, 4}, 0, L'4');
    Put(chart, {5}, 1, L'1');
    EXPECT_EQ(
        Differences(RenderWhole(chart, apart, {.drawSelection = false, .fitTilesToRows = true}),
                    RenderWhole(chart, apart)),
        "");
}

// Fitted, the cursor's band covers the cursor row alone, not the rows a tile
// below it; unfitted (prints and exports) it keeps a whole tile.
TEST(Notes, FittedCursorBandCoversItsRowOnly) {
    const LayoutOptions layout{1, false, 600};
    const ChartData chart = EmptyChart(40, 8);  // rows 2 pixels apart
    const QImage fitted =
        RenderWhole(chart, layout, {.cursorRow = 5, .anchorRow = 5, .fitTilesToRows = true});
    const QImage whole = RenderWhole(chart, layout, {.cursorRow = 5, .anchorRow = 5});
    // Above the first beat line, whose pink is the selection's.
    const QRect panels(16, 0, 80, 16);
    int fittedRows = 0, wholeRows = 0;
    for (int y = panels.top(); y <= panels.bottom(); ++y) {
        fittedRows += test::At(fitted, 40, y) == kSelectionColour;
        wholeRows += test::At(whole, 40, y) == kSelectionColour;
    }
    EXPECT_EQ(fittedRows, 2);
    EXPECT_EQ(wholeRows, 6);
    EXPECT_EQ(test::At(fitted, 40, 10), kSelectionColour);
    EXPECT_EQ(test::At(fitted, 40, 11), kSelectionColour);
    EXPECT_NE(test::At(fitted, 40, 12), kSelectionColour);
}

}  // namespace
}  // namespace stepwright
