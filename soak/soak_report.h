#pragma once
// What the soak has done so far, and how a failure is told: the seed, the
// last actions and the command that replays the run, then the process ends
// with status 1. Sanitizer reports get the same postscript.

#include <cstdint>
#include <string>

namespace stepwright {

struct SoakTally {
    uint64_t seed = 0;
    int seconds = 0;
    int64_t actions = 0;
    int64_t checks = 0;
    int64_t dialogsAnswered = 0;
};

SoakTally& Tally();
// Remembers an action for the failure report (the last few are kept).
void NoteAction(const std::string& action);
// Prints the failure with the seed and the last actions and ends the process.
[[noreturn]] void FailSoak(const std::string& what);
// Prints the seed and the last actions; also called from a sanitizer's report.
void PrintReplayHint();
// Hooks PrintReplayHint into the sanitizers' death callback.
void InstallSanitizerPostscript();

}  // namespace stepwright
