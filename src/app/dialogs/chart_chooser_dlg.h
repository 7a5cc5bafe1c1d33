#pragma once
// Picks which charts of a simfile of several to import: a line per pump
// chart with its steps type, difficulty, meter, description and note count.
// Clicking a line picks or unpicks it; the first chart starts picked, so that
// Enter alone imports the file as a file of one chart would. A chart that
// cannot be imported is listed greyed, with the reason.

#include <QDialog>
#include <functional>
#include <vector>

#include "core/exchange/simfile.h"

class QPushButton;
class QTreeWidget;

namespace stepwright {

class ChartChooserDlg : public QDialog {
    Q_OBJECT
public:
    // `whyNot` says why a chart that is not importable cannot be.
    ChartChooserDlg(const QString& fileName, const std::vector<exchange::ChartSummary>& charts,
                    const std::function<QString(const exchange::ChartSummary&)>& whyNot,
                    QWidget* parent = nullptr);

    // The numbers of the picked charts, in file order.
    std::vector<int> PickedCharts() const;
    QTreeWidget* ChartList() const { return m_list; }

private:
    QTreeWidget* m_list;
    QPushButton* m_ok;
};

}  // namespace stepwright
