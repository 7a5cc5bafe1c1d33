/*
 * Forwards signals into Qt's event loop: OnSignal writes a byte to one socket, and Read drains the
 * other and emits received for each byte. The handler shares only the sockets and a flag with the
 * class, which sets them up before installing it.
 */
#include "app/recovery/termination_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace stepwright {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
int g_sockets[2] = {-1, -1};
volatile sig_atomic_t g_received = 0;

void OnSignal(int number) {
    if (g_received) {
        // Still ending from the first one: the user insists.
        std::signal(number, SIG_DFL);
        // The signal is blocked while its handler runs, so the raised one takes effect on return.
        std::raise(number);
        return;
    }
    g_received = 1;
    // write may change errno under the code that was interrupted.
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] ssize_t written = ::write(g_sockets[0], &byte, 1);
    errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (g_sockets[0] >= 0) return;  // one per process
    // Non-blocking, so the handler cannot hang and Read's loop ends once drained.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_sockets) != 0)
        return;
    m_notifier = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::Read);
    g_received = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kSignals) ::sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    if (!m_notifier) return;
    // Handlers go first, so none can write to a closed socket.
    for (int number : kSignals) std::signal(number, SIG_DFL);
    delete m_notifier;
    ::close(g_sockets[0]);
    ::close(g_sockets[1]);
    g_sockets[0] = g_sockets[1] = -1;
}

void TerminationSignals::Read() {
    char byte = 0;
    while (::read(g_sockets[1], &byte, 1) == 1) emit received(static_cast<unsigned char>(byte));
}

}  // namespace stepwright
