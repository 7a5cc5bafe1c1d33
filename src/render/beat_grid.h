#pragma once
// Where the beat and measure lines of a drawing lie. Line c marks the end of
// beat c: every column holds the lines of the same whole number of measures,
// one line every beat below the top, every fourth a measure line, so the last
// line of a full column lies on the column length. Knowing that, any line is
// found without walking the ones before it, which keeps a repaint of a few
// columns independent of the chart's length.

#include <cstdint>
#include <utility>

namespace stepwright {

struct BeatLine {
    int64_t x = 0;  // left end; the line covers x .. x + length - 1
    int64_t y = 0;
    bool measure = false;
    bool operator==(const BeatLine&) const = default;
};

class BeatGrid {
public:
    BeatGrid() = default;
    // lineCount: the chart's number of beat lines; columnLength: the largest
    // column end of the row layout (a whole number of measures).
    BeatGrid(uint64_t lineCount, uint32_t columnLength, uint32_t speed, bool doubles);

    uint64_t LineCount() const { return lineCount_; }
    uint64_t LinesPerColumn() const { return linesPerColumn_; }
    int LineLength() const { return lineLength_; }

    BeatLine Line(uint64_t index) const;
    // The half-open range of line indices whose columns meet the drawing's
    // x range [left, right).
    std::pair<uint64_t, uint64_t> LinesBetween(int64_t left, int64_t right) const;

private:
    uint64_t lineCount_ = 0;
    uint64_t linesPerColumn_ = 1;
    int64_t beat_ = 16;
    int64_t columnWidth_ = 96;
    int lineLength_ = 80;
};

}  // namespace stepwright
