/*
 * Matches the first argument against the caller's list of commands, runs that command on the
 * remaining words and turns exceptions into a message and exit status.
 */
#include "cli/helper_main.h"

#include <iostream>

namespace stepwright::cli {

int RunHelperCommand(const char* program, int argc, char** argv,
                     const std::vector<HelperCommand>& commands) {
    std::vector<std::string> words(argv + 1, argv + argc);
    // Empty when no argument came, which matches no named command, so the refusal below the loop
    // answers.
    const std::string command = words.empty() ? std::string() : words.front();
    try {
        for (const HelperCommand& helper : commands)
            if (command == helper.name)
                return helper.run(
                    Options({words.begin() + 1, words.end()}, helper.valued, helper.switches));
        std::cerr << program << ": started by stepwright-cli only\n";
        return 2;
    } catch (const UsageError& error) {
        // Messages name stepwright-cli, the program the user typed, not this helper.
        std::cerr << "stepwright-cli " << command << ": " << error.what()
                  << "\n(stepwright-cli --help lists the commands)\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "stepwright-cli " << command << ": " << error.what() << "\n";
        return 1;
    }
}

}  // namespace stepwright::cli
