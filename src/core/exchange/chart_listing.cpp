/*
 * Lists the charts of a file by choosing a reader from the format its path indicates. A .ucs file
 * is imported in full and summarised from its notes, while the simfile formats are read once and
 * asked for their title and pump charts. On either path a failure returns early with the reason in
 * the listing, and ok is set only after title and charts are filled in.
 */
#include "core/exchange/chart_listing.h"

#include "core/codepage.h"
#include "core/exchange/chart_timeline.h"
#include "core/exchange/exchange_files.h"
#include "core/file_io.h"

namespace stepwright::exchange {

std::optional<Simfile> ReadSimfileFile(const std::filesystem::path& path, Refusal* refusal) {
    const auto format = FormatOfPath(path);
    // Checked before reading, so a path of another format is refused without opening the file
    // here.
    if (format != ChartFormat::Ssc && format != ChartFormat::Sm) {
        *refusal = {RefusalCode::NotASimfile};
        refusal->path = path.string();
        return std::nullopt;
    }
    FileFailure failure;
    const auto bytes = ReadWholeFileOrFail(path, kMaxExchangeFileBytes, &failure);
    if (!bytes) {
        *refusal = RefusalOf(failure);
        return std::nullopt;
    }
    return Simfile(*bytes, format == ChartFormat::Ssc ? SimfileKind::Ssc : SimfileKind::Sm);
}

ChartListing ListChartFile(const std::filesystem::path& path) {
    ChartListing listing;
    if (FormatOfPath(path) == ChartFormat::Ucs) {
        ImportResult read = ImportChartFile(path);
        if (!read.ok) {
            listing.error = read.error;
            listing.refusal = read.refusal;
            return listing;
        }
        ChartSummary summary;
        summary.number = 1;
        const ChartNotes notes = ReadNotes(read.chart);
        summary.stepsType = notes.columns == 10 ? "pump-double" : "pump-single";
        // Counts per panel, not per row: two taps in one row count as 2. A hold counts once, at
        // its head; a one-row hold arrives from ReadNotes as a tap.
        for (const auto& row : notes.rows)
            for (Note note : row) summary.notes += note == Note::Tap || note == Note::HoldHead;
        listing.title = ToUtf8(read.chart.Song.TITLE);
        listing.charts.push_back(std::move(summary));
        listing.ok = true;
        return listing;
    }
    Refusal refusal;
    const std::optional<Simfile> file = ReadSimfileFile(path, &refusal);
    if (!file) {
        Refuse(listing, std::move(refusal));
        return listing;
    }
    listing.title = file->Title();
    listing.charts = file->PumpCharts();
    listing.ok = true;
    return listing;
}

}  // namespace stepwright::exchange
