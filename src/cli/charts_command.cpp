// charts FILE [--json]: the pump charts of an .ssc, .sm or .ucs file, so
// that a script can pick one for convert --chart N.

#include <charconv>
#include <iostream>

#include "cli/cli_commands.h"
#include "cli/json_text.h"
#include "core/codepage.h"
#include "core/exchange/chart_listing.h"
#include "core/exchange/exchange_files.h"

namespace stepwright::cli {
namespace {

// Text that the file may leave out is null when it does.
std::string JsonText(const std::string& utf8) {
    return utf8.empty() ? "null" : JsonString(FromUtf8(utf8));
}

// A meter is a number in every file we know of; anything else is kept as text.
std::string JsonMeter(const std::string& meter) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(meter.data(), meter.data() + meter.size(), value);
    if (!meter.empty() && error == std::errc() && end == meter.data() + meter.size())
        return std::to_string(value);
    return JsonText(meter);
}

// A line of the listing holds no tabs or line breaks of its own.
std::string OnOneLine(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

std::string TwoPlayerReason(const exchange::ChartSummary& chart) {
    return exchange::EnglishText(
        exchange::Refusal(exchange::RefusalCode::TwoPlayerChart, {chart.stepsType}));
}

}  // namespace

int Charts(const Options& options) {
    using namespace exchange;
    if (options.Positional().size() != 1) throw UsageError("expected FILE");
    const std::string& path = options.Positional()[0];
    const auto format = FormatOfPath(path);
    if (format != ChartFormat::Ssc && format != ChartFormat::Sm && format != ChartFormat::Ucs)
        throw UsageError(path + " ends in none of .ssc, .sm and .ucs");
    const ChartListing listing = ListChartFile(path);
    if (!listing.ok) {
        std::cerr << listing.error << "\n";
        return 1;
    }
    if (options.Flag("--json")) {
        std::cout << "{\"title\": " << JsonText(listing.title) << ", \"charts\": [";
        const char* separator = "";
        for (const ChartSummary& chart : listing.charts) {
            std::cout << separator << "{\"number\": " << chart.number
                      << ", \"stepsType\": " << JsonText(chart.stepsType)
                      << ", \"difficulty\": " << JsonText(chart.difficulty)
                      << ", \"meter\": " << JsonMeter(chart.meter)
                      << ", \"description\": " << JsonText(chart.description)
                      << ", \"notes\": " << chart.notes;
            if (!chart.importable)
                std::cout << ", \"importable\": false, \"reason\": "
                          << JsonText(TwoPlayerReason(chart));
            std::cout << "}";
            separator = ",\n";
        }
        std::cout << "]}\n";
        return 0;
    }
    // Tab-separated, a chart a line: number, steps type, difficulty, meter,
    // notes, description (the fields a file leaves out are empty).
    for (const ChartSummary& chart : listing.charts)
        std::cout << chart.number << '\t' << chart.stepsType << '\t' << chart.difficulty << '\t'
                  << chart.meter << '\t' << chart.notes << '\t' << OnOneLine(chart.description)
                  << (chart.importable ? "" : "\tnot importable: " + TwoPlayerReason(chart))
                  << '\n';
    if (listing.charts.empty())
        std::cerr << path << ": holds no pump-single, pump-double or pump-halfdouble chart\n";
    return 0;
}

}  // namespace stepwright::cli
