/*
 * Polls the keyboard's locks on a timer and writes each lock's text into its own status bar label,
 * or blanks it. One index runs through kTexts, the state array and the panes, so all three must
 * keep the same order.
 */
#include "app/shell/lock_indicators.h"

#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#if defined(STEPWRIGHT_HAVE_X11) && QT_CONFIG(xcb)
#define STEPWRIGHT_READ_X11_LOCKS 1
#include <QtGui/qguiapplication_platform.h>
// After every Qt header: Xlib defines macros that clash with Qt's names.
#include <X11/XKBlib.h>
#endif

namespace stepwright {

namespace {

const char* const kTexts[] = {"CAP", "NUM", "SCRL"};
constexpr int kRefreshMs = 250;

}  // namespace

LockIndicators::LockIndicators(QStatusBar* statusBar)
    : QObject(statusBar), m_timer(new QTimer(this)) {
    for (size_t i = 0; i < m_panes.size(); ++i) {
        auto* pane = new QLabel(statusBar);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        pane->setObjectName(QLatin1String(kTexts[i]));
        // Sized for its text with 12 pixels to spare, so that the pane keeps this width while its
        // text is blank.
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QLatin1String(kTexts[i])) + 12);
        statusBar->addPermanentWidget(pane);
        m_panes[i] = pane;
    }
    connect(m_timer, &QTimer::timeout, this, &LockIndicators::Refresh);
    m_timer->start(kRefreshMs);
    // Fills the panes now rather than after the first 250 ms.
    Refresh();
}

std::array<bool, 3> LockIndicators::ReadLockState() {
    std::array<bool, 3> state{};
#ifdef STEPWRIGHT_READ_X11_LOCKS
    // Null when Qt runs on a platform other than X11; the state then stays all false.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        unsigned int indicators = 0;
        if (Display* display = x11->display();
            display && XkbGetIndicatorState(display, XkbUseCoreKbd, &indicators) == Success) {
            // A mask of 5 gives {true, false, true}: CAP and SCRL show, NUM is blank.
            state = {(indicators & 1u) != 0, (indicators & 2u) != 0, (indicators & 4u) != 0};
        }
    }
#endif
    return state;
}

void LockIndicators::Refresh() {
    const std::array<bool, 3> state = ReadLockState();
    for (size_t i = 0; i < m_panes.size(); ++i)
        m_panes[i]->setText(state[i] ? QLatin1String(kTexts[i]) : QString());
}

}  // namespace stepwright
