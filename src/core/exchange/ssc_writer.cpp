// Writing an .ssc file: each row of ours takes 48 / t' of StepMania's 48
// rows a beat, with t' our tick count where it divides 48 and otherwise a
// divisor of 48 with the tempo scaled to keep the row's length; our pauses
// become stops on the row before them.

#include <algorithm>

#include "core/codepage.h"
#include "core/exchange/chart_timeline.h"
#include "core/exchange/decimal_text.h"
#include "core/exchange/ssc_chart_text.h"
#include "core/exchange/ssc_format.h"
#include "core/numbers.h"
#include "core/tempo_product.h"

namespace stepwright::exchange {
namespace {

// The largest divisor of 48 not above the tick count.
int32_t GridTick(int32_t tick) {
    for (int32_t divisor : {48, 24, 16, 12, 8, 6, 4, 3, 2})
        if (divisor <= tick) return divisor;
    return 1;
}

// Our readers take up to kMaxRowsPerMinute rows a minute at 48 rows a beat:
// a faster row takes a finer grid, which keeps its length with a tempo of
// product / grid (BeyondExchangeLimits keeps the product within reach).
int32_t GridForTempo(int32_t grid, int64_t product) {
    for (int32_t finer : {1, 2, 3, 4, 6, 8, 12, 16, 24, 48})
        if (finer >= grid && static_cast<long double>(product) * 48 <= kMaxRowsPerMinute * finer)
            return finer;
    return 48;
}

// Beats as 48ths, to six decimals; readers round back to the nearest 48th.
std::string BeatText(int64_t position) { return DecimalText(position, 48, 6); }

// Values of the tags: a backslash escapes the characters that would end or
// split the value.
std::string Escaped(std::wstring_view text) {
    std::string out;
    for (char c : ToUtf8(text)) {
        if (c == ':' || c == ';' || c == '\\' || c == '#') out += '\\';
        out += c == '\r' || c == '\n' ? ' ' : c;
    }
    return out;
}

char NoteCode(Note note) {
    switch (note) {
        case Note::Tap: return '1';
        case Note::HoldHead: return '2';
        case Note::HoldTail: return '3';
        default: return '0';
    }
}

// The fewest lines a measure needs for the rows with notes in it.
int64_t MeasureLines(const std::vector<int64_t>& offsets) {
    for (int64_t lines : {4, 8, 12, 16, 24, 32, 48, 64, 192})
        if (std::all_of(offsets.begin(), offsets.end(),
                        [&](int64_t q) { return q * lines % 192 == 0; }))
            return lines;
    return 192;
}

}  // namespace

SscChartText SscTextOf(const ChartData& chart) {
    SscChartText result;
    const ChartTimeline timeline = ReadTimeline(chart);
    if (auto beyond = BeyondExchangeLimits(timeline)) {
        result.refusal = std::move(beyond);
        return result;
    }
    ChartNotes notes = ReadNotes(chart);
    result.warnings = notes.warnings;
    for (const Notice& warning : DroppedFields(chart, kInSsc)) result.warnings.push_back(warning);

    std::string bpms, ticks, stops;
    const auto entry = [](std::string& list, int64_t position, const std::string& value) {
        list += (list.empty() ? "" : ",\n") + BeatText(position) + "=" + value;
    };
    std::vector<int64_t> positions;
    positions.reserve(timeline.rows.size());
    int64_t position = 0, changedTicks = 0, fastRows = 0;
    int32_t lastGrid = 0;
    std::string lastBpm;
    for (size_t r = 0; r < timeline.rows.size(); ++r) {
        const RowTiming& row = timeline.rows[r];
        positions.push_back(position);
        const int32_t tickGrid = GridTick(row.tick);
        const int32_t grid = GridForTempo(tickGrid, row.product);
        if (tickGrid != row.tick) ++changedTicks;
        if (grid != tickGrid) ++fastRows;
        // A beat of grid rows at tempo product / grid keeps the row's length;
        // a new tick count at the same tempo needs no tempo entry of its own.
        // The last row has one whatever it holds: it tells the reader where
        // the chart ends, empty rows after the last note included.
        const std::string bpm = DecimalText(row.product, grid, 9);
        if (bpm != lastBpm || r + 1 == timeline.rows.size()) entry(bpms, position, bpm);
        lastBpm = bpm;
        if (grid != lastGrid) entry(ticks, position, std::to_string(grid));
        if (row.pauseNs > 0) entry(stops, position, DecimalText(row.pauseNs, 1'000'000'000, 9));
        lastGrid = grid;
        position += 48 / grid;
    }
    if (timeline.rows.empty()) {
        // A chart without rows still needs a tempo to be a chart there.
        // It times nothing, so a tempo beyond what readers take is capped.
        const int64_t product =
            std::min(TempoProduct(chart.Song.TICKCOUNT, LeadingDouble(chart.Song.BPM)),
                     static_cast<int64_t>(kMaxRowsPerMinute));
        const int32_t grid = GridForTempo(GridTick(std::max(chart.Song.TICKCOUNT, 1)), product);
        entry(bpms, 0, DecimalText(product, grid, 9));
        entry(ticks, 0, std::to_string(grid));
    }
    if (changedTicks > 0)
        result.warnings.push_back({NoticeCode::TicksNotDividing48, {std::to_string(changedTicks)}});
    if (fastRows > 0)
        result.warnings.push_back({NoticeCode::RowsTooFastForSsc, {std::to_string(fastRows)}});

    result.title = chart.Song.TITLE;
    result.songFile = chart.Song.SONGFILE;
    result.songTags = "#TITLE:" + Escaped(chart.Song.TITLE) + ";\n";
    result.songTags += "#MUSIC:" + Escaped(chart.Song.SONGFILE) + ";\n";
    std::string& timing = result.timingTags;
    // Beat 0 is at -offset seconds.
    timing += "#OFFSET:" + DecimalText(-Int128{chart.Song.STARTTIME}, 100, 2) + ";\n";
    timing += "#BPMS:" + bpms + ";\n";
    timing += "#STOPS:" + stops + ";\n";
    timing += "#DELAYS:;\n";
    timing += "#TICKCOUNTS:" + ticks + ";\n";
    timing += "#TIMESIGNATURES:0=4=4;\n";
    result.doubles = notes.columns == 10;
    result.meter = chart.Song.DIFFICULTY;
    // Measures of 192 internal rows; rows of ours fall on multiples of 48 / t'.
    std::string& out = result.notes;
    const int64_t end = positions.empty() ? 1 : positions.back() + 1;
    size_t r = 0;
    const std::string empty(static_cast<size_t>(notes.columns), '0');
    for (int64_t measure = 0; measure * 192 < end; ++measure) {
        std::vector<std::pair<int64_t, size_t>> inMeasure;  // offset in the measure, row
        for (; r < positions.size() && positions[r] < (measure + 1) * 192; ++r) {
            const auto& cells = notes.rows[r];
            if (std::any_of(cells.begin(), cells.end(), [](Note n) { return NoteCode(n) != '0'; }))
                inMeasure.emplace_back(positions[r] - measure * 192, r);
        }
        std::vector<int64_t> offsets;
        for (const auto& [offset, row] : inMeasure) offsets.push_back(offset);
        const int64_t lines = MeasureLines(offsets);
        std::vector<std::string> text(static_cast<size_t>(lines), empty);
        for (const auto& [offset, row] : inMeasure)
            for (int c = 0; c < notes.columns; ++c)
                text[static_cast<size_t>(offset * lines / 192)][static_cast<size_t>(c)] =
                    NoteCode(notes.rows[row][static_cast<size_t>(c)]);
        if (measure > 0) out += ",\n";
        for (const std::string& line : text) out += line + "\n";
    }
    return result;
}

std::string SscNoteData(const SscChartText& text, std::string_view description,
                        std::string_view ownTiming) {
    std::string out = "#NOTEDATA:;\n";
    out += std::string("#STEPSTYPE:") + (text.doubles ? "pump-double" : "pump-single") + ";\n";
    out += "#DESCRIPTION:" + std::string(description) + ";\n#DIFFICULTY:Edit;\n";
    if (text.meter >= 0) out += "#METER:" + std::to_string(text.meter) + ";\n";
    out += ownTiming;
    out += "#NOTES:\n" + text.notes + ";\n";
    return out;
}

ExportResult WriteSsc(const ChartData& chart) {
    ExportResult result;
    SscChartText text = SscTextOf(chart);
    result.warnings = std::move(text.warnings);
    if (text.refusal) {
        Refuse(result, std::move(*text.refusal));
        return result;
    }
    result.bytes = "#VERSION:0.83;\n" + text.songTags + text.timingTags + "\n" +
                   SscNoteData(text, "Stepwright", "");
    return result;
}

}  // namespace stepwright::exchange
