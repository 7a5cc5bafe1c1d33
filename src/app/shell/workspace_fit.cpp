/*
 * Adjusts the geometry of the sub-windows of a QMdiArea. WorkspaceFit filters the resize events of
 * the area's viewport: it first stretches the windows that filled the old size, then passes each
 * window to KeepInsideWorkspace. The stretching starts only once FitWindowsToArea has run on a
 * visible area. GrowWindowBy relies on it, since enlarging the main window reaches a chart window
 * only through that resize event.
 */
#include "app/shell/workspace_fit.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

namespace stepwright {

void KeepInsideWorkspace(QMdiSubWindow* window) {
    QMdiArea* area = window->mdiArea();
    if (!area || window->isMaximized() || window->isMinimized() || !window->isVisible()) return;
    const QSize room = area->viewport()->size();
    // A viewport not laid out yet has no size to fit in.
    if (room.isEmpty()) return;
    // The minimum size is applied last and wins over the room. A window that stays too large gets
    // the range 0 to 0 below and sits at the top left; otherwise, with 800 pixels of room, a
    // window 300 wide at x 600 moves to 500.
    const QSize size = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (size != window->size()) window->resize(size);
    const QPoint inside(std::clamp(window->x(), 0, std::max(0, room.width() - window->width())),
                        std::clamp(window->y(), 0, std::max(0, room.height() - window->height())));
    if (inside != window->pos()) window->move(inside);
}

void GrowWindowBy(QMdiSubWindow* window, int extra) {
    QMdiArea* area = window->mdiArea();
    if (!area || extra <= 0 || window->isMinimized()) return;
    const int areaHeight = area->viewport()->height();
    if (!window->isMaximized()) {
        // With an area 600 high, a window 500 high at y 50 and 150 extra, the height becomes 600,
        // y becomes 0, and the remaining 50 go to the main window.
        const int height = std::min(window->height() + extra, areaHeight);
        extra -= height - window->height();
        window->setGeometry(QRect(QPoint(window->x(), std::min(window->y(), areaHeight - height)),
                                  QSize(window->width(), height)));
    }
    QWidget* main = window->window();
    if (extra <= 0 || main->isMaximized() || main->isFullScreen() || !main->screen()) return;
    const QRect screen = main->screen()->availableGeometry();
    const QRect frame = main->frameGeometry();
    const int room = screen.height() - frame.height();
    if (room <= 0) return;
    main->resize(main->width(), main->height() + std::min(extra, room));
    // The frame was measured before the resize, so the growth is added to its old bottom. The
    // window moves up by the whole growth, but not past the top of the screen.
    if (frame.bottom() + std::min(extra, room) > screen.bottom())
        main->move(main->x(), std::max(screen.top(), main->y() - std::min(extra, room)));
}

WorkspaceFit::WorkspaceFit(QMdiArea* area) : QObject(area), m_area(area) {
    area->viewport()->installEventFilter(this);
}

void WorkspaceFit::FitWindowsToArea() {
    // Returning here leaves m_followHeight unset, so a call before the area is visible has no
    // effect and must be repeated.
    if (!m_area->isVisible()) return;
    m_followHeight = true;
    const QSize area = m_area->viewport()->size();
    const bool alone = m_area->subWindowList().size() == 1;
    for (QMdiSubWindow* window : m_area->subWindowList()) {
        if (window->isMaximized() || window->isMinimized()) continue;
        if (alone) {
            window->setGeometry(QRect(QPoint(0, 0), area));
            continue;
        }
        // Several windows keep their widths, cut to the area's if wider. Putting them at y 0 with
        // the full height is what lets eventFilter recognise them later.
        window->setGeometry(QRect(
            QPoint(std::clamp(window->x(), 0, std::max(0, area.width() - window->width())), 0),
            QSize(std::min(window->width(), area.width()), area.height())));
    }
}

bool WorkspaceFit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Resize || watched != m_area->viewport())
        return QObject::eventFilter(watched, event);
    const auto* resize = static_cast<QResizeEvent*>(event);
    const QSize old = resize->oldSize();
    for (QMdiSubWindow* window : m_area->subWindowList()) {
        if (m_followHeight && !window->isMaximized() && !window->isMinimized()) {
            QSize size = window->size();
            // When the area goes from 600 to 700 high, a window at y 0 that was 600 high becomes
            // 700, and one of 400 stays. Height and width are judged separately, and an old size
            // of 0 or less matches nothing.
            if (window->y() == 0 && old.height() > 0 && size.height() == old.height())
                size.setHeight(resize->size().height());
            if (window->x() == 0 && old.width() > 0 && size.width() == old.width())
                size.setWidth(resize->size().width());
            if (size != window->size()) window->resize(size);
        }
        KeepInsideWorkspace(window);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace stepwright
