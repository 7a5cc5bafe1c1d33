#pragma once
// The chart view: one per document, below the song information bar. It owns
// the cursor and anchor rows, the doubles mode and the speed multiplier, and
// it scrolls horizontally only, across the content width of the layout. It
// keeps the chart laid out in a scene and paints only the part in its window
// through the chart renderer; the mouse moves the cursor and the selection,
// and the keys go to its key table (view_keys.cpp).

#include <QAbstractScrollArea>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/commands/command_handlers.h"
#include "app/document/cursor_rows.h"
#include "app/commands/view_key_table.h"
#include "app/view/view_waveform.h"
#include "core/hit_test.h"
#include "render/chart_scene.h"

class QKeyEvent;
class QPainter;

namespace stepwright {

class CStepwrightDoc;
class SoundStream;

class CStepwrightView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CStepwrightView(CStepwrightDoc* document, QWidget* parent = nullptr);
    ~CStepwrightView() override;

    CStepwrightDoc* GetDocument() const { return m_document; }
    // The view's own commands: speed, mode, playback, the picture export and
    // the tempo finder.
    CommandHandlers& Commands() { return m_commands; }
    // Routes a command the way the menus do for the active view: this view
    // first, then its document. The keyboard and the context menu
    // send through here. False when nobody handles it.
    bool SendCommand(int id);
    bool CanSendCommand(int id) const;

    // Called once the document is filled, before the frame is shown.
    void OnInitialUpdate();
    // Lays the chart out again and recomputes the scroll range for the
    // current height. Call after every change of rows, row commands, speed
    // or mode; a note edit needs only Redraw().
    void UpdateScrollSizes();
    // Requests a repaint of the whole view.
    void Redraw();
    void ClearClientArea();
    // Sets the doubles mode and lays the chart out for it.
    void SetDouble(bool doubles);
    // Sets the speed multiplier and lays the chart out for it.
    void SetSpeed(uint32_t speed);
    int ClientHeight() const;
    int ContentWidth();
    // The drawing x at the window's left edge.
    int ScrollPosition() const;
    // Scrolls as little as needed to show the column of the row.
    void ScrollRowIntoView(uint32_t row);
    // Scrolls the column of the row towards the middle of the window, as far
    // as the chart reaches, with a column's edge at the window's left.
    void ScrollRowToMiddle(uint32_t row);

    // The chart laid out for the current speed, mode and height. Laid out
    // again on use when the height, mode, speed, tick count or row count no
    // longer match it.
    const ChartScene& Scene();

    // Playback of the chart's song file from the chart's folder: from its
    // start, or from the time of the cursor row. While it plays, every tick
    // puts the cursor and anchor on the playing row.
    void OnPlay();
    void OnPlayFromCursor();
    void OnStop();
    void OnTimer();
    // PTN TO PIC: the picture of the whole chart at a chosen speed and
    // height, in this view's mode, without touching the view.
    void OnExportPicture();
    void OnFindTempo();
    // True while the keyboard's auto-repeat of a held key is being handled.
    bool HandlingKeyRepeat() const { return m_handlingKeyRepeat; }
    void SetHandlingKeyRepeat(bool repeat) { m_handlingKeyRepeat = repeat; }
    // The view's window goes: its song stops at once. Harmless to repeat.
    void OnDestroy();
    bool IsPlaying() const { return m_hStream != nullptr; }
    const ViewWaveform& Waveform() const { return m_waveform; }
    // The playback timer; runs while a song plays.
    const QTimer& PlaybackTimer() const { return m_playTimer; }

    // Draws what the view shows into `painter` for the visible area `area`
    // (in content coordinates, the painter's origin at content x 0). The
    // screen and the printer both call it.
    void OnDraw(QPainter& painter, const QRect& area);
    // What the window shows instead of a drawing when it is too short for
    // one measure at the current speed; empty when the chart fits.
    QString TooShortNote();

