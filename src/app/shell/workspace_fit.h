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

// Makes the window `extra` pixels taller where the screen allows: first
// inside the area (moved up as needed), then by growing the main window on
// its screen, which the window, as tall as the area, follows.
void GrowWindowBy(QMdiSubWindow* window, int extra);

// Watches the area's size: a window as tall (or as wide) as the area stays so
// while the area's size changes (the window manager maximising late, a bar
// growing), and every window stays inside it.
class WorkspaceFit : public QObject {
public:
    explicit WorkspaceFit(QMdiArea* area);

    // The windows made before the main window was shown, when only a guess at
    // the area's size was known, take the area's full height, and a window
    // alone the full width; from then on they keep them.
    void FitWindowsToArea();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiArea* m_area;
    bool m_followHeight = false;
};

}  // namespace stepwright
