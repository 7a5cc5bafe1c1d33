#pragma once
// The chart view: one per document, below the song information bar. It owns
// the cursor and anchor rows, the doubles mode and the speed multiplier, and
// it scrolls horizontally only, across the content width of the layout.
// Painting, the mouse and the keys arrive with the chart renderer; until then
// the view paints a white page.

#include <QAbstractScrollArea>
#include <cstdint>
#include <memory>

#include "app/command_handlers.h"

class QPainter;

namespace stepwright {

class CStepwrightDoc;
class SoundStream;

class CStepwrightView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CStepwrightView(CStepwrightDoc* document, QWidget* parent = nullptr);
    ~CStepwrightView() override;

    CStepwrightDoc* GetDocument() const { return m_pDocument; }
    // The view's own commands: speed, mode, and later drawing, playback and export.
    CommandHandlers& Commands() { return m_commands; }
    // Routes a command the way the menus do for the active view: this view
    // first, then its document. The keyboard dispatcher and the context menu
    // send through here. False when nobody handles it.
    bool SendCommand(int id);

    // Called once the document is filled, before the frame is shown.
    void OnInitialUpdate();
    // Recomputes the scroll range from the content width for the current
    // height. Call after every change of rows, spacing, speed or mode.
    void UpdateScrollSizes();
    // Requests a repaint of the whole view.
    void Redraw();
    void ClearClientArea();
    int ClientHeight() const;
    int ContentWidth() const;

    // Draws what the view shows into `painter` for the visible area `area`
    // (in content coordinates). The screen and the printer both call it.
    void OnDraw(QPainter& painter, const QRect& area);

    // View state read and changed by the document, the keyboard, the mouse,
    // playback and the export.
    int32_t m_nAnchorRow = 0;
    uint32_t m_nCursorRow = 0;
    bool m_bDouble = false;
    uint32_t m_nSpeed = 1;
    std::unique_ptr<SoundStream> m_hStream;  // the song while it plays

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetSpeed(uint32_t speed);
    void SetDouble(bool doubles);
    void RegisterViewCommands();

    CStepwrightDoc* m_pDocument;
    CommandHandlers m_commands;
};

}  // namespace stepwright
