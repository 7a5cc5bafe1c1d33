#pragma once
// The status bar's pane of where the cursor is in the active chart: its row,
// beat and the time its note is heard, and how many rows the selection holds. It follows the view
// it is given and every cursor move and edit that view reports; the beat and
// time come from the document's table, so a move costs the same on any chart.

#include <QLabel>
#include <QPointer>

namespace stepwright {

class CStepwrightView;

class PositionPane : public QLabel {
    Q_OBJECT
public:
    explicit PositionPane(QWidget* parent = nullptr);

    // The active chart's view, or nullptr when no chart is open.
    void Follow(CStepwrightView* view);
    void Refresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitWidth();

    QPointer<CStepwrightView> m_view;
    QMetaObject::Connection m_connection;
};

}  // namespace stepwright
