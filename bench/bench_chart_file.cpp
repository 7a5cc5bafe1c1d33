// Opening, saving and laying out a 200,000-row chart with 2,000 row commands,
// each against the bare work it cannot avoid: reading and decoding the bytes,
// encoding and writing them. Opening is measured twice: warm, in a loop that
// reuses this process's memory, and cold, as a user's command meets it (a
// fresh `stepwright-cli check` against a fresh iconv decoding the same file),
// and a fresh `stepwright-cli stats` on it.

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench_chart.h"
#include "core/codepage.h"
#include "core/file_io.h"
#include "core/row_layout.h"

using namespace stepwright;
using namespace stepwright::bench;

// POSIX leaves this declaration to the program; posix_spawn below gets it so that the child runs
// with this process's environment.
extern char** environ;

namespace {

// One whole process, its output thrown away; aborts when it fails.
void RunProcess(std::vector<std::string> arguments) {
    // The file actions take effect in the child alone. Only standard output is redirected, so
    // whatever a child writes to standard error still shows.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // These pointers refer to the strings' own buffers, so arguments must not change until the
    // spawn is done. The closing null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    // The order matters: waitpid needs the pid of a successful spawn, and WEXITSTATUS means
    // something only after WIFEXITED. argv[0] is used as a path, with no search through PATH.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
        ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::abort();
    }
    posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

int main() {
    const ChartData chart = GeneratedChart(200'000, 2'000);
    const auto folder =
        std::filesystem::temp_directory_path() / ("stepwright-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto path = folder / "chart.ptn";
    const std::string bytes = chart.SaveChartBytes();
    // An empty string means the write succeeded.
    std::string error = WriteFileAtomically(path, bytes);
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const int runs = 9;

    // A single run, placed before any other LoadChart here, since a second one could reuse memory
    // the first had freed.
    double firstOpen = MedianMilliseconds(1, [&] {
        ChartData opened;
        if (!opened.LoadChart(path)) std::abort();
    });
    const int processRuns = 31;
    // Starting and ending the process count in this time and in iconv's below, so the ratio
    // compares whole processes: 90 ms against 30 ms would print 3.00, just within the target.
    double coldCheck = MedianMilliseconds(processRuns, [&] {
        RunProcess({STEPWRIGHT_CLI, "check", path.string()});
    });
    double coldIconv = MedianMilliseconds(processRuns, [&] {
        RunProcess({"/usr/bin/iconv", "-f", "CP949", "-t", "WCHAR_T", path.string()});
    });
    std::printf(
        "cold open 200000 rows: first open in this process %.1f ms; fresh stepwright-cli check %.1f ms; "
        "fresh iconv -f CP949 -t WCHAR_T %.1f ms; ratio %.2f (target <= 3)\n",
        firstOpen, coldCheck, coldIconv, coldCheck / coldIconv);
    double coldStats = MedianMilliseconds(processRuns, [&] {
        RunProcess({STEPWRIGHT_CLI, "stats", path.string()});
    });
    std::printf("fresh stepwright-cli stats 200000 rows: %.1f ms (target < 100)\n", coldStats);

    double decodeOnly = MedianMilliseconds(runs, [&] {
        auto read = ReadWholeFile(path, 1u << 30, nullptr);
        auto text = DecodeCp949Text(*read);
        if (!text || text->empty()) std::abort();
    });
    // The chart is built and destroyed inside the timed call, so both count as part of opening.
    double open = MedianMilliseconds(runs, [&] {
        ChartData opened;
        if (!opened.LoadChart(path)) std::abort();
    });
    std::printf(
        "warm open 200000 rows: %.1f ms; read+decode (text mode) only: %.1f ms; ratio %.2f (target <= 3)\n",
        open, decodeOnly, open / decodeOnly);

    // Decoded once outside the timing, which leaves only encoding and writing in the baseline.
    // Both loops write to the same path, so every save replaces an existing file.
    const std::wstring wide = *DecodeCp949(bytes);
    const auto copyPath = folder / "copy.ptn";
    double encodeOnly = MedianMilliseconds(runs, [&] {
        if (!WriteFileAtomically(copyPath, EncodeCp949(wide)).empty()) std::abort();
    });
    double save = MedianMilliseconds(runs, [&] {
        if (!chart.SaveChart(copyPath).ok) std::abort();
    });
    std::printf("save 200000 rows: %.1f ms; encode+write only: %.1f ms; ratio %.2f (target <= 2)\n",
                save, encodeOnly, save / encodeOnly);

    for (uint32_t speed : {1u, 3u, 8u}) {
        LayoutOptions options{speed, true, 768};
        // The containers start empty in each run, so their growth is timed too. The size check
        // expects one layout entry for each step row.
        double layout = MedianMilliseconds(runs, [&] {
            std::set<uint32_t> ends;
            RowLayout rows;
            if (!BuildRowLayout(chart, options, ends, rows) || rows.size() != chart.StepRows.size())
                std::abort();
        });
        // This works from the chart and options alone and takes nothing from the layout above, so
        // the two times are independent.
        double width = MedianMilliseconds(runs, [&] {
            if (GetContentWidth(chart, options) <= 0) std::abort();
        });
        std::printf(
            "layout 200000 rows, speed %u, height 768: BuildRowLayout %.2f ms, GetContentWidth %.2f ms\n",
            speed, layout, width);
    }
    std::filesystem::remove_all(folder);
    // Targets are only printed: a run that misses them still returns 0, while a failed step aborts
    // or returns 1.
    return 0;
}
