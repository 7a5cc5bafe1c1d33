/*
 * Prints a chart through one QPrinter shared by the print, preview and page setup dialogs, so
 * settings made in one carry over to the next. PageOf takes a snapshot of the view's options;
 * Render then plans the pages for the paper and paints them. Print renders once after its dialog
 * is accepted, while the preview renders whenever its dialog asks.
 */
#include "app/view/chart_printing.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

#include "app/view/freed_memory.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "render/chart_scene.h"
#include "render/print_pages.h"

namespace stepwright {

ChartPrinting::ChartPrinting(QWidget* owner)
    : QObject(owner),
      m_owner(owner),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

// Defaulted here because unique_ptr needs the complete QPrinter type to delete it, and the header
// only forward-declares it.
ChartPrinting::~ChartPrinting() = default;

ChartPage ChartPrinting::PageOf(CStepwrightView& view) {
    ChartPage page;
    page.layout = {view.Speed(), view.IsDouble(),
                   static_cast<uint32_t>(std::max(0, view.ClientHeight()))};
    page.paint.cursorRow = static_cast<int32_t>(view.CursorRow());
    page.paint.anchorRow = view.AnchorRow();
    // Render divides by this, so it must not be 0.
    page.screenDpi = std::max(1, view.logicalDpiX());
    return page;
}

bool ChartPrinting::Render(const ChartData& chart, const ChartPage& page, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Screen pixels become the same physical size on paper.
    const double scale = double(printer.resolution()) / page.screenDpi;
    painter.scale(scale, scale);
    // Device pixels: with a 1200 dpi printer and a 96 dpi screen the scale is 12.5, so a width of
    // 9600 is planned as 768.
    const QRect paper = printer.pageLayout().paintRectPixels(printer.resolution());
    const PrintPlan plan = PlanPrintPages(chart, page.layout.speed, page.layout.doubles,
                                          int(paper.width() / scale), int(paper.height() / scale));
    const ChartScene scene(chart, plan.layout);
    for (int index = 0; index < plan.pageCount; ++index) {
        // begin() has already opened the first page; asking for another at index 0 would leave a
        // blank sheet.
        if (index > 0 && !printer.newPage()) return false;
        PaintPrintPage(painter, chart, scene, plan, index, page.paint.cursorRow);
    }
    return painter.end();
}

void ChartPrinting::Print(CStepwrightView& view) {
    QPrintDialog dialog(m_printer.get(), m_owner);
    dialog.setWindowTitle(tr("인쇄"));
    if (dialog.exec() == QDialog::Accepted)
        Render(view.GetDocument()->Chart(), PageOf(view), *m_printer);
    ReturnFreedMemorySoon();
}

void ChartPrinting::Preview(CStepwrightView& view) {
    QPrintPreviewDialog dialog(m_printer.get(), m_owner);
    dialog.setWindowTitle(tr("인쇄 미리 보기"));
    const ChartPage page = PageOf(view);
    const ChartData& chart = view.GetDocument()->Chart();
    // The options are copied, so repeated requests draw the same page setup; the chart is held by
    // reference and must outlive the dialog.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
            [&chart, page](QPrinter* printer) { Render(chart, page, *printer); });
    dialog.exec();
    ReturnFreedMemorySoon();
}

void ChartPrinting::Setup() {
    QPageSetupDialog dialog(m_printer.get(), m_owner);
    dialog.setWindowTitle(tr("인쇄 설정"));
    dialog.exec();
}

}  // namespace stepwright
