#pragma once
// Chart windows stay inside the workspace: when the main window shrinks, or
// the area's placement pushes a new window past an edge, a window partly
// outside is moved back and, if still too large, made smaller. A window past
// the edge hides behind scroll bars that a new user does not think of.

#include <QObject>

class QMdiArea;
class QMdiSubWindow;

namespace stepwright {

// Moves (and if needed shrinks) one window so that it lies inside the area's
// viewport. Maximised and minimised windows are left as they are.
void KeepInsideWorkspace(QMdiSubWindow* window);

// Watches the area's size and keeps every window inside it.
class WorkspaceFit : public QObject {
public:
    explicit WorkspaceFit(QMdiArea* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiArea* m_area;
};

}  // namespace stepwright
