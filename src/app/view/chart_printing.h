#pragma once
// Printing, print preview and print setup of a chart: the whole chart at
// the view's speed and mode, pages of columns as tall as the paper allows,
// drawn from the chart and the view's options rather than from the view.

#include <QObject>
#include <memory>

#include "core/row_layout.h"
#include "render/render_chart.h"

class QPrinter;
class QWidget;

namespace stepwright {

class ChartData;
class CStepwrightView;

// What the pages show: the view's speed and mode (the column height comes
// from the paper), its cursor, and the screen resolution that maps its
// pixels onto paper.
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
    // Draws every page onto the printer; false when painting failed.
    static bool Render(const ChartData& chart, const ChartPage& page, QPrinter& printer);

private:
    QWidget* m_owner;
    std::unique_ptr<QPrinter> m_printer;
};

}  // namespace stepwright
