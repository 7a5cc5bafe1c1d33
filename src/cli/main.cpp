// stepwright-cli: works on chart files without a window.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>

#include "cli/cli_commands.h"
#include "stepwright_version.h"

namespace {

// Printed on stdout when help is asked for and on stderr after an unknown command. Nothing ties
// this text to the option lists that are really accepted, so a changed flag must be changed here
// as well as in main's table or in the helper program's own list.
const char* const kUsage =
    "usage: stepwright-cli COMMAND ARGUMENTS\n"
    "\n"
    "Works on Stepwright chart files (.ptn) without opening the editor.\n"
    "\n"
    "commands:\n"
    "  check FILE...             say for each file whether it is a valid chart\n"
    "  dump FILE                 print the chart as read, as JSON (UTF-8)\n"
    "  times FILE [--heard]      print the timing table in milliseconds; with --heard, the time\n"
    "                            each row's note is heard, one line a row\n"
    "  layout FILE --height H [--speed S] [--single|--double]\n"
    "                            print the drawing width and the x y position of every row\n"
    "  resave FILE OUT           read a chart and write it again\n"
    "  stats FILE... [--json] [--single|--double]\n"
    "                            print the chart's figures: arrows, jumps, long notes, length,\n"
    "                            tempo range, notes per second and stream breakdown; with several\n"
    "                            files one tab-separated line per chart (file name first), with\n"
    "                            --json one JSON object per line that names its file\n"
    "  rotate FILE OUT --player 1P|2P|DOUBLE --kind K [--rows FIRST:LAST]\n"
    "                            mirror or turn steps; K: 0 left-right mirror, 1 top-bottom mirror,\n"
    "                            2 quarter turn anticlockwise, 3 clockwise, 4 half turn\n"
    "  respace FILE OUT --interval N [--rows FIRST:LAST] [--single|--double]\n"
    "                            keep the rows with notes and put N empty rows between them\n"
    "  convert IN OUT [--chart N]\n"
    "                            convert between .ptn, .ssc (StepMania, pump-single and pump-double;\n"
    "                            pump-halfdouble is read as double) and .ucs, the formats from the\n"
    "                            extensions (.sm is read too); what cannot travel is listed on\n"
    "                            stderr; --chart N reads chart N of an .ssc or .sm file as charts\n"
    "                            lists it: single and double charts first, in file order, then\n"
    "                            half-double charts\n"
    "  convert IN.ssc OUTDIR --all\n"
    "                            write every pump chart of an .ssc or .sm file as a .ptn in OUTDIR,\n"
    "                            named after title, steps type, difficulty and meter\n"
    "  convert A B... OUT.ssc    write the charts as one song pack (song tags from the first)\n"
    "  charts FILE [--json]      list the pump charts of an .ssc, .sm or .ucs file: number, steps\n"
    "                            type, difficulty, meter, notes and description, tab-separated;\n"
    "                            routine and couple charts last, with the reason they cannot be read\n"
    "  export FILE OUT.png [--speed S] [--height H] [--single|--double]\n"
    "                            write the picture of the whole chart (defaults: speed 3, height 768)\n"
    "  thumbnail FILE OUT.png SIZE [--single|--double]\n"
    "                            a square SIZE x SIZE picture at speed 1: a long chart's first\n"
    "                            columns, a short chart whole in columns side by side\n"
    "  analyze SONG [--from MS --to MS] [--segments]\n"
    "                            print the song's tempo, its first beat (ms) and the confidence,\n"
    "                            and another beat level when the music plausibly has two;\n"
    "                            with --segments one line for each stretch of steady tempo\n"
    "  waveform SONG OUT.png [--width W] [--height H]\n"
    "                            draw the song's level over time (peak light, RMS dark)\n"
    "\n"
    "Rows are numbered from 0; FIRST:LAST includes both ends (default: all rows).\n"
    "Words after -- are files, even those that begin with --.\n"
    "Without --single or --double the mode is the chart's own (its PLAYER field).\n"
    "Exit status: 0 success, 1 a file refused or an operation failed, 2 bad usage.\n"
    "stepwright-cli --version prints the version.\n";

// What main needs to parse and run one command: valueOptions take the following word as their
// value, flags stand alone, and run returns the exit status.
struct Command {
    std::vector<std::string> valueOptions;
    std::vector<std::string> flags;
    std::function<int(const stepwright::cli::Options&)> run;
};

// The picture and analysis commands live in programs of their own next to
// this one, so that the other commands start without loading Qt. Their path
// comes from this program's own location, never from the arguments or the
// search path.
int RunHelperProgram(const char* name, char** argv) {
    // main has refused an empty command line before it calls this, so argv[1] exists. The name is
    // kept for the error messages.
    const std::string command = argv[1];
    std::error_code error;
    // On Linux this link leads to the running executable, whatever argv[0] says. The error_code
    // form reports a failure here instead of throwing, which matters because main calls this
    // function outside its try block.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::cerr << "stepwright-cli " << command
                  << ": cannot find the program's folder: " << error.message() << "\n";
        return 1;
    }
    // For /usr/bin/stepwright-cli and the name stepwright-cli-export this gives
    // /usr/bin/stepwright-cli-export.
    const std::string program = (self.parent_path() / name).string();
    // execv wants pointers to non-const char but does not write to the strings. The pointers
    // belong to program and argv, which both outlive the call.
    std::vector<char*> arguments{const_cast<char*>(program.c_str())};
    // Copying starts at the command's name, because RunHelperCommand picks the command by its
    // first argument. The loop relies on the null that ends argv, and execv needs the same end
    // mark in the new list: "export a.ptn b.png" becomes the program's path, export, a.ptn, b.png,
    // null.
    for (char** word = argv + 1; *word; ++word) arguments.push_back(*word);
    arguments.push_back(nullptr);
    // On success this never returns: the helper replaces this process, and its exit status is what
    // the caller of stepwright-cli sees. The lines below therefore run only when the start failed.
    execv(program.c_str(), arguments.data());
    std::cerr << "stepwright-cli " << command << ": cannot run " << program << ": "
              << std::strerror(errno) << "\n";
    return 1;
}

}  // namespace

