#pragma once
// Charts in any of the three formats by file name: .ptn (ours), .ssc and
// .ucs. Used by the command-line tool and the editor's import and export.

#include <filesystem>
#include <optional>
#include <string>

#include "core/chart_data.h"
#include "core/exchange/exchange_result.h"

namespace stepwright::exchange {

enum class ChartFormat { Ptn, Ssc, Ucs };

// From the extension, in any letter case; nothing for another extension.
std::optional<ChartFormat> FormatOfPath(const std::filesystem::path& path);

// Reads a chart in the format its name gives. chartNumber picks a chart of
// an .ssc file (0: the first pump chart).
ImportResult ImportChartFile(const std::filesystem::path& path, int chartNumber = 0);

struct ExportFileResult {
    bool ok = false;
    std::string error;
    std::vector<std::string> warnings;
};
// Writes atomically in the format the name gives.
ExportFileResult ExportChartFile(const ChartData& chart, const std::filesystem::path& path);

}  // namespace stepwright::exchange
