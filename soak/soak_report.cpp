/*
 * Holds the run's shared tally and its recent actions, and prints them with a replay command when
 * the run fails. NoteAction feeds the list during the run; FailSoak and the sanitizer's death
 * callback both end in PrintReplayHint, so either kind of failure gives the same report.
 */
#include "soak_report.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

#ifdef STEPWRIGHT_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace stepwright {

namespace {

constexpr size_t kActionsKept = 25;

std::mutex& ActionsLock() {
    static std::mutex lock;
    return lock;
}

std::deque<std::string>& LastActions() {
    static std::deque<std::string> actions;
    return actions;
}

}  // namespace

SoakTally& Tally() {
    static SoakTally tally;
    return tally;
}

void NoteAction(const std::string& action) {
    std::lock_guard lock(ActionsLock());
    auto& actions = LastActions();
    actions.push_back(std::to_string(Tally().actions) + ": " + action);
    // Drops the oldest entry, so the list holds at most the last 25 actions.
    if (actions.size() > kActionsKept) actions.pop_front();
}

void PrintReplayHint() {
    // try_lock: the watchdog or a sanitizer may call this while the main
    // thread holds the lock.
    std::unique_lock lock(ActionsLock(), std::try_to_lock);
    std::fprintf(stderr, "soak: seed %llu, after %lld actions; last actions:\n",
                 static_cast<unsigned long long>(Tally().seed),
                 static_cast<long long>(Tally().actions));
    // Without the lock the list is left out, since it may be changing; the seed and replay command
    // still print.
    if (lock.owns_lock())
        for (const std::string& action : LastActions())
            std::fprintf(stderr, "  %s\n", action.c_str());
#ifdef STEPWRIGHT_SANITIZED
    const char* build = "";
#else
    const char* build = "--plain ";
#endif
    std::fprintf(stderr, "soak: replay with: fuzz/soak %s%d --seed %llu\n", build, Tally().seconds,
                 static_cast<unsigned long long>(Tally().seed));
    std::fflush(stderr);
}

void FailSoak(const std::string& what) {
    std::fprintf(stderr, "\nSOAK FAILURE: %s\n", what.c_str());
    PrintReplayHint();
    // Ends the process at once, without running destructors or exit handlers.
    std::_Exit(1);
}

void InstallSanitizerPostscript() {
#ifdef STEPWRIGHT_SANITIZED
    __sanitizer_set_death_callback([] { PrintReplayHint(); });
#endif
}

}  // namespace stepwright