// Help, version and the helper commands are settled first, in that order; what is left is looked
// up in the table and run under the handlers at the end.
int main(int argc, char** argv) {
    using namespace stepwright::cli;
    // Each entry gives the options with a value, then the plain flags, then the function. The four
    // picture and analysis commands are not listed, since they leave for their helper before the
    // lookup.
    const std::map<std::string, Command> commands = {
        {"check", {{}, {}, Check}},
        {"dump", {{}, {}, Dump}},
        {"times", {{}, {"--heard"}, Times}},
        {"layout", {{"--height", "--speed"}, {"--single", "--double"}, Layout}},
        {"resave", {{}, {}, Resave}},
        {"rotate", {{"--player", "--kind", "--rows"}, {}, Rotate}},
        {"respace", {{"--interval", "--rows"}, {"--single", "--double"}, Respace}},
        {"convert", {{"--chart"}, {"--all"}, Convert}},
        {"charts", {{}, {"--json"}, Charts}},
        {"stats", {{}, {"--json", "--single", "--double"}, Stats}},
    };
    std::vector<std::string> words(argv + 1, argv + argc);
    // The test for no words must come first, as the others read words[0].
    if (words.empty() || words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        std::cout << kUsage;
        // A bare call prints the same text but counts as bad usage, 2; help that was asked for is
        // a success, 0.
        return words.empty() ? 2 : 0;
    }
    if (words[0] == "--version") {
        std::cout << "stepwright-cli " << stepwright::kVersion << "\n";
        return 0;
    }
    // The helper gets the untouched argv, not words, because execv needs a null-terminated array
    // of C strings. Its options are parsed there, not here.
    if (words[0] == "export" || words[0] == "thumbnail")
        return RunHelperProgram("stepwright-cli-export", argv);
    if (words[0] == "analyze" || words[0] == "waveform")
        return RunHelperProgram("stepwright-cli-analyze", argv);
    auto command = commands.find(words[0]);
    if (command == commands.end()) {
        std::cerr << "stepwright-cli: unknown command \"" << words[0] << "\"\n\n" << kUsage;
        return 2;
    }
    // Building Options is inside the try as well, so a UsageError thrown while parsing gets the
    // same message and status as one thrown by the command.
    try {
        // Only the words after the command's name are passed on: "layout a.ptn --height 480" hands
        // over a.ptn, --height and 480.
        Options options({words.begin() + 1, words.end()}, command->second.valueOptions,
                        command->second.flags);
        return command->second.run(options);
    } catch (const UsageError& error) {
        // Handlers are tried in order, so this one stands before the general one to keep bad usage
        // at status 2 with the hint about --help, apart from failed operations at 1.
        std::cerr << "stepwright-cli " << words[0] << ": " << error.what()
                  << "\n(stepwright-cli --help lists the commands)\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "stepwright-cli " << words[0] << ": " << error.what() << "\n";
        return 1;
    }
}
