// Converting every chart of a large simfile at once (convert FILE.ssc OUTDIR
// --all) against converting one chart alone (convert FILE.ssc --chart N
// OUT.ptn), each in a fresh stepwright-cli under /usr/bin/time -v for its
// wall time and peak memory. The file, about 20 MB with 30 pump charts, is
// generated here. With the file parsed once, a chart's share of --all must
// stay within twice what converting it alone costs.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/exchange/chart_listing.h"
#include "core/exchange/exchange_files.h"

using namespace stepwright;

namespace {

constexpr int kCharts = 30;

// A chart's notes: taps and holds on 16th lines, its own density, and for
// every third chart a tempo of its own so that charts also carry timing tags.
std::string GeneratedChart(int number, std::mt19937& random) {
    const bool doubles = number % 4 == 0;
    const int columns = doubles ? 10 : 5;
    const int measures = doubles ? 4'100 : 7'200;
    const int density = 2 + number % 5;  // a note on about one line in `density`
    std::string out = "\n#NOTEDATA:;\n#STEPSTYPE:";
    out += doubles ? "pump-double" : "pump-single";
    const char* const difficulties[] = {"Beginner", "Easy", "Medium", "Hard", "Challenge", "Edit"};
    out += ";\n#DIFFICULTY:" + std::string(difficulties[number % 6]) +
           ";\n#METER:" + std::to_string(1 + number % 27) + ";\n#DESCRIPTION:generated " +
           std::to_string(number) + ";\n";
    if (number % 3 == 0)
        out += "#BPMS:0=" + std::to_string(120 + number) + ",64=" + std::to_string(180 + number) +
               ";\n#STOPS:32=0.25;\n";
    out += "#NOTES:\n";
    std::vector<int> holdLeft(static_cast<size_t>(columns), 0);
    for (int measure = 0; measure < measures; ++measure) {
        if (measure > 0) out += ",\n";
        for (int line = 0; line < 16; ++line) {
            std::string row(static_cast<size_t>(columns), '0');
            for (int c = 0; c < columns; ++c) {
                int& left = holdLeft[static_cast<size_t>(c)];
                if (left > 0) row[static_cast<size_t>(c)] = --left == 0 ? '3' : '0';
            }
            if (static_cast<int>(random() % static_cast<unsigned>(density)) == 0) {
                const int c = static_cast<int>(random() % static_cast<unsigned>(columns));
                if (holdLeft[static_cast<size_t>(c)] == 0) {
                    // None starts in the last measure, so every hold ends in the chart.
                    const bool hold = measure + 1 < measures && random() % 8 == 0;
                    row[static_cast<size_t>(c)] = hold ? '2' : '1';
                    if (hold) holdLeft[static_cast<size_t>(c)] = 2 + static_cast<int>(random() % 6);
                }
            }
            out += row + "\n";
        }
    }
    return out + ";\n";
}

struct Measured {
    double seconds = 0;
    long peakKb = 0;
};

// One fresh process under /usr/bin/time -v; aborts when it fails.
Measured RunTimed(const std::vector<std::string>& arguments, const std::filesystem::path& report) {
    std::string command = "/usr/bin/time -v -o '" + report.string() + "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    command += " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::abort();
    }
    Measured measured;
    std::ifstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (line.find("Maximum resident set size (kbytes):") != std::string::npos)
            measured.peakKb = std::stol(line.substr(line.rfind(':') + 1));
        if (line.find("Elapsed (wall clock) time") != std::string::npos) {
            // h:mm:ss or m:ss.ss
            std::string clock = line.substr(line.find("): ") + 3);
            double seconds = 0;
            std::stringstream parts(clock);
            for (std::string part; std::getline(parts, part, ':');)
                seconds = seconds * 60 + std::stod(part);
            measured.seconds = seconds;
        }
    }
    return measured;
}

