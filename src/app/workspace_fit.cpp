/*
 * Fits MDI windows into the visible viewport: the size is cut to the room first, then the position
 * is clamped using the size that resulted. An event filter repeats this for each subwindow
 * whenever the viewport is resized.
 */
#include "app/workspace_fit.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace stepwright {

void KeepInsideWorkspace(QMdiSubWindow* window) {
    QMdiArea* area = window->mdiArea();
    if (!area || window->isMaximized() || window->isMinimized() || !window->isVisible()) return;
    const QSize room = area->viewport()->size();
    // A viewport not laid out yet has no size to fit in.
    if (room.isEmpty()) return;
    // The minimum size wins over the room: with 300 pixels of room and a minimum of 400 the window
    // stays 400 wide, and max(0, -100) below then puts it at 0.
    const QSize size = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (size != window->size()) window->resize(size);
    const QPoint inside(std::clamp(window->x(), 0, std::max(0, room.width() - window->width())),
                        std::clamp(window->y(), 0, std::max(0, room.height() - window->height())));
    if (inside != window->pos()) window->move(inside);
}

WorkspaceFit::WorkspaceFit(QMdiArea* area) : QObject(area), m_area(area) {
    area->viewport()->installEventFilter(this);
}

bool WorkspaceFit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == m_area->viewport())
        for (QMdiSubWindow* window : m_area->subWindowList()) KeepInsideWorkspace(window);
    return QObject::eventFilter(watched, event);
}

}  // namespace stepwright
