#include "app/shell/position_pane.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cstdlib>

#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "core/header_faults.h"
#include "core/row_positions.h"

namespace stepwright {

PositionPane::PositionPane(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("positionPane"));
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setContentsMargins(4, 0, 4, 0);
    FitWidth();
}

// Room for a long chart's figures, so the pane does not jump as they grow:
// the longest text PositionText gives, in the shown language.
void PositionPane::FitWidth() {
    setMinimumWidth(fontMetrics().horizontalAdvance(QCoreApplication::translate(
        "PositionPane", "행 000000  박 00000 00/00  000:00.000  선택 000000행")));
}

void PositionPane::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        FitWidth();
        Refresh();
    }
}

void PositionPane::Follow(CStepwrightView* view) {
    if (view == m_view) return;
    disconnect(m_connection);
    m_view = view;
    if (view)
        m_connection =
            connect(view, &CStepwrightView::positionChanged, this, &PositionPane::Refresh);
    Refresh();
}

void PositionPane::Refresh() {
    CStepwrightDoc* doc = m_view ? m_view->GetDocument() : nullptr;
    if (!doc || doc->Chart().RowCount() == 0) {
        clear();
        return;
    }
    const auto row =
        static_cast<int32_t>(m_view->Selection().ClampedTo(doc->Chart().RowCount()).cursor);
    const int64_t selected = std::llabs(int64_t{row} - m_view->AnchorRow()) + 1;
    // A tempo that cannot be played gives the rows no time worth showing.
    const bool timed = !FindHeaderFaults(doc->Chart().Song).tempo;
    setText(QString::fromStdWString(PositionText(
        row, doc->PlaceOfRow(row).beat,
        timed ? std::optional<int64_t>(doc->SoundTimeOfRow(row)) : std::nullopt, selected)));
}

}  // namespace stepwright
