/*
 * Picks a chart format from a file's extension and passes the chart to the matching reader or
 * writer. Imports load the file, parse it and, on failure, put the path into the refusal. Exports
 * to .ssc and .ucs build the whole text in memory, read it back, and touch the disk only as the
 * last step, so a refused chart leaves the target file as it was. Results carry warnings beside
 * success or refusal, and refusals pass through Refuse so that the fact and its sentence stay
 * equal.
 */
#include "core/exchange/exchange_files.h"

#include "core/codepage.h"
#include "core/file_io.h"
#include "core/exchange/simfile.h"
#include "core/exchange/ssc_format.h"
#include "core/exchange/ssc_pack.h"
#include "core/exchange/ucs_format.h"

namespace stepwright::exchange {
namespace {

// The readers and writers know no file names; the refusal names the file here.
Refusal About(const std::filesystem::path& path, Refusal refusal,
              HoldingStage stage = HoldingStage::None) {
    // Works on its own copy, so the path can be added to a refusal still held by a result without
    // changing that one first.
    refusal.path = path.string();
    // None means no stage was given, so a stage the refusal already has is kept.
    if (stage != HoldingStage::None) refusal.stage = stage;
    return refusal;
}

// Takes the result with its warnings already in it, and they survive a failed write too. ok
// becomes true only here for .ssc and .ucs exports, after the write reports no failure.
ExportFileResult Written(ExportFileResult result, const std::filesystem::path& path,
                         std::string_view bytes) {
    if (const std::optional<FileFailure> failure = WriteFileAtomicallyOrFail(path, bytes))
        Refuse(result, RefusalOf(*failure));
    else
        result.ok = true;
    return result;
}

}  // namespace

// Only the last extension counts: "a.sm.SSC" gives ".ssc". Letters are lowered by hand for A to Z
// alone, so the outcome does not hang on the locale.
std::optional<ChartFormat> FormatOfPath(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (extension == ".ptn") return ChartFormat::Ptn;
    if (extension == ".ssc") return ChartFormat::Ssc;
    if (extension == ".sm") return ChartFormat::Sm;
    if (extension == ".ucs") return ChartFormat::Ucs;
    return std::nullopt;
}

// chartNumber reaches only the .ssc and .sm readers; the other two formats are read without it.
ImportResult ImportChartFile(const std::filesystem::path& path, int chartNumber) {
    ImportResult result;
    const auto format = FormatOfPath(path);
    if (!format) {
        Refuse(result, About(path, {RefusalCode::NotAChartFile}));
        return result;
    }
    if (*format == ChartFormat::Ptn) {
        std::string why;
        // The .ptn loader opens the path itself and explains a failure in words, which become the
        // refusal's one argument.
        result.ok = result.chart.LoadChart(path, &why);
        if (!result.ok) Refuse(result, About(path, {RefusalCode::NotAValidPtn, {why}}));
        return result;
    }
    FileFailure failure;
    const auto bytes = ReadWholeFileOrFail(path, kMaxExchangeFileBytes, &failure);
    if (!bytes) {
        // RefusalOf already has the path among its arguments, so About is not used here; it would
        // say the path twice.
        Refuse(result, RefusalOf(failure));
        return result;
    }
    if (*format == ChartFormat::Ssc) {
        result = ReadSsc(*bytes, chartNumber);
    } else if (*format == ChartFormat::Sm) {
        result = ReadSm(*bytes, chartNumber);
    } else {
        result = ReadUcs(*bytes);
        // A .ucs file holds no title; its name is the song's number.
        if (result.ok) result.chart.Song.TITLE = FromUtf8(path.stem().string());
    }
    // Needs a reader to set refusal whenever ok is false, since it is dereferenced unchecked.
    // Refusing again rebuilds the English text, now with the path in front.
    if (!result.ok) Refuse(result, About(path, *result.refusal));
    return result;
}

ExportFileResult ExportChartFile(const ChartData& chart, const std::filesystem::path& path) {
    ExportFileResult result;
    const auto format = FormatOfPath(path);
    if (!format) {
        Refuse(result, About(path, {RefusalCode::NotAnExportFormat}));
        return result;
    }
    // Has a refusal of its own, apart from unknown extensions, because its sentence points the
    // user to .ssc.
    if (*format == ChartFormat::Sm) {
        Refuse(result, About(path, {RefusalCode::SmNotWritten}));
        return result;
    }
    if (*format == ChartFormat::Ptn) {
        const SaveResult saved = chart.SaveChart(path);
        result.ok = saved.ok;
        // The warnings below are added whether or not the save succeeded.
        if (saved.failure) Refuse(result, RefusalOf(*saved.failure));
        for (const char* tag : FieldsSavedOtherwise(chart.Song))
            result.warnings.push_back({NoticeCode::HeaderFieldWrittenOtherwise, {tag}});
        if (saved.replacedCharacters > 0)
            result.warnings.push_back(
                {NoticeCode::CharactersReplaced, {std::to_string(saved.replacedCharacters)}});
        return result;
    }
    // The returns above leave only .ssc and .ucs, so the second branch means .ucs. A format added
    // to the enum needs its own case before this line.
    ExportResult text = *format == ChartFormat::Ssc ? WriteSsc(chart) : WriteUcs(chart);
    result.warnings = std::move(text.warnings);
    if (text.refusal) {
        Refuse(result, About(path, *text.refusal, HoldingStage::Writing));
        return result;
    }
    // The writer refuses what it knows the reader refuses; reading its output
    // back makes sure of it for anything else, so no file is written that our
    // own import would refuse.
    const ImportResult back =
        *format == ChartFormat::Ssc ? ReadSsc(text.bytes) : ReadUcs(text.bytes);
    // Only whether the text reads is checked; the chart and warnings of this second reading are
    // dropped.
    if (!back.ok) {
        Refuse(result, About(path, *back.refusal, HoldingStage::ReadingBack));
        return result;
    }
    return Written(std::move(result), path, text.bytes);
}

ExportFileResult ExportSongPackFile(const std::vector<const ChartData*>& charts,
                                    const std::filesystem::path& path) {
    ExportFileResult result;
    // An empty optional is unequal to Ssc, so an unknown extension is refused here as well.
    if (FormatOfPath(path) != ChartFormat::Ssc) {
        Refuse(result, About(path, {RefusalCode::PackNotSsc}));
        return result;
    }
    ExportResult text = WriteSscPack(charts);
    result.warnings = std::move(text.warnings);
    if (text.refusal) {
        Refuse(result, About(path, *text.refusal, HoldingStage::Writing));
        return result;
    }
    const Simfile back(text.bytes, SimfileKind::Ssc);
    // The loop below visits only the charts that were found, so a chart lost in writing has to be
    // caught by the count first.
    if (back.PumpCharts().size() != charts.size()) {
        Refuse(result,
               About(path, {RefusalCode::PackDoesNotReadBack, {std::to_string(charts.size())}}));
        return result;
    }
    for (const ChartSummary& chart : back.PumpCharts()) {
        const ImportResult read = back.Read(chart.number);
        if (!read.ok) {
            Refusal refusal = *read.refusal;
            // The number makes the sentence name the chart that failed, as in "the format cannot
            // hold chart 3".
            refusal.chart = chart.number;
            Refuse(result, About(path, std::move(refusal), HoldingStage::ReadingBack));
            return result;
        }
    }
    return Written(std::move(result), path, text.bytes);
}

}  // namespace stepwright::exchange
