/*
 * Draws the part of a chart that the view shows onto a single page, for the printer or for a
 * preview. Print and Preview both go through Render. All three dialogs work on one QPrinter, so
 * settings made in one carry over to the next.
 */
#include "app/chart_printing.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

#include "app/stepwright_view.h"

namespace stepwright {

ChartPrinting::ChartPrinting(QWidget* owner)
    : QObject(owner), m_owner(owner), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

// Defined here, where QPrinter is complete: the header only forward-declares it, and unique_ptr
// has to delete it.
ChartPrinting::~ChartPrinting() = default;

bool ChartPrinting::Render(CStepwrightView& view, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Screen pixels become the same physical size on paper.
    const double scale = double(printer.resolution()) / std::max(1, view.logicalDpiX());
    painter.scale(scale, scale);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The page is in printer pixels, the area in view pixels: at 1200 dpi against a 96 dpi screen
    // the scale is 12.5, and 9600 printer pixels hold 768 of the view's.
    const QRect area(0, 0, std::min(view.ContentWidth(), int(page.width() / scale)),
                     std::min(view.ClientHeight(), int(page.height() / scale)));
    painter.setClipRect(area);
    view.OnDraw(painter, area);
    return painter.end();
}

void ChartPrinting::Print(CStepwrightView& view) {
    QPrintDialog dialog(m_printer.get(), m_owner);
    dialog.setWindowTitle(QStringLiteral("인쇄"));
    if (dialog.exec() == QDialog::Accepted) Render(view, *m_printer);
}

void ChartPrinting::Preview(CStepwrightView& view) {
    QPrintPreviewDialog dialog(m_printer.get(), m_owner);
    dialog.setWindowTitle(QStringLiteral("인쇄 미리 보기"));
    // Qt emits this whenever the preview needs its page again, so Render may run several times
    // within exec().
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
            [&view](QPrinter* printer) { Render(view, *printer); });
    dialog.exec();
}

void ChartPrinting::Setup() {
    QPageSetupDialog dialog(m_printer.get(), m_owner);
    dialog.setWindowTitle(QStringLiteral("인쇄 설정"));
    dialog.exec();
}

}  // namespace stepwright
