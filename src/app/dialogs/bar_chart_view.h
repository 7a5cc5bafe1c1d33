#pragma once
// A histogram in a dialog: bars side by side, scaled to the tallest, with a
// line of labels under them (left end, middle, right end). One bar may be
// marked: drawn in another colour with a line through its middle, as the
// hit offsets mark 0 ms.

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace stepwright {

class BarChartView : public QWidget {
public:
    struct Labels {
        QString left;
        QString middle;
        QString right;
    };
    BarChartView(std::vector<int> heights, QColor colour, Labels labels,
                 std::optional<size_t> marked = std::nullopt);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> m_heights;
    QColor m_colour;
    Labels m_labels;
    std::optional<size_t> m_marked;
};

}  // namespace stepwright
