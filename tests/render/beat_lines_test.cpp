// Beat and measure lines: positions, lengths, colours and column breaks,
// against the line walk written out literally here (one line per beat, a
// new column after a measure when 48 x speed + y reaches the height).

#include <gtest/gtest.h>

#include <map>

#include "core/row_commands.h"
#include "render/chart_pieces.h"
#include "render_test_support.h"

namespace stepwright {
namespace {

using test::At;
using test::Differences;
using test::EmptyChart;
using test::PixelsNot;
using test::RenderWhole;

// Tests the beat and measure lines with pixel checks on a one-measure chart, comparisons of whole
// drawings with ExpectedLines, and direct questions to BeatGrid. ExpectedLines turns a chart's
// rows into a number of beats, then walks them and draws one line each on a white image. The
// parameterised suite and the tick command test both take that image as the truth.
const LayoutOptions kSingle600{1, false, 600};

TEST(BeatLines, SixteenRowsOfTickFourMakeOneMeasure) {
    const QImage image = RenderWhole(EmptyChart(16, 4), kSingle600);
    // Sixteen rows at tick 4 are four beats, 16 pixels apart at speed 1, so the line at y 64
    // closes the measure. Lines cover x 16 to 95; pixels 15 and 96 stay white.
    for (int y : {16, 32, 48, 64}) {
        const QColor colour = y == 64 ? kMeasureColour : kBeatColour;
        EXPECT_EQ(PixelsNot(image, QRect(16, y, 80, 1), colour), "") << y;
        EXPECT_EQ(At(image, 15, y), test::kWhite) << y;
        EXPECT_EQ(At(image, 96, y), test::kWhite) << "end point drawn at " << y;
    }
    for (int y : {0, 15, 17, 63, 65, 80, 599})
        EXPECT_EQ(PixelsNot(image, QRect(0, y, image.width(), 1), test::kWhite), "") << y;
}

TEST(BeatLines, DoublesLinesAreOneHundredSixtyLong) {
    const QImage image = RenderWhole(EmptyChart(16, 4), {1, true, 600});
    EXPECT_EQ(PixelsNot(image, QRect(16, 64, 160, 1), kMeasureColour), "");
    EXPECT_EQ(At(image, 176, 64), test::kWhite);
    EXPECT_EQ(At(image, 15, 32), test::kWhite);
}

// The lines as the plain walk over all beats places them.
QImage ExpectedLines(const ChartData& chart, const LayoutOptions& layout) {
    // Rows are counted per tick so the beats add up as one exact fraction; summing 1/tick row by
    // row could round past a whole beat and add a line.
    std::map<int64_t, int64_t> rowsPerTick;
    int32_t tick = chart.Song.TICKCOUNT;
    for (int32_t row = 0; row < chart.RowCount(); ++row) {
        // The tick changes before its own row is counted, and the last tick command of a row wins.
        // A tick below 1 counts as 1, which keeps the denominator from becoming 0.
        if (auto entry = chart.RowCommands.find(row); entry != chart.RowCommands.end())
            for (const std::wstring& line : entry->second)
                if (auto value = TickCommandValue(line)) tick = *value;
        ++rowsPerTick[std::max(tick, 1)];
    }
    int64_t numerator = 0, denominator = 1;
    // Sixteen rows at tick 3 give 16/3, about 5.33, and the loop below runs while c is less, so
    // the begun sixth beat gets its line. No rows leave 0/1 and a blank image.
    for (const auto& [t, count] : rowsPerTick) {
        numerator = numerator * t + denominator * count;
        denominator *= t;
    }
    const double total = static_cast<double>(numerator) / static_cast<double>(denominator);

    const int width = GetContentWidth(chart, layout);
    const int height = static_cast<int>(layout.height);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(test::kWhite);
    const int m = static_cast<int>(layout.speed);
    const int columnWidth = layout.doubles ? 176 : 96;
    const int length = layout.doubles ? 160 : 80;
    int x = 16, y = 16 * m;
    bool closed = false;
    for (int c = 0; c < total; ++c) {
        // 48 x speed + y is where the next measure's fourth line would fall. At speed 1 and height
        // 600, y is 528 after eight measures and 576 still fits; after nine it is 592 and 640 does
        // not. The first measure is not tested, so heights here must exceed 64 x speed.
        if (closed && static_cast<unsigned>(48 * m + y) >= layout.height) {
            x += columnWidth;
            y = 16 * m;
        }
        closed = (c + 1) % 4 == 0;
        const QColor colour = closed ? kMeasureColour : kBeatColour;
        for (int i = x; i < x + length && i < width; ++i) image.setPixelColor(i, y, colour);
        y += 16 * m;
    }
    return image;
}

struct LinesCase {
    int rows;
    int tick;
    LayoutOptions layout;
};

class BeatLinesWalk : public testing::TestWithParam<LinesCase> {};

TEST_P(BeatLinesWalk, WholeDrawingMatchesTheWalk) {
    const LinesCase& c = GetParam();
    const ChartData chart = EmptyChart(c.rows, c.tick);
    const QImage expected = ExpectedLines(chart, c.layout);
    EXPECT_EQ(Differences(RenderWhole(chart, c.layout), expected), "");
}

INSTANTIATE_TEST_SUITE_P(
    Charts, BeatLinesWalk,
    testing::Values(LinesCase{16, 3, {1, false, 600}},   // 5 1/3 beats: 6 lines
                    LinesCase{300, 4, {1, false, 600}},  // three columns of nine measures
                    LinesCase{300, 4, {1, true, 590}},
                    LinesCase{500, 6, {2, false, 300}},  // two measures a column
                    LinesCase{200, 4, {8, true, 1080}},
                    LinesCase{100, 7, {3, false, 193}},  // one measure a column
                    LinesCase{40, 4, {1, false, 65}}, LinesCase{0, 4, {1, false, 600}}),
    [](const testing::TestParamInfo<LinesCase>& param) {
        const LinesCase& c = param.param;
        return "Rows" + std::to_string(c.rows) + "Tick" + std::to_string(c.tick) + "Speed" +
               std::to_string(c.layout.speed) + (c.layout.doubles ? "Doubles" : "Single") +
               "Height" + std::to_string(c.layout.height);
    });

TEST(BeatLines, TickCommandsChangeTheCountOfLines) {
    // Rows 0 to 9 at tick 4, 10 to 49 at tick 8 and 50 to 119 at tick 3 make 2.5 + 5 + 23.33 =
    // 30.83 beats, so 31 lines.
    ChartData chart = EmptyChart(120, 4);
    chart.RowCommands[10] = {L"|T8|"};
    chart.RowCommands[50] = {L"#TICKCOUNT:3;"};
    chart.RowCommands[90] = {L" |T1|"};  // not a whole-line match: no change
    const LayoutOptions layout{1, false, 200};
    QImage expected = ExpectedLines(chart, layout);
    QImage actual = RenderWhole(chart, layout);
    // Command rows carry bands and marks over the lines; compare elsewhere.
    std::set<uint32_t> ends;
    RowLayout rows;
    ASSERT_TRUE(BuildRowLayout(chart, layout, ends, rows));
    for (const auto& [row, lines] : chart.RowCommands) {
        const QRect covered(rows[row].x, rows[row].y, 96, 16);
        for (QImage* image : {&expected, &actual})
            for (int y = covered.top(); y <= covered.bottom(); ++y)
                for (int x = covered.left(); x <= covered.right(); ++x) image->setPixel(x, y, 0);
    }
    EXPECT_EQ(Differences(actual, expected), "");
}

TEST(BeatLines, GridFindsTheLinesOfAnyColumnRange) {
    // 1000 lines, 36 a column (nine measures at speed 1, height 600).
    const BeatGrid grid(1000, 576, 1, false);
    EXPECT_EQ(grid.LinesPerColumn(), 36u);
    EXPECT_EQ(grid.Line(0), (BeatLine{16, 16, false}));
    EXPECT_EQ(grid.Line(35), (BeatLine{16, 576, true}));
    EXPECT_EQ(grid.Line(36), (BeatLine{112, 16, false}));
    EXPECT_EQ(grid.LinesBetween(0, 96), std::make_pair(uint64_t{0}, uint64_t{36}));
    // Pixel and line ranges both leave out their end. Pixels 95 and 96 touch columns 0 and 1,
    // hence 72 lines.
    EXPECT_EQ(grid.LinesBetween(95, 97), std::make_pair(uint64_t{0}, uint64_t{72}));
    EXPECT_EQ(grid.LinesBetween(96 * 27 + 5, 96 * 27 + 6),
              std::make_pair(uint64_t{972}, uint64_t{1000}));
    EXPECT_EQ(grid.LinesBetween(96 * 40, 96 * 41), std::make_pair(uint64_t{1000}, uint64_t{1000}));
    EXPECT_EQ(grid.LinesBetween(-50, 0), std::make_pair(uint64_t{0}, uint64_t{0}));
}

}  // namespace
}  // namespace stepwright
