#pragma once
// Printing, print preview and print setup of a chart. One page: what the
// view shows, at the size it has on screen, drawn from the chart and the
// view's drawing options rather than from the view.

#include <QObject>
#include <memory>

#include "core/row_layout.h"
#include "render/render_chart.h"

class QPrinter;
class QWidget;

namespace stepwright {

class ChartData;
class CStepwrightView;

// What a page shows: the layout, the cursor and selection, the part of the
// drawing the view's window shows, and the screen resolution that maps
// its pixels onto paper.
struct ChartPage {
    LayoutOptions layout;
    PaintOptions paint;
    int screenDpi = 96;
};

class ChartPrinting : public QObject {
    Q_OBJECT
public:
    explicit ChartPrinting(QWidget* owner);
    ~ChartPrinting() override;

    void Print(CStepwrightView& view);
    void Preview(CStepwrightView& view);
    void Setup();

    QPrinter& Printer() { return *m_printer; }
    // The page the view would print now.
    static ChartPage PageOf(CStepwrightView& view);
    // Draws the page onto the printer; false when painting could not start.
    static bool Render(const ChartData& chart, const ChartPage& page, QPrinter& printer);

private:
    QWidget* m_owner;
    std::unique_ptr<QPrinter> m_printer;
};

}  // namespace stepwright
