#pragma once
// What charts a file of another format holds, for a chooser or a listing:
// every pump chart of an .ssc or .sm file, the one chart of a .ucs file.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/exchange/simfile.h"

namespace stepwright::exchange {

// Reads an .ssc or .sm file (the kind from its name) and parses it once;
// nothing, with the reason in *refusal, when it cannot be read.
std::optional<Simfile> ReadSimfileFile(const std::filesystem::path& path, Refusal* refusal);

struct ChartListing {
    bool ok = false;
    std::string error;
    std::optional<Refusal> refusal;
    std::string title;  // the song's title (UTF-8); a .ucs file's name stands for it
    std::vector<ChartSummary> charts;
};

// An .ssc, .sm or .ucs file. A .ucs chart has its steps type from its mode
// and neither difficulty nor meter.
ChartListing ListChartFile(const std::filesystem::path& path);

}  // namespace stepwright::exchange
