#include "core/exchange/exchange_files.h"

#include "core/codepage.h"
#include "core/file_io.h"
#include "core/exchange/simfile.h"
#include "core/exchange/ssc_format.h"
#include "core/exchange/ssc_pack.h"
#include "core/exchange/ucs_format.h"

namespace stepwright::exchange {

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

ImportResult ImportChartFile(const std::filesystem::path& path, int chartNumber) {
    ImportResult result;
    const auto format = FormatOfPath(path);
    if (!format) {
        result.error = path.string() + ": not a .ptn, .ssc, .sm or .ucs file";
        return result;
    }
    if (*format == ChartFormat::Ptn) {
        std::string why;
        result.ok = result.chart.LoadChart(path, &why);
        if (!result.ok) result.error = path.string() + ": not a valid chart: " + why;
        return result;
    }
    std::string error;
    const auto bytes = ReadWholeFile(path, kMaxExchangeFileBytes, &error);
    if (!bytes) {
        result.error = error;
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
    if (!result.ok) result.error = path.string() + ": " + result.error;
    return result;
}

ExportFileResult ExportChartFile(const ChartData& chart, const std::filesystem::path& path) {
    ExportFileResult result;
    const auto format = FormatOfPath(path);
    if (!format) {
        result.error = path.string() + ": not a .ptn, .ssc or .ucs file";
        return result;
    }
    if (*format == ChartFormat::Sm) {
        result.error = path.string() + ": charts are exported as .ssc, which StepMania reads in place of .sm";
        return result;
    }
    if (*format == ChartFormat::Ptn) {
        const SaveResult saved = chart.SaveChart(path);
        result.ok = saved.ok;
        result.error = saved.error;
        for (const char* tag : FieldsSavedOtherwise(chart.Song))
            result.warnings.push_back({NoticeCode::HeaderFieldWrittenOtherwise, {tag}});
        if (saved.replacedCharacters > 0)
            result.warnings.push_back({NoticeCode::CharactersReplaced, {std::to_string(saved.replacedCharacters)}});
        return result;
    }
    ExportResult text = *format == ChartFormat::Ssc ? WriteSsc(chart) : WriteUcs(chart);
    result.warnings = std::move(text.warnings);
    if (!text.error.empty()) {
        result.error = path.string() + ": the format cannot hold this chart: " + text.error;
        return result;
    }
    // The writer refuses what it knows the reader refuses; reading its output
    // back makes sure of it for anything else, so no file is written that our
    // own import would refuse.
    const ImportResult back = *format == ChartFormat::Ssc ? ReadSsc(text.bytes) : ReadUcs(text.bytes);
    if (!back.ok) {
        result.error = path.string() + ": the format cannot hold this chart: " + back.error;
        return result;
    }
    result.error = WriteFileAtomically(path, text.bytes);
    result.ok = result.error.empty();
    return result;
}

ExportFileResult ExportSongPackFile(const std::vector<const ChartData*>& charts, const std::filesystem::path& path) {
    ExportFileResult result;
    if (FormatOfPath(path) != ChartFormat::Ssc) {
        result.error = path.string() + ": a song pack is written as .ssc";
        return result;
    }
    ExportResult text = WriteSscPack(charts);
    result.warnings = std::move(text.warnings);
    if (!text.error.empty()) {
        result.error = path.string() + ": the format cannot hold this chart: " + text.error;
        return result;
    }
    const Simfile back(text.bytes, SimfileKind::Ssc);
    if (back.PumpCharts().size() != charts.size()) {
        result.error = path.string() + ": the pack does not read back as " + std::to_string(charts.size()) + " charts";
        return result;
    }
    for (const ChartSummary& chart : back.PumpCharts()) {
        const ImportResult read = back.Read(chart.number);
        if (!read.ok) {
            result.error = path.string() + ": the format cannot hold chart " + std::to_string(chart.number) + ": " +
                           read.error;
            return result;
        }
    }
    result.error = WriteFileAtomically(path, text.bytes);
    result.ok = result.error.empty();
    return result;
}

}  // namespace stepwright::exchange
