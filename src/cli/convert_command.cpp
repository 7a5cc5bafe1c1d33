// convert IN OUT [--chart N]: a chart from one of .ptn, .ssc and .ucs to
// another, the formats from the file names; what could not travel is said on
// stderr.

#include <iostream>

#include "cli/cli_commands.h"
#include "core/exchange/exchange_files.h"

namespace stepwright::cli {

int Convert(const Options& options) {
    using namespace exchange;
    if (options.Positional().size() != 2) throw UsageError("expected IN OUT");
    const std::string& in = options.Positional()[0];
    const std::string& out = options.Positional()[1];
    for (const std::string& path : {in, out})
        if (!FormatOfPath(path)) throw UsageError(path + " ends in none of .ptn, .ssc, .sm and .ucs");
    const std::optional<int64_t> chartNumber = options.Number("--chart", 1, 1'000'000);
    if (chartNumber && FormatOfPath(in) != ChartFormat::Ssc && FormatOfPath(in) != ChartFormat::Sm)
        throw UsageError("--chart picks a chart of an .ssc or .sm file");
    const ImportResult imported = ImportChartFile(in, static_cast<int>(chartNumber.value_or(0)));
    if (!imported.ok) {
        std::cerr << imported.error << "\n";
        return 1;
    }
    for (const std::string& warning : imported.warnings) std::cerr << in << ": " << warning << "\n";
    const ExportFileResult exported = ExportChartFile(imported.chart, out);
    for (const std::string& warning : exported.warnings) std::cerr << out << ": " << warning << "\n";
    if (!exported.ok) {
        std::cerr << exported.error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace stepwright::cli
