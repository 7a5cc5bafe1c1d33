// Writing a .ucs file: one block per run of rows with the same tempo product
// and tick count and no pause inside; Split is the tick count and BPM the
// product over it, so a row lasts exactly as long as ours.

#include "core/exchange/chart_timeline.h"
#include "core/exchange/decimal_text.h"
#include "core/exchange/ucs_format.h"

namespace stepwright::exchange {
namespace {

// Players are known to take a Split up to this.
constexpr int32_t kMaxSplit = 128;

char NoteCode(Note note) {
    switch (note) {
        case Note::Tap: return 'X';
        case Note::HoldHead: return 'M';
        case Note::HoldBody: return 'H';
        case Note::HoldTail: return 'W';
        default: return '.';
    }
}

}  // namespace

ExportResult WriteUcs(const ChartData& chart) {
    ExportResult result;
    const ChartTimeline timeline = ReadTimeline(chart);
    if (auto beyond = BeyondExchangeLimits(timeline)) {
        Refuse(result, std::move(*beyond));
        return result;
    }
    ChartNotes notes = ReadNotes(chart);
    result.warnings = notes.warnings;
    for (const Notice& warning : DroppedFields(chart, kInUcs)) result.warnings.push_back(warning);

    std::string out = ":Format=1\r\n";
    out += notes.columns == 10 ? ":Mode=Double\r\n" : ":Mode=Single\r\n";
    int64_t cappedRows = 0;
    Int128 pauseNs =
        Int128{timeline.startMs} * 1'000'000;  // the first block's Delay is the lead-in
    int32_t split = 0;
    int64_t product = 0;
    for (size_t r = 0; r < timeline.rows.size(); ++r) {
        const RowTiming& row = timeline.rows[r];
        const int32_t rowSplit = row.tick > kMaxSplit ? kMaxSplit : row.tick;
        if (rowSplit != row.tick) ++cappedRows;
        if (r == 0 || pauseNs != 0 || rowSplit != split || row.product != product) {
            out += ":BPM=" + DecimalText(row.product, rowSplit, 9) + "\r\n";
            out += ":Delay=" + DecimalText(pauseNs, 1'000'000, 6) + "\r\n";
            out += ":Beat=4\r\n:Split=" + std::to_string(rowSplit) + "\r\n";
            split = rowSplit;
            product = row.product;
        }
        for (Note note : notes.rows[r]) out += NoteCode(note);
        out += "\r\n";
        pauseNs = row.pauseNs;
    }
    if (cappedRows > 0)
        result.warnings.push_back(
            {NoticeCode::UcsSplitCapped, {std::to_string(cappedRows), std::to_string(kMaxSplit)}});
    if (pauseNs != 0) result.warnings.push_back({NoticeCode::UcsPauseAfterLastRow, {}});
    result.bytes = std::move(out);
    return result;
}

}  // namespace stepwright::exchange
