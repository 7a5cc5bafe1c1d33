#pragma once
// The caps-lock, num-lock and scroll-lock panes of the status bar. Each pane
// shows its text while its lock is on. The lock state is read from the X
// server where there is one; elsewhere the panes stay empty.

#include <QObject>
#include <array>

class QLabel;
class QStatusBar;
class QTimer;

namespace stepwright {

class LockIndicators : public QObject {
    Q_OBJECT
public:
    explicit LockIndicators(QStatusBar* statusBar);

    // Caps, num and scroll lock, in that order; all false when unknown.
    static std::array<bool, 3> ReadLockState();

private:
    void Refresh();

    std::array<QLabel*, 3> m_panes{};
    QTimer* m_timer;
};

}  // namespace stepwright
