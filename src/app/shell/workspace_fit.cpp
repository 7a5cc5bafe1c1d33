#include "app/shell/workspace_fit.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <algorithm>

namespace stepwright {

void KeepInsideWorkspace(QMdiSubWindow* window) {
    QMdiArea* area = window->mdiArea();
    if (!area || window->isMaximized() || window->isMinimized() || !window->isVisible()) return;
    const QSize room = area->viewport()->size();
    // A viewport not laid out yet has no size to fit in.
    if (room.isEmpty()) return;
    const QSize size = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (size != window->size()) window->resize(size);
    const QPoint inside(std::clamp(window->x(), 0, std::max(0, room.width() - window->width())),
                        std::clamp(window->y(), 0, std::max(0, room.height() - window->height())));
    if (inside != window->pos()) window->move(inside);
}

WorkspaceFit::WorkspaceFit(QMdiArea* area) : QObject(area), m_area(area) {
    area->viewport()->installEventFilter(this);
}

void WorkspaceFit::FitWindowsToArea() {
    if (!m_area->isVisible()) return;
    m_followHeight = true;
    const QSize area = m_area->viewport()->size();
    for (QMdiSubWindow* window : m_area->subWindowList()) {
        if (window->isMaximized() || window->isMinimized()) continue;
        window->setGeometry(QRect(
            QPoint(std::clamp(window->x(), 0, std::max(0, area.width() - window->width())), 0),
            QSize(std::min(window->width(), area.width()), area.height())));
    }
}

bool WorkspaceFit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Resize || watched != m_area->viewport())
        return QObject::eventFilter(watched, event);
    const auto* resize = static_cast<QResizeEvent*>(event);
    const int oldHeight = resize->oldSize().height();
    for (QMdiSubWindow* window : m_area->subWindowList()) {
        if (m_followHeight && !window->isMaximized() && !window->isMinimized() &&
            window->y() == 0 && oldHeight > 0 && window->height() == oldHeight)
            window->resize(window->width(), resize->size().height());
        KeepInsideWorkspace(window);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace stepwright
