#pragma once
// SIGTERM, SIGINT and SIGHUP reach the editor on its UI thread: the handler
// only writes the signal's number into a socket pair whose other end a
// QSocketNotifier reads, so no Qt code runs inside the handler. A second
// signal before the program has ended ends it at once, as if unhandled.

#include <QObject>

class QSocketNotifier;

namespace stepwright {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;  // default handling again

    // False when the handlers could not be installed (the program then ends
    // on these signals as any program does).
    bool Installed() const { return m_notifier != nullptr; }

signals:
    void received(int signalNumber);

private:
    void Read();

    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace stepwright