Measured MedianRun(int runs, const std::vector<std::string>& arguments,
                   const std::filesystem::path& report) {
    std::vector<Measured> all;
    for (int i = 0; i < runs; ++i) all.push_back(RunTimed(arguments, report));
    std::sort(all.begin(), all.end(),
              [](const Measured& a, const Measured& b) { return a.seconds < b.seconds; });
    return all[all.size() / 2];
}

}  // namespace

int main() {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("stepwright-bench-all-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto song = folder / "generated.ssc";
    {
        std::mt19937 random(20261217);
        std::string text =
            "#VERSION:0.83;\n#TITLE:Generated Pack;\n#MUSIC:generated.ogg;\n#OFFSET:-0.1;\n"
            "#BPMS:0=150;\n#TICKCOUNTS:0=4;\n";
        for (int number = 1; number <= kCharts; ++number) text += GeneratedChart(number, random);
        std::ofstream(song, std::ios::binary) << text;
    }
    const double megabytes = static_cast<double>(std::filesystem::file_size(song)) / (1 << 20);
    const exchange::ChartListing listing = exchange::ListChartFile(song);
    if (!listing.ok || listing.charts.size() != kCharts) {
        std::fprintf(stderr, "the generated file does not list %d charts\n", kCharts);
        return 1;
    }
    std::printf("generated %.1f MB, %zu pump charts\n", megabytes, listing.charts.size());

    const auto report = folder / "time.txt";
    const Measured all = MedianRun(
        3, {STEPWRIGHT_CLI, "convert", song.string(), (folder / "all").string(), "--all"}, report);
    size_t written = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "all"))
        written += entry.is_regular_file();
    const double share = all.seconds / kCharts;
    std::printf(
        "convert --all (fresh process, median of 3): %.2f s, peak %.1f MB, %zu charts written, %.3f s a chart\n",
        all.seconds, static_cast<double>(all.peakKb) / 1024, written, share);
    if (written != kCharts) return 1;

    // The same work in this process, chart by chart: the file parsed once,
    // then each chart read and written.
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    const Clock::time_point parseStart = Clock::now();
    exchange::Refusal refusal;
    const std::optional<exchange::Simfile> file = exchange::ReadSimfileFile(song, &refusal);
    if (!file) return 1;
    const double parse = seconds(Clock::now() - parseStart);
    std::vector<double> own;
    for (const exchange::ChartSummary& chart : file->PumpCharts()) {
        const Clock::time_point start = Clock::now();
        const exchange::ImportResult read = file->Read(chart.number);
        if (!read.ok || !exchange::ExportChartFile(read.chart, folder / "in-process.ptn").ok)
            return 1;
        own.push_back(seconds(Clock::now() - start));
    }
    std::printf(
        "in this process: parsing once %.3f s; reading and writing a chart %.3f to %.3f s\n", parse,
        *std::min_element(own.begin(), own.end()), *std::max_element(own.begin(), own.end()));

    bool within = true;
    for (int number : {1, 8, 15, 23, 30}) {
        const Measured alone = MedianRun(3,
                                         {STEPWRIGHT_CLI, "convert", song.string(), "--chart",
                                          std::to_string(number), (folder / "one.ptn").string()},
                                         report);
        // Its share: its own reading and writing and a thirtieth of the
        // parse, or the average of the process, whichever is more.
        const double inAll =
            std::max(share, parse / kCharts + own[static_cast<size_t>(number - 1)]);
        const double ratio = inAll / alone.seconds;
        within = within && ratio <= 2;
        std::printf(
            "chart %2d alone: %.3f s, peak %.1f MB; in --all %.3f s; ratio %.2f (target <= 2)\n",
            number, alone.seconds, static_cast<double>(alone.peakKb) / 1024, inAll, ratio);
    }
    std::printf("%s\n",
                within ? "every chart measured within 2x" : "A CHART TAKES MORE THAN 2x IN --all");
    std::filesystem::remove_all(folder);
    return within ? 0 : 1;
}
