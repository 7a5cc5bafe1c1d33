#pragma once
// The start of the helper programs that stepwright-cli runs for the commands
// needing Qt (and, for the song analysis, the sound libraries), so that the
// other commands load neither. Each helper serves a few commands.

#include <functional>
#include <string>
#include <vector>

#include "cli/cli_options.h"

namespace stepwright::cli {

struct HelperCommand {
    const char* name;
    std::vector<std::string> valued;    // flags that take a value
    std::vector<std::string> switches;  // flags without one
    std::function<int(const Options&)> run;
};

// Runs the command named first among the arguments; the exit status as
// stepwright-cli gives it.
int RunHelperCommand(const char* program, int argc, char** argv,
                     const std::vector<HelperCommand>& commands);

}  // namespace stepwright::cli
