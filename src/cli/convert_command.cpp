// convert IN OUT [--chart N]: a chart from one of .ptn, .ssc, .sm and .ucs to
// another, the formats from the file names; what could not travel is said on
// stderr. convert IN.ssc OUTDIR --all writes every pump chart of a simfile
// as a chart of ours; convert A B ... OUT.ssc writes one song pack.

#include <filesystem>
#include <iostream>

#include "cli/cli_commands.h"
#include "core/exchange/chart_listing.h"
#include "core/exchange/chart_names.h"
#include "core/exchange/exchange_files.h"

namespace stepwright::cli {
namespace {

using namespace exchange;

// Only the path is looked at, not the content. A path without a known format equals neither value
// and gives false.
bool IsSimfile(const std::string& path) {
    const auto format = FormatOfPath(path);
    return format == ChartFormat::Ssc || format == ChartFormat::Sm;
}

int ConvertOne(const Options& options, const std::string& in, const std::string& out) {
    const std::optional<int64_t> chartNumber = options.Number("--chart", 1, 1'000'000);
    if (chartNumber && !IsSimfile(in))
        throw UsageError("--chart picks a chart of an .ssc or .sm file");
    // An absent --chart is passed as 0, a number that the option itself cannot give because its
    // range starts at 1.
    const ImportResult imported = ImportChartFile(in, static_cast<int>(chartNumber.value_or(0)));
    if (!imported.ok) {
        std::cerr << imported.error << "\n";
        return 1;
    }
    for (const Notice& warning : imported.warnings)
        std::cerr << in << ": " << EnglishText(warning) << "\n";
    const ExportFileResult exported = ExportChartFile(imported.chart, out);
    // Printed before the result is tested, so export warnings are seen even when the export fails.
    for (const Notice& warning : exported.warnings)
        std::cerr << out << ": " << EnglishText(warning) << "\n";
    if (!exported.ok) {
        std::cerr << exported.error << "\n";
        return 1;
    }
    return 0;
}

// The file is parsed once for all its charts; each written chart's path is
// printed. A chart that fails does not stop the others.
int ConvertAll(const Options& options, const std::string& in, const std::filesystem::path& folder) {
    // Both usage checks come before the file is read or the folder made, so a wrong command line
    // leaves nothing behind.
    if (!IsSimfile(in)) throw UsageError("--all converts the charts of an .ssc or .sm file");
    if (options.Value("--chart")) throw UsageError("give --chart N or --all, not both");
    Refusal refusal;
    const std::optional<Simfile> file = ReadSimfileFile(in, &refusal);
    if (!file) {
        std::cerr << EnglishText(refusal) << "\n";
        return 1;
    }
    const std::vector<ChartSummary>& charts = file->PumpCharts();
    if (charts.empty()) {
        std::cerr << in
                  << ": the file holds no pump-single, pump-double or pump-halfdouble chart\n";
        return 1;
    }
    std::error_code made;
    // The error code is tested and not the return value, which is also false when the folder
    // already exists.
    std::filesystem::create_directories(folder, made);
    if (made) {
        std::cerr << folder.string() << ": " << made.message() << "\n";
        return 1;
    }
    // A simfile without a title lends its own file name: songs/demo.ssc gives "demo".
    const std::string title =
        file->Title().empty() ? std::filesystem::path(in).stem().string() : file->Title();
    // The stems are matched to the charts by index in the loop below, so both must stay in the
    // same order.
    const std::vector<std::string> stems = ChartFileStems(title, charts);
    int converted = 0;
    for (size_t i = 0; i < charts.size(); ++i) {
        const ChartSummary& chart = charts[i];
        // Starts each message about this chart, for example "demo.ssc: chart 2 (pump-single Hard
        // 7)", since several charts share one input file.
        const std::string which = in + ": chart " + std::to_string(chart.number) + " (" +
                                  chart.stepsType + " " + chart.difficulty + " " + chart.meter +
                                  ")";
        // Read is given the chart's own number from the listing, not the loop index.
        const ImportResult read = file->Read(chart.number);
        if (!read.ok) {
            std::cerr << which << ": " << read.error << "\n";
            continue;
        }
        for (const Notice& warning : read.warnings)
            std::cerr << which << ": " << EnglishText(warning) << "\n";
        const std::filesystem::path out = folder / (stems[i] + ".ptn");
        const ExportFileResult written = ExportChartFile(read.chart, out);
        for (const Notice& warning : written.warnings)
            std::cerr << out.string() << ": " << EnglishText(warning) << "\n";
        if (!written.ok) {
            std::cerr << which << ": " << written.error << "\n";
            continue;
        }
        // Reached only after a successful write, so stdout lists just the files that were written
        // and a script can read it.
        std::cout << out.string() << "\n";
        ++converted;
    }
    // One written chart is enough for status 0: two out of three still succeed, and only a run
    // that wrote none returns 1.
    return converted > 0 ? 0 : 1;
}

// Every chart read first: a pack is written whole or not at all.
int ConvertPack(const Options& options, const std::vector<std::string>& inputs,
                const std::string& out) {
    // Checked before any input is read, so a wrong output name fails at once.
    if (FormatOfPath(out) != ChartFormat::Ssc)
        throw UsageError("several charts are written as one .ssc file");
    if (options.Value("--chart")) throw UsageError("--chart picks a chart of one .ssc or .sm file");
    std::vector<ChartData> charts;
    charts.reserve(inputs.size());
    for (const std::string& in : inputs) {
        ImportResult imported = ImportChartFile(in);
        if (!imported.ok) {
            // One unreadable input ends the command here, before the output file has been touched.
            std::cerr << imported.error << "\n";
            return 1;
        }
        for (const Notice& warning : imported.warnings)
            std::cerr << in << ": " << EnglishText(warning) << "\n";
        // The chart is moved because it is not needed again in this pass; the warnings have
        // already been printed.
        charts.push_back(std::move(imported.chart));
    }
    // Pointers are taken only now that `charts` is complete. Adding to it later could move its
    // elements and leave these pointers dangling, and it must outlive the export call.
    std::vector<const ChartData*> pack;
    for (const ChartData& chart : charts) pack.push_back(&chart);
    const ExportFileResult written = ExportSongPackFile(pack, out);
    for (const Notice& warning : written.warnings)
        std::cerr << out << ": " << EnglishText(warning) << "\n";
    if (!written.ok) {
        std::cerr << written.error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

// Chooses among the three forms by flag and word count, and leaves the finer checks to the
// function chosen.
int Convert(const Options& options) {
    const std::vector<std::string>& words = options.Positional();
    // --all is handled first because its second word is a folder, which the check of file endings
    // below would refuse.
    if (options.Flag("--all")) {
        if (words.size() != 2) throw UsageError("expected IN OUTDIR with --all");
        return ConvertAll(options, words[0], words[1]);
    }
    if (words.size() < 2) throw UsageError("expected IN OUT, or several IN and OUT.ssc");
    for (const std::string& path : words)
        if (!FormatOfPath(path))
            throw UsageError(path + " ends in none of .ptn, .ssc, .sm and .ucs");
    // The last word is the output and all before it are inputs: "a.ptn b.ptn pack.ssc" packs two
    // charts. Exactly two words mean a plain conversion.
    if (words.size() > 2)
        return ConvertPack(options, {words.begin(), words.end() - 1}, words.back());
    return ConvertOne(options, words[0], words[1]);
}

}  // namespace stepwright::cli