    // The view's state: cursor and anchor rows, doubles mode, speed. A move
    // of the cursor or anchor tells the position pane (positionChanged).
    uint32_t CursorRow() const { return m_nCursorRow; }
    int32_t AnchorRow() const { return m_nAnchorRow; }
    CursorRows Selection() const { return {m_nAnchorRow, m_nCursorRow}; }
    void SetSelection(CursorRows rows);
    // Moves the cursor and keeps the anchor.
    void SetCursorRow(uint32_t row) { SetSelection({m_nAnchorRow, row}); }
    bool IsDouble() const { return m_bDouble; }
    uint32_t Speed() const { return m_nSpeed; }
    // The song while it plays, nullptr otherwise.
    const SoundStream* PlayingStream() const { return m_hStream.get(); }
    // Whether the song opens, telling the user why not as playback would;
    // nothing plays.
    bool CanPlaySong();

signals:
    // The cursor or anchor may have moved, or the rows or header fields that
    // place them changed.
    void positionChanged();
    // The speed or the doubles mode changed.
    void viewOptionsChanged();
    // The song started or stopped playing.
    void playbackChanged();
    // The speed chosen needs the view this many pixels taller to show a
    // measure; the frame grows where the screen allows.
    void heightWanted(int extra);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // What the scene was laid out from besides the chart, whose changes
    // the document reports.
    struct SceneInputs {
        uint32_t speed = 0;
        bool doubles = false;
        uint32_t height = 0;
        bool operator==(const SceneInputs&) const = default;
    };
    SceneInputs CurrentSceneInputs() const;
    void LayOut();
    void SetScrollRange();

    void OnLButtonDown(bool shift, const QPoint& point);
    void OnMouseMove(const QPoint& point);
    void OnRButtonUp();
    std::optional<uint32_t> RowAt(const QPoint& point, PointerAction action);
    // The row whose command band or check mark lies under a window point.
    std::optional<int32_t> CommandRowAt(const QPoint& point);

    void StartPlayback(bool fromCursor);
    // The assist tick and the playback speed, onto the playing stream.
    void ApplyPlaybackAids();
    void ReleaseStream();
    void OnStreamEnd(uint64_t serial);
    // The song file of the chart (CStepwrightDoc::SongPath).
    QString SongPath() const;
    // The same, or empty after telling the user that an untitled chart
    // names its song without a folder to find it in.
    QString SongPathToRead();
    // The song's stream, ready to play; null after telling the user why not.
    std::unique_ptr<SoundStream> OpenSong();
    // Repaints only the rows whose marking changed, or scrolls to the
    // playing row when following it.
    void ShowPlayingRow(int32_t oldAnchor, uint32_t oldCursor);
    QRect RowRect(uint32_t row);

    // The keyboard (view_keys.cpp). Acts on every press, auto-repeats
    // included.
    void OnKeyDown(const QKeyEvent& event);
    void PerformKeyAction(ViewKeyAction action, int value);
    void TogglePanel(int panel);
    // False when the user cancels the note.
    bool AskBeforeSecondPadOnSingle(bool& makeDouble);

    void RegisterViewCommands();
    void ConnectToDocument();
    void ConnectWaveform();

    int32_t m_nAnchorRow = 0;
    uint32_t m_nCursorRow = 0;
    bool m_bDouble = false;
    uint32_t m_nSpeed = 1;
    std::unique_ptr<SoundStream> m_hStream;  // the song while it plays

    CStepwrightDoc* m_document;
    CommandHandlers m_commands;
    ChartScene m_scene;
    // The song's waveform behind the columns, when the user shows it.
    ViewWaveform m_waveform;
    SceneInputs m_sceneInputs;
    QTimer m_playTimer;
    // Counts the streams opened, so that the end of an old one that arrives
    // late never stops a newer one.
    uint64_t m_streamSerial = 0;
    bool m_handlingKeyRepeat = false;
    // The user chose to go on with notes on the second pad of a SINGLE
    // chart; not asked again for this view.
    bool m_secondPadOnSingleAccepted = false;
};

}  // namespace stepwright
