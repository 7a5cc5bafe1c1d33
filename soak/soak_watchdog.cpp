/*
 * A 100 ms timer on the event loop bumps an atomic counter, and a second thread samples it about
 * once a second, aborting the process when it stays unchanged past the limit.
 */
#include "soak_watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "soak_report.h"

namespace stepwright {

SoakWatchdog::SoakWatchdog(int limitSeconds) : m_limitSeconds(limitSeconds) {
    m_beat.setInterval(100);
    connect(&m_beat, &QTimer::timeout, this,
            [this] { m_beats.fetch_add(1, std::memory_order_relaxed); });
    m_beat.start();
    // Started last, because Watch() uses the counter, lock and limit straight away.
    m_thread = std::thread([this] { Watch(); });
}

SoakWatchdog::~SoakWatchdog() {
    {
        // Holding the lock keeps the flag from changing between Watch()'s test and its sleep,
        // which would lose the wake-up.
        std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void SoakWatchdog::Watch() {
    using Clock = std::chrono::steady_clock;
    int64_t lastBeats = m_beats.load();
    Clock::time_point lastChange = Clock::now();
    std::unique_lock lock(m_lock);
    // A timeout returns false and runs the check; with a limit of 30, a hang is reported at the
    // first check past 30 s.
    while (!m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return m_stopping; })) {
        const int64_t beats = m_beats.load(std::memory_order_relaxed);
        if (beats != lastBeats) {
            lastBeats = beats;
            lastChange = Clock::now();
        } else if (Clock::now() - lastChange > std::chrono::seconds(m_limitSeconds)) {
            std::fprintf(stderr, "\nSOAK FAILURE: hang, the event loop has not advanced for %d s\n",
                         m_limitSeconds);
            PrintReplayHint();
            std::abort();
        }
    }
}

}  // namespace stepwright
