/*
 * Gathers a chart's figures in one walk over its rows, after bringing the density profile up to
 * date. The walk carries the codes of the current row and the pieces of the row above, and looks
 * one row ahead, which is enough to find arrows and both ends of long notes. It also counts filled
 * 16th positions per measure for the stream breakdown. Tempo range, average and density are read
 * afterwards, the last two only when the walk found an arrow.
 */
#include "core/stats/chart_stats.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/exact_sum.h"
#include "core/numbers.h"
#include "core/stats/arrows.h"

namespace stepwright {
namespace {

constexpr int kSixteenthsPerMeasure = 16;

double BeatsOf(const BeatCount& beat) {
    return static_cast<double>(beat.whole) +
           static_cast<double>(beat.numerator) / static_cast<double>(beat.denominator);
}

// The 16th position (4 per beat) a beat lies on, or -1 between positions.
int64_t SixteenthOf(const BeatCount& beat) {
    // Widened because a numerator near 2^62 times 4 does not fit in 64 bits. Beat 30 3/4 gives 12
    // / 4 = 3 and so position 123; a beat ending in 1/3 leaves a remainder and gives -1.
    const Int128 quarters = Int128{beat.numerator} * 4;
    if (quarters % beat.denominator != 0) return -1;
    return beat.whole * 4 + static_cast<int64_t>(quarters / beat.denominator);
}

// The values are bits, so joining left and right with OR gives kBothPads.
enum Pads { kNoPad = 0, kLeftPad = 1, kRightPad = 2, kBothPads = 3 };

Pads PadsOf(uint32_t arrows) {
    return static_cast<Pads>(((arrows & kLeftPadMask) != 0 ? kLeftPad : kNoPad) |
                             ((arrows & kRightPadMask) != 0 ? kRightPad : kNoPad));
}

void ReadTempoRange(const ChartData& chart, const DensityProfile& profile, ChartStats& stats) {
    std::vector<double> tempos;
    const auto& markers = profile.Markers();
    const bool headerReplaced = std::any_of(markers.begin(), markers.end(), [](const auto& m) {
        return m.kind == TimingMarker::Kind::Tempo && m.row == 0;
    });
    if (!headerReplaced) tempos.push_back(LeadingDouble(chart.Song.BPM));
    for (const TimingMarker& marker : markers)
        if (marker.kind == TimingMarker::Kind::Tempo) tempos.push_back(marker.bpm);
    // The list cannot be empty: the header's tempo is left out only when a tempo marker on row 0
    // is there to take its place.
    const auto [low, high] = std::minmax_element(tempos.begin(), tempos.end());
    stats.minBpm = *low;
    stats.maxBpm = *high;
}

void ReadDensity(const DensityProfile& profile, int32_t firstArrowRow, int32_t lastArrowRow,
                 ChartStats& stats) {
    const auto& bins = profile.Bins();
    const size_t first = profile.BinOfRow(firstArrowRow);
    const size_t last = profile.BinOfRow(lastArrowRow);
    // The strict comparison keeps the first of equally dense bins. The peak must be known before
    // the histogram is laid out, hence a second pass over the same bins.
    for (size_t bin = first; bin <= last; ++bin)
        if (bins[bin].arrowsPerSecond > stats.peak.arrowsPerSecond)
            stats.peak = {bins[bin].firstRow, bins[bin].lastRow, bins[bin].startMs, bins[bin].endMs,
                          bins[bin].arrowsPerSecond};
    // A peak of 7.5 with bands 2.0 wide gives floor(3.75) + 1 = 4 bands, starting at 0, 2, 4 and
    // 6.
    const size_t bands = std::min(
        static_cast<size_t>(std::floor(stats.peak.arrowsPerSecond / kDensityBandWidth)) + 1,
        kMaxDensityBands);
    for (size_t band = 0; band < bands; ++band)
        stats.histogram.push_back({static_cast<double>(band) * kDensityBandWidth, 0});
    for (size_t bin = first; bin <= last; ++bin) {
        const double band = std::floor(bins[bin].arrowsPerSecond / kDensityBandWidth);
        ++stats.histogram[std::min(static_cast<size_t>(std::min(band, 1e9)), bands - 1)].measures;
    }
}

}  // namespace

ChartStats ComputeChartStats(const ChartData& chart, DensityProfile& profile) {
    // The update comes first, since the mode, bins, markers and times read below all come from the
    // profile.
    profile.Update(chart);
    ChartStats stats;
    const int panels = PanelCountOf(profile.Doubles());
    const int32_t rows = chart.RowCount();
    stats.panelCount = panels;
    stats.rowCount = rows;
    stats.arrowsPerPanel.assign(static_cast<size_t>(panels), 0);
    stats.minBpm = stats.maxBpm = LeadingDouble(chart.Song.BPM);
    // A chart without rows keeps the header's tempo as both limits and zeros elsewhere; the code
    // below needs at least one row.
    if (rows == 0) return stats;

    RowPositionTable& positions = profile.Positions();
    std::vector<int32_t> longNoteHeads(static_cast<size_t>(panels), 0);
    std::vector<int32_t> sixteenths(static_cast<size_t>(profile.Bins().back().measure) + 1, 0);
    int32_t firstArrowRow = -1;
    int32_t lastArrowRow = -1;
    Pads previousPads = kNoPad;
    RowCodes codes = CodesOf(chart, 0, panels);
    uint32_t piecesAbove = 0;
    for (int32_t row = 0; row < rows; ++row) {
        // Past the last row the codes are empty, so a long note that reaches the end of the chart
        // is still closed and counted.
        const RowCodes below = row + 1 < rows ? CodesOf(chart, row + 1, panels) : RowCodes{};
        const uint32_t pieces = codes.pieces;
        const uint32_t piecesBelow = below.pieces;
        const uint32_t arrows = ArrowStartsBelow(codes, piecesAbove);
        const BeatCount beat = positions.At(chart, row).beat;
        const int64_t heard = profile.HeardMs(row);
        if (arrows != 0) {
            const int count = ArrowCount(arrows);
            stats.arrows += count;
            ++stats.stepRows;
            ++(count == 1   ? stats.singleTapRows
               : count == 2 ? stats.jumpRows
                            : stats.tripleOrMoreRows);
            // Each turn clears the lowest set bit: a mask of 10010 counts panel 1, then panel 4,
            // and ends at 0.
            for (uint32_t left = arrows; left != 0; left &= left - 1)
                ++stats.arrowsPerPanel[static_cast<size_t>(std::countr_zero(left))];
            if (firstArrowRow < 0) firstArrowRow = row;
            lastArrowRow = row;
            const Pads pads = PadsOf(arrows);
            if (panels == kPanelCount && pads != kBothPads && previousPads != kBothPads &&
                previousPads != kNoPad && pads != previousPads)
                ++stats.padCrossings;
            // Set only on rows where an arrow starts, so empty rows and long-note bodies in
            // between do not break the chain of pads.
            previousPads = pads;
            // Arrows off the 16th grid fill no position. Position 37 falls in measure 37 / 16 = 2,
            // counted from 0.
            if (const int64_t sixteenth = SixteenthOf(beat); sixteenth >= 0)
                ++sixteenths[static_cast<size_t>(sixteenth / kSixteenthsPerMeasure)];
        }
        if (arrows != 0 || pieces != 0) stats.lastNoteMs = heard;
        for (uint32_t left = pieces; left != 0; left &= left - 1) {
            const int panel = std::countr_zero(left);
            const uint32_t bit = uint32_t{1} << panel;
            int32_t& head = longNoteHeads[static_cast<size_t>(panel)];
            // Without a piece above, this row begins a new long note on the panel, and its head is
            // kept until the last piece is found. Pieces on rows 8, 9 and 10 set the head to 8 and
            // are counted once, on row 10, lasting from row 8 to row 10. A single piece is its own
            // head and adds no length.
            if ((piecesAbove & bit) == 0) head = row;
            if ((piecesBelow & bit) != 0) continue;
            ++stats.longNotes;
            stats.longNoteBeats += BeatsOf(beat) - BeatsOf(positions.At(chart, head).beat);
            stats.longNoteMs += heard - profile.HeardMs(head);
        }
        piecesAbove = pieces;
        codes = below;
    }
    stats.lastRowMs = profile.HeardMs(rows - 1);
    ReadTempoRange(chart, profile, stats);

    std::vector<bool> streamMeasures;
    for (const int32_t filled : sixteenths)
        streamMeasures.push_back(filled == kSixteenthsPerMeasure);
    // A measure counts as stream only when all 16 of its positions were filled; one gap is enough
    // to rule it out.
    stats.stream = BreakdownOfMeasures(streamMeasures);

    // Without arrows both arrow rows are still -1 and must not be used to look up times or bins.
    if (stats.arrows == 0) return stats;
    stats.firstArrowMs = profile.HeardMs(firstArrowRow);
    stats.lastArrowMs = profile.HeardMs(lastArrowRow);
    // Arrows heard at one moment span no time, so the division is left out. 9 arrows over 2000 ms
    // average 4.5 per second.
    if (stats.lastArrowMs > stats.firstArrowMs)
        stats.averageNps = static_cast<double>(stats.arrows) * 1000.0 /
                           static_cast<double>(stats.lastArrowMs - stats.firstArrowMs);
    ReadDensity(profile, firstArrowRow, lastArrowRow, stats);
    return stats;
}

ChartStats ComputeChartStats(const ChartData& chart, bool doubles) {
    DensityProfile profile(doubles);
    return ComputeChartStats(chart, profile);
}

}  // namespace stepwright
