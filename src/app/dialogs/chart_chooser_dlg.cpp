/*
 * The constructor builds the list once, one line per chart summary, and hides each chart's number
 * in its line's user data. From then on the list's selection is the only record of the choice: it
 * decides whether the confirm button is enabled, and PickedCharts reads it back. Because the
 * number travels with the line, a line's position need not match its chart's number.
 */
#include "app/dialogs/chart_chooser_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace stepwright {

ChartChooserDlg::ChartChooserDlg(
    const QString& fileName, const std::vector<exchange::ChartSummary>& charts,
    const std::function<QString(const exchange::ChartSummary&)>& whyNot, QWidget* parent)
    : QDialog(parent), m_list(new QTreeWidget(this)), m_ok(new QPushButton(tr("확인"), this)) {
    setWindowTitle(tr("가져올 차트 선택"));
    auto* prompt = new QLabel(
        tr("%1 파일에 차트가 %n개 있습니다.\n가져올 차트를 고르십시오. 고른 차트마다 창이 열립니다.",
           nullptr, static_cast<int>(charts.size()))
            .arg(fileName),
        this);

    m_list->setObjectName(QStringLiteral("chartList"));
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    // A click toggles a line, without Ctrl: picking several is the point.
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_list->setHeaderLabels({tr("스텝 종류"), tr("난이도"), tr("레벨"), tr("설명"), tr("노트 수")});
    for (const exchange::ChartSummary& chart : charts) {
        // simplified() folds line breaks and runs of blanks into single spaces, so that a long
        // description still takes one line of text.
        auto* line = new QTreeWidgetItem(
            m_list,
            {QString::fromStdString(chart.stepsType), QString::fromStdString(chart.difficulty),
             QString::fromStdString(chart.meter),
             QString::fromStdString(chart.description).simplified(), QString::number(chart.notes)});
        line->setData(0, Qt::UserRole, chart.number);
        line->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        line->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        if (!chart.importable) {
            // Without the selectable flag no click can pick the line, which keeps such charts out
            // of PickedCharts. whyNot is asked for these charts alone, and its answer replaces the
            // description.
            line->setFlags(line->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
            const QString reason = whyNot(chart);
            line->setText(3, reason);
            for (int column = 0; column < 5; ++column) line->setToolTip(column, reason);
        }
    }
    QTreeWidgetItem* first = nullptr;
    // Stops at the first selectable line: if charts one and two cannot be imported, the third
    // starts picked.
    for (int i = 0; i < m_list->topLevelItemCount() && !first; ++i)
        if (m_list->topLevelItem(i)->flags() & Qt::ItemIsSelectable)
            first = m_list->topLevelItem(i);
    if (first) {
        m_list->setCurrentItem(first);
        first->setSelected(true);
    }
    // Set by hand because the selection signal is connected further down, after the first pick was
    // made. With no importable chart the button stays disabled.
    m_ok->setEnabled(first != nullptr);
    for (int column = 0; column < m_list->columnCount(); ++column)
        m_list->resizeColumnToContents(column);
    // Must follow the resizing above, since the header's length is the sum of the column widths.
    m_list->setMinimumWidth(m_list->header()->length() + 8 * fontMetrics().averageCharWidth());

    auto* cancel = new QPushButton(tr("취소"), this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_ok->setEnabled(!m_list->selectedItems().isEmpty()); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(prompt);
    column->addWidget(m_list, 1);
    column->addLayout(buttons);
}

// Walks the lines from top to bottom rather than using selectedItems(), whose order is not
// promised to be that of the list. Gives an empty vector when nothing is picked.
std::vector<int> ChartChooserDlg::PickedCharts() const {
    std::vector<int> picked;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* line = m_list->topLevelItem(i);
        if (line->isSelected()) picked.push_back(line->data(0, Qt::UserRole).toInt());
    }
    return picked;
}

}  // namespace stepwright
