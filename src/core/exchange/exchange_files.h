#pragma once
// Charts in any of the formats by file name: .ptn (ours), .ssc, .sm (read
// only) and .ucs. Used by the command-line tool and the editor's import and export.

#include "core/exchange/exchange_notice.h"
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/chart_data.h"
#include "core/exchange/exchange_result.h"

namespace stepwright::exchange {

enum class ChartFormat { Ptn, Ssc, Sm, Ucs };

// From the extension, in any letter case; nothing for another extension.
std::optional<ChartFormat> FormatOfPath(const std::filesystem::path& path);

// Reads a chart in the format its name gives. chartNumber picks a pump chart
// of an .ssc or .sm file (0: the first).
ImportResult ImportChartFile(const std::filesystem::path& path, int chartNumber = 0);

struct ExportFileResult {
    bool ok = false;
    std::string error;               // in English
    std::optional<Refusal> refusal;  // the same as a fact
    std::vector<Notice> warnings;
};
// Writes atomically in the format the name gives (.sm is not written).
ExportFileResult ExportChartFile(const ChartData& chart, const std::filesystem::path& path);
// Writes the charts as one song pack (.ssc, see ssc_pack.h) atomically, after
// making sure that every chart of it reads back.
ExportFileResult ExportSongPackFile(const std::vector<const ChartData*>& charts,
                                    const std::filesystem::path& path);

}  // namespace stepwright::exchange
