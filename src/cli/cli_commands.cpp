/*
 * Runs the commands that read a chart file and then print something about it, or change it and
 * save it under a second name. Results go to stdout and messages to stderr, so that output can be
 * piped. Load and Save report their own failures, which leaves a command only to return 1. Most
 * arguments are checked before the chart is loaded, but a row range has to wait, since its limits
 * depend on the number of rows.
 */
#include "cli/cli_commands.h"

#include <filesystem>
#include <iostream>
#include <set>

#include "cli/json_text.h"
#include "core/assist_ticks.h"
#include "core/chart_data.h"
#include "core/row_layout.h"

namespace stepwright::cli {
namespace {

// `what` completes the message, as in "expected FILE OUT".
void ExpectPositional(const Options& options, size_t count, const char* what) {
    if (options.Positional().size() != count) throw UsageError(std::string("expected ") + what);
}

}  // namespace

// Goes to stderr because Dump and Times print data on stdout that a note would spoil.
static void NoteUtf8(const std::string& path, ChartEncoding readAs) {
    if (readAs == ChartEncoding::Utf8)
        std::cerr << path << ": read as UTF-8 (not code page 949); saving writes code page 949\n";
}

bool Load(const std::string& path, ChartData& chart) {
    std::string why;
    ChartEncoding readAs = ChartEncoding::Cp949;
    if (chart.LoadChart(path, &why, &readAs)) {
        NoteUtf8(path, readAs);
        return true;
    }
    // A file that is not there is no chart to judge.
    std::error_code ignored;
    // The error_code form keeps exists() from throwing here; a path it cannot examine counts as
    // not there.
    if (!std::filesystem::exists(path, ignored))
        std::cerr << path << ": No such file\n";
    else
        std::cerr << path << ": not a valid chart: " << why << "\n";
    return false;
}

bool DoublesMode(const Options& options, const ChartData& chart) {
    return options.Doubles().value_or(PlaysDouble(chart.Song));
}

namespace {

bool Save(const ChartData& chart, const std::string& path) {
    SaveResult result = chart.SaveChart(path);
    if (!result.ok) {
        std::cerr << result.error << "\n";
        return false;
    }
    // Replaced characters are only a warning: Save still returns true and the command ends with
    // status 0.
    if (result.replacedCharacters > 0)
        std::cerr << path << ": " << result.replacedCharacters
                  << " character(s) that code page 949 cannot hold were written as '?'\n";
    return true;
}

// Callers make sure that the chart has rows first; for an empty one the default range would be 0
// to -1.
RowRange Rows(const Options& options, const ChartData& chart) {
    if (std::optional<std::string> text = options.Value("--rows"))
        return ParseRowRange(*text, chart.RowCount());
    return {0, chart.RowCount() - 1};
}

}  // namespace

// An invalid file does not stop the loop, so each path gets its verdict on stdout, and one bad
// file is enough to make the status 1. LoadChart is called directly because Load would word the
// refusal differently and print no verdict.
int Check(const Options& options) {
    if (options.Positional().empty()) throw UsageError("expected at least one FILE");
    int status = 0;
    for (const std::string& path : options.Positional()) {
        ChartData chart;
        std::string why;
        ChartEncoding readAs = ChartEncoding::Cp949;
        bool valid = chart.LoadChart(path, &why, &readAs);
        std::cout << path << (valid ? ": ok" : ": invalid") << "\n";
        if (valid) NoteUtf8(path, readAs);
        if (!valid) {
            std::cerr << path << ": " << why << "\n";
            status = 1;
        }
    }
    return status;
}

int Dump(const Options& options) {
    ExpectPositional(options, 1, "FILE");
    ChartData chart;
    if (!Load(options.Positional()[0], chart)) return 1;
    std::cout << "{\"header\": {";
    // Starts empty and is set after the first item, so commas stand only between items; the lists
    // below do the same.
    const char* separator = "";
    for (const SongInfoField& field : kSongInfoFields) {
        std::cout << separator << "\"" << field.tag << "\": ";
        // A field points to either a text member or a number member of the song; a null text
        // pointer means that the number is the one to print.
        if (field.text)
            std::cout << JsonString(chart.Song.*field.text);
        else
            std::cout << chart.Song.*field.number;
        separator = ", ";
    }
    std::cout << "},\n\"rows\": [";
    separator = "";
    for (const StepRow& row : chart.StepRows) {
        std::cout << separator << JsonString(row.str());
        separator = ",\n";
    }
    std::cout << "],\n\"commands\": {";
    separator = "";
    // Row numbers are written in quotes because JSON allows only strings as keys; row 12 becomes
    // "12": [...].
    for (const auto& [row, lines] : chart.RowCommands) {
        std::cout << separator << "\"" << row << "\": [";
        const char* lineSeparator = "";
        for (const std::wstring& line : lines) {
            std::cout << lineSeparator << JsonString(line);
            lineSeparator = ", ";
        }
        std::cout << "]";
        separator = ",\n";
    }
    std::cout << "}}\n";
    return 0;
}

int Times(const Options& options) {
    ExpectPositional(options, 1, "FILE");
    ChartData chart;
    if (!Load(options.Positional()[0], chart)) return 1;
    // RowTimes is printed below, so it has to be built from the loaded chart first.
    chart.BuildRowTimes();
    // A row without a sound time prints 0 instead of being skipped, so that the lines still match
    // the rows one for one.
    if (options.Flag("--heard")) {
        // One line a row: when its note sounds, as the assist tick and the
        // editor's status bar give it.
        for (int32_t row = 0; row < chart.RowCount(); ++row)
            std::cout << static_cast<int64_t>(RowSoundTime(chart, row).value_or(0)) << "\n";
        return 0;
    }
    // The cast drops the fraction and does not round: 1234.9 prints as 1234.
    for (double time : chart.RowTimes) std::cout << static_cast<int64_t>(time) << "\n";
    return 0;
}

int Layout(const Options& options) {
    ExpectPositional(options, 1, "FILE");
    // Every measure boundary below the height is kept; a million pixels is far past any screen or page.
    std::optional<int64_t> height = options.Number("--height", 1, 1'000'000);
    if (!height) throw UsageError("layout needs --height H");
    ChartData chart;
    if (!Load(options.Positional()[0], chart)) return 1;
    LayoutOptions layout{static_cast<uint32_t>(options.Number("--speed", 1, 1'000'000).value_or(1)),
                         DoublesMode(options, chart), static_cast<uint32_t>(*height)};
    std::set<uint32_t> columnEnds;
    RowLayout rows;
    if (!BuildRowLayout(chart, layout, columnEnds, rows)) {
        // At speed 4, for example, the message asks for a height of more than 256 pixels.
        std::cerr << "a height of " << layout.height << " pixels holds no measure at speed "
                  << layout.speed << " (it must be more than " << 64 * int64_t{layout.speed}
                  << ")\n";
        return 1;
    }
    // The width comes first on a line of its own, then one "x y" line for each row in the layout.
    std::cout << "width " << GetContentWidth(chart, layout) << "\n";
    for (const RowPosition& row : rows) std::cout << row.x << " " << row.y << "\n";
    return 0;
}

// Nothing is changed between loading and saving, yet the encoding may be: a chart read as UTF-8
// comes out in code page 949.
int Resave(const Options& options) {
    ExpectPositional(options, 2, "FILE OUT");
    ChartData chart;
    if (!Load(options.Positional()[0], chart)) return 1;
    return Save(chart, options.Positional()[1]) ? 0 : 1;
}

int Rotate(const Options& options) {
    ExpectPositional(options, 2, "FILE OUT");
    std::optional<std::string> player = options.Value("--player");
    std::optional<int64_t> kind = options.Number("--kind", 0, 4);
    // Both options are optional only to the parser; the command has no default for either. The
    // player's name is checked before the file is opened.
    if (!player || !kind) throw UsageError("rotate needs --player 1P|2P|DOUBLE and --kind 0..4");
    RotationPlayer which;
    if (*player == "1P")
        which = RotationPlayer::OneP;
    else if (*player == "2P")
        which = RotationPlayer::TwoP;
    else if (*player == "DOUBLE")
        which = RotationPlayer::Double;
    else
        throw UsageError("--player takes 1P, 2P or DOUBLE, not \"" + *player + "\"");
    ChartData chart;
    if (!Load(options.Positional()[0], chart)) return 1;
    // An empty chart has no valid row range, so it is saved as it is and --rows is not looked at.
    if (chart.RowCount() > 0) {
        RowRange rows = Rows(options, chart);
        // Number has already held the kind to 0..4, so this cast depends on that limit; a new kind
        // needs both it and the usage text changed.
        chart.RotateSteps(which, static_cast<RotationKind>(*kind), rows.first, rows.last);
    }
    return Save(chart, options.Positional()[1]) ? 0 : 1;
}

int Respace(const Options& options) {
    ExpectPositional(options, 2, "FILE OUT");
    // The upper limit is what lets the cast to uint32_t below keep the value whole.
    std::optional<int64_t> interval = options.Number("--interval", 0, UINT32_MAX);
    if (!interval) throw UsageError("respace needs --interval N");
    ChartData chart;
    if (!Load(options.Positional()[0], chart)) return 1;
    if (chart.RowCount() > 0) {
        RowRange rows = Rows(options, chart);
        // A refusal returns before Save, so OUT is not written when the result would exceed
        // kMaxRows.
        if (!chart.RespaceRows(rows.first, rows.last, DoublesMode(options, chart),
                               static_cast<uint32_t>(*interval))) {
            std::cerr << "an interval of " << *interval << " would make the chart longer than "
                      << kMaxRows << " rows\n";
            return 1;
        }
    }
    return Save(chart, options.Positional()[1]) ? 0 : 1;
}

}  // namespace stepwright::cli
