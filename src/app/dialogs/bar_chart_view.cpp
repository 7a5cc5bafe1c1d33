/*
 * Paints a row of bars scaled to the tallest, with one bar optionally marked and three labels
 * underneath. Sizes are worked out on each paint, so the chart follows the widget's size.
 */
#include "app/dialogs/bar_chart_view.h"

#include <QPainter>
#include <algorithm>

namespace stepwright {
namespace {

const QColor kMarkedColour{40, 150, 60};

}  // namespace

BarChartView::BarChartView(std::vector<int> heights, QColor colour, Labels labels,
                           std::optional<size_t> marked)
    : m_heights(std::move(heights)),
      m_colour(colour),
      m_labels(std::move(labels)),
      m_marked(marked) {
    setMinimumSize(360, 120);
}

void BarChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (m_heights.empty()) return;
    // At least 1, so that heights which are all zero do not divide by zero.
    const int tallest = std::max(1, *std::max_element(m_heights.begin(), m_heights.end()));
    const int labelHeight = fontMetrics().height();
    const int plotHeight = height() - labelHeight - 4;
    const double barWidth = static_cast<double>(width()) / static_cast<double>(m_heights.size());
    for (size_t index = 0; index < m_heights.size(); ++index) {
        // Multiplies before dividing to keep the integer precision: height 3 of 6 on a plot of 100
        // gives 50.
        const int bar = m_heights[index] * plotHeight / tallest;
        // One pixel stays free on either side of a bar. Without a mark the comparison is false for
        // each index.
        painter.fillRect(
            QRectF(static_cast<double>(index) * barWidth + 1, plotHeight - bar, barWidth - 2, bar),
            index == m_marked ? kMarkedColour : m_colour);
    }
    painter.setPen(palette().text().color());
    if (m_marked) {
        // The half step reaches the bar's middle: index 1 at width 100 gives 150.
        const int middle = static_cast<int>((static_cast<double>(*m_marked) + 0.5) * barWidth);
        painter.drawLine(middle, 0, middle, plotHeight);
    }
    const QRect labels(0, plotHeight + 2, width(), labelHeight);
    painter.drawText(labels, Qt::AlignLeft, m_labels.left);
    painter.drawText(labels, Qt::AlignHCenter, m_labels.middle);
    painter.drawText(labels, Qt::AlignRight, m_labels.right);
}

}  // namespace stepwright
