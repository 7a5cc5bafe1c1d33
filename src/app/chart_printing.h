#pragma once
// Printing, print preview and print setup of a chart view. One page: what the
// view draws, at the size it has on screen.

#include <QObject>
#include <memory>

class QPrinter;
class QWidget;

namespace stepwright {

class CStepwrightView;

class ChartPrinting : public QObject {
    Q_OBJECT
public:
    explicit ChartPrinting(QWidget* owner);
    ~ChartPrinting() override;

    void Print(CStepwrightView& view);
    void Preview(CStepwrightView& view);
    void Setup();

    QPrinter& Printer() { return *m_printer; }
    // Draws the view's page onto the printer; false when painting could not start.
    static bool Render(CStepwrightView& view, QPrinter& printer);

private:
    QWidget* m_owner;
    std::unique_ptr<QPrinter> m_printer;
};

}  // namespace stepwright
