#pragma once
// Ends the soak when the event loop stops advancing: a timer on the user
// interface thread beats, a thread of its own watches the beats and aborts
// with the seed once none has come for the limit.

#include <QObject>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace stepwright {

class SoakWatchdog : public QObject {
public:
    explicit SoakWatchdog(int limitSeconds);
    ~SoakWatchdog() override;

private:
    void Watch();

    int m_limitSeconds;
    QTimer m_beat;
    std::atomic<int64_t> m_beats{0};
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace stepwright
