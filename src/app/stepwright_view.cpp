/*
 * Keeps a horizontally scrolled page whose scroll range follows the content width worked out from
 * the chart, the speed, the doubles mode and the viewport height. The speed and mode commands
 * change one field, then recompute the range and ask for a repaint, and a resize recomputes the
 * range as well. Painting shifts the painter by the scroll value, so OnDraw works in content
 * coordinates.
 */
#include "app/stepwright_view.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "app/command_ids.h"
#include "app/stepwright_doc.h"
#include "core/row_layout.h"
#include "sound/sound_stream.h"

namespace stepwright {

CStepwrightView::CStepwrightView(CStepwrightDoc* document, QWidget* parent)
    : QAbstractScrollArea(parent), m_pDocument(document) {
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The view paints its whole area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    RegisterViewCommands();
}

CStepwrightView::~CStepwrightView() = default;

void CStepwrightView::RegisterViewCommands() {
    m_commands.On(cmd::ViewSingle, [this] { SetDouble(false); });
    m_commands.On(cmd::ViewDouble, [this] { SetDouble(true); });
    const std::pair<int, uint32_t> speeds[] = {{cmd::Speed1, 1}, {cmd::Speed2, 2}, {cmd::Speed3, 3},
                                               {cmd::Speed4, 4}, {cmd::Speed5, 5}, {cmd::Speed8, 8}};
    // The init-capture gives each handler its own copy of the speed; C++17 does not let a lambda
    // capture a structured binding by name.
    for (auto [id, speed] : speeds) m_commands.On(id, [this, speed = speed] { SetSpeed(speed); });
}

bool CStepwrightView::SendCommand(int id) {
    if (m_commands.Run(id)) return true;
    return m_pDocument && m_pDocument->Commands().Run(id);
}

void CStepwrightView::OnInitialUpdate() { UpdateScrollSizes(); }

int CStepwrightView::ClientHeight() const { return viewport()->height(); }

int CStepwrightView::ContentWidth() const {
    LayoutOptions options;
    options.speed = m_nSpeed;
    options.doubles = m_bDouble;
    // Clamped before the cast, because a negative height would become a huge unsigned one.
    options.height = static_cast<uint32_t>(std::max(0, ClientHeight()));
    return GetContentWidth(m_pDocument->Chart(), options);
}

void CStepwrightView::UpdateScrollSizes() {
    const int width = ContentWidth();
    const int visible = viewport()->width();
    QScrollBar* bar = horizontalScrollBar();
    // The bar stops where the last full page begins: content 3000 wide in a viewport of 800
    // scrolls from 0 to 2200, and content narrower than the viewport leaves 0 to 0.
    bar->setRange(0, std::max(0, width - visible));
    bar->setPageStep(std::max(1, visible));
    bar->setSingleStep(std::max(1, visible / 10));
}

void CStepwrightView::Redraw() { viewport()->update(); }

// Every paint starts from white, so clearing before a speed or mode change is
// only a repaint request.
void CStepwrightView::ClearClientArea() { viewport()->update(); }

void CStepwrightView::SetSpeed(uint32_t speed) {
    ClearClientArea();
    m_nSpeed = speed;
    UpdateScrollSizes();
    Redraw();
}

void CStepwrightView::SetDouble(bool doubles) {
    ClearClientArea();
    m_bDouble = doubles;
    UpdateScrollSizes();
    Redraw();
}

void CStepwrightView::OnDraw(QPainter& painter, const QRect& area) { painter.fillRect(area, Qt::white); }

void CStepwrightView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int scrolled = horizontalScrollBar()->value();
    // Scrolled by 300, content x 300 lands on viewport x 0, and the area passed on is the viewport
    // moved right by the same 300.
    painter.translate(-scrolled, 0);
    OnDraw(painter, viewport()->rect().translated(scrolled, 0));
}

void CStepwrightView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The viewport height feeds the layout, so a resize can change the content width as well as
    // the visible part.
    UpdateScrollSizes();
}

}  // namespace stepwright
