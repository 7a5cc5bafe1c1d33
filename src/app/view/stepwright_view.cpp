#include "app/view/stepwright_view.h"

#include <QtMath>
#include <QKeyEvent>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QScrollBar>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "app/commands/command_actions.h"
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/songbar/song_info_controls.h"
#include "app/document/stepwright_doc.h"
#include "app/settings/waveform_setting.h"
#include "app/commands/window_shortcuts.h"
#include "core/row_layout.h"
#include "render/render_chart.h"
#include "sound/sound_stream.h"

namespace stepwright {

CStepwrightView::CStepwrightView(CStepwrightDoc* document, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document) {
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The view paints its whole area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_playTimer.setInterval(30);
    connect(&m_playTimer, &QTimer::timeout, this, &CStepwrightView::OnTimer);
    RegisterViewCommands();
    ConnectToDocument();
    ConnectWaveform();
}

// The document says what changed; the view never looks for changes itself.
void CStepwrightView::ConnectToDocument() {
    CStepwrightDoc* doc = m_document;
    connect(doc, &CStepwrightDoc::rowsChanged, this, [this] {
        UpdateScrollSizes();
        Redraw();
        emit positionChanged();
    });
    connect(doc, &CStepwrightDoc::stepsChanged, this, &CStepwrightView::Redraw);
    connect(doc, &CStepwrightDoc::songFieldChanged, this, [this](SongField field) {
        // The player field decides the doubles mode, the tick count the spacing.
        if (field == SongField::PLAYER) {
            SetDouble(PlaysDouble(m_document->Chart().Song));
        } else if (field == SongField::TICKCOUNT) {
            UpdateScrollSizes();
            Redraw();
        } else if (field == SongField::BPM || field == SongField::STARTTIME) {
            // The waveform moves against the rows.
            m_waveform.Invalidate();
            if (m_waveform.IsEnabled()) Redraw();
        } else if (field == SongField::SONGFILE) {
            m_waveform.SetSongPath(SongPath());
        }
        emit positionChanged();
    });
    connect(doc, &CStepwrightDoc::pathUsed, this, [this] { m_waveform.SetSongPath(SongPath()); });
    connect(doc, &CStepwrightDoc::chartReplaced, this, [this](bool opened) {
        if (opened) m_bDouble = PlaysDouble(m_document->Chart().Song);
        m_waveform.SetSongPath(SongPath());
        UpdateScrollSizes();
        Redraw();
        emit positionChanged();
        emit viewOptionsChanged();
    });
    connect(doc, &CStepwrightDoc::cursorRestored, this, [this](CursorRows rows) {
        SetSelection(rows);
        ScrollRowIntoView(m_nCursorRow);
        Redraw();
    });
}

// The waveform follows the program's choice and repaints when its song has
// been analysed.
void CStepwrightView::ConnectWaveform() {
    m_waveform.SetSongPath(SongPath());
    m_waveform.SetEnabled(WaveformSetting::Instance().IsOn());
    m_waveform.SetStrength(WaveformSetting::Instance().Strength());
    connect(&WaveformSetting::Instance(), &WaveformSetting::changed, this,
            [this](bool on) { m_waveform.SetEnabled(on); });
    connect(&WaveformSetting::Instance(), &WaveformSetting::strengthChanged, this,
            [this](WaveformStrength strength) { m_waveform.SetStrength(strength); });
    connect(&m_waveform, &ViewWaveform::changed, this, &CStepwrightView::Redraw);
}

CStepwrightView::~CStepwrightView() { OnDestroy(); }

void CStepwrightView::RegisterViewCommands() {
    m_commands.On(cmd::ViewSingle, [this] { SetDouble(false); });
    m_commands.On(cmd::ViewDouble, [this] { SetDouble(true); });
    for (auto [id, speed] : cmd::SpeedCommands)
        m_commands.On(id, [this, speed = speed] { SetSpeed(speed); });
    m_commands.On(cmd::Play, [this] { OnPlay(); });
    m_commands.On(cmd::PlayFromCursor, [this] { OnPlayFromCursor(); });
    m_commands.On(cmd::Stop, [this] { OnStop(); });
    m_commands.On(cmd::ExportPicture, [this] { OnExportPicture(); });
    m_commands.On(cmd::FindTempo, [this] { OnFindTempo(); });
}

bool CStepwrightView::SendCommand(int id) {
    if (m_commands.Run(id)) return true;
    return m_document && m_document->Commands().Run(id);
}

bool CStepwrightView::CanSendCommand(int id) const {
    if (m_commands.Has(id)) return m_commands.IsEnabled(id);
    return m_document && m_document->Commands().IsEnabled(id);
}

void CStepwrightView::OnInitialUpdate() { UpdateScrollSizes(); }

int CStepwrightView::ClientHeight() const { return viewport()->height(); }

int CStepwrightView::ContentWidth() { return Scene().ContentWidth(); }

int CStepwrightView::ScrollPosition() const { return horizontalScrollBar()->value(); }

CStepwrightView::SceneInputs CStepwrightView::CurrentSceneInputs() const {
    return {m_nSpeed, m_bDouble, static_cast<uint32_t>(std::max(0, ClientHeight()))};
}

void CStepwrightView::LayOut() {
    m_sceneInputs = CurrentSceneInputs();
    m_scene = ChartScene(m_document->Chart(),
                         {m_sceneInputs.speed, m_sceneInputs.doubles, m_sceneInputs.height});
    m_waveform.Invalidate();
}

// A resize lays out again on the next paint or input; chart changes do so
// when the document reports them.
const ChartScene& CStepwrightView::Scene() {
    if (CurrentSceneInputs() != m_sceneInputs) {
        LayOut();
        SetScrollRange();
    }
    return m_scene;
}

void CStepwrightView::UpdateScrollSizes() {
    LayOut();
    SetScrollRange();
}

void CStepwrightView::SetScrollRange() {
    const int width = m_scene.ContentWidth();
    const int visible = viewport()->width();
    QScrollBar* bar = horizontalScrollBar();
    bar->setRange(0, std::max(0, width - visible));
    bar->setPageStep(std::max(1, visible));
    bar->setSingleStep(std::max(1, visible / 10));
}

void CStepwrightView::ScrollRowIntoView(uint32_t row) {
    const ChartScene& scene = Scene();
    if (row >= scene.Layout().size()) return;
    const int left = scene.Layout()[row].x;
    const int right = left + scene.ColumnWidth();
    const int visible = viewport()->width();
    QScrollBar* bar = horizontalScrollBar();
    if (left < bar->value() || right - left > visible)
        bar->setValue(left);
    else if (right > bar->value() + visible)
        bar->setValue(right - visible);
}

void CStepwrightView::ScrollRowToMiddle(uint32_t row) {
    const ChartScene& scene = Scene();
    if (row >= scene.Layout().size()) return;
    const int width = scene.ColumnWidth();
    const int middle = scene.Layout()[row].x + width / 2;
    // On a column's edge, so that the first column in sight is whole, also
    // at the chart's end.
    const double left = static_cast<double>(middle - viewport()->width() / 2) / width;
    const int last = horizontalScrollBar()->maximum() / width;
    horizontalScrollBar()->setValue(std::clamp(static_cast<int>(std::lround(left)), 0, last) *
                                    width);
}

void CStepwrightView::Redraw() { viewport()->update(); }

// Every paint covers the window, white beyond the drawing, so clearing before
// a speed or mode change is only a repaint request.
void CStepwrightView::ClearClientArea() { viewport()->update(); }

// The old scroll position means nothing in the new layout: the cursor's
// column is brought back into the window.
void CStepwrightView::SetSpeed(uint32_t speed) {
    ClearClientArea();
    m_nSpeed = speed;
    UpdateScrollSizes();
    ScrollRowIntoView(m_nCursorRow);
    Redraw();
    emit viewOptionsChanged();
    const int extra = static_cast<int>(MinimumLayoutHeight(speed)) - ClientHeight();
    if (extra > 0) emit heightWanted(extra);
}

void CStepwrightView::SetSelection(CursorRows rows) {
    if (rows == Selection()) return;
    m_nAnchorRow = rows.anchor;
    m_nCursorRow = rows.cursor;
    emit positionChanged();
}

void CStepwrightView::SetDouble(bool doubles) {
    ClearClientArea();
    m_bDouble = doubles;
    UpdateScrollSizes();
    ScrollRowIntoView(m_nCursorRow);
    Redraw();
    emit viewOptionsChanged();
}

void CStepwrightView::OnDraw(QPainter& painter, const QRect& area) {
    const ChartScene& scene = Scene();
    // A window too short for one measure shows no drawing, only the white
    // page it is cleared to.
    if (!scene.IsDrawable()) {
        painter.fillRect(area, Qt::white);
        return;
    }
    for (const QRect& outside : QRegion(area) - QRegion(0, 0, scene.ContentWidth(), scene.Height()))
        painter.fillRect(outside, Qt::white);
    PaintOptions options;
    options.cursorRow = static_cast<int32_t>(m_nCursorRow);
    options.anchorRow = m_nAnchorRow;
    options.regionX = area.x();
    options.regionWidth = area.width();
    options.commandLabels = true;
    options.fitTilesToRows = true;
    // Row times from the document's table: after an edit only the rows from
    // the edit on are worked out again, and only as far as the window shows.
    options.waveform =
        m_waveform.Bands(m_document->Chart(), scene, [doc = m_document](int32_t row) {
            if (row >= doc->Chart().RowCount()) return std::optional<double>();
            return std::optional<double>(static_cast<double>(doc->SoundTimeOfRow(row)));
        });
    painter.save();
    painter.translate(area.x(), 0);
    RenderChart(painter, m_document->Chart(), scene, options);
    painter.restore();
}

QString CStepwrightView::TooShortNote() {
    if (Scene().IsDrawable()) return {};
    return tr("이 배속에는 창 높이가 %1픽셀 이상 필요합니다").arg(MinimumLayoutHeight(m_nSpeed));
}

void CStepwrightView::paintEvent(QPaintEvent* event) {
    Scene();  // a new layout may move the scroll position
    QPainter painter(viewport());
    const int scrolled = ScrollPosition();
    const QRect dirty = event->rect();
    painter.save();
    painter.translate(-scrolled, 0);
    OnDraw(painter, QRect(dirty.x() + scrolled, 0, dirty.width(), ClientHeight()));
    painter.restore();
    // An empty page would leave the user guessing; prints never show this.
    if (const QString note = TooShortNote(); !note.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(viewport()->rect().adjusted(8, 4, -8, -4),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, note);
    }
}

void CStepwrightView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollSizes();
}

// Keys held with Alt are the system's (menus), never the chart's.
void CStepwrightView::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers().testFlag(Qt::AltModifier)) {
        event->ignore();
        return;
    }
    if (RunWindowShortcut(*this, *event)) {
        event->accept();
        return;
    }
    OnKeyDown(*event);
    event->accept();
    emit positionChanged();
}

namespace {

// The pixel the pointer is over: on a scaled screen the position has a
// fraction, and rounding it would pick the pixel (and row) below.
QPoint PixelUnder(const QMouseEvent& event) {
    return QPoint(qFloor(event.position().x()), qFloor(event.position().y()));
}

}  // namespace

// Mouse events are accepted so that they do not travel on to the frame.
void CStepwrightView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->modifiers().testFlag(Qt::ShiftModifier), PixelUnder(*event));
    event->accept();
}

void CStepwrightView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = PixelUnder(*event);
    // Only a drag with the left button alone moves the cursor, and only while
    // the pointer is over the view: the pointer is not captured.
    const bool leftAlone = event->buttons() == Qt::LeftButton &&
                           !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    if (leftAlone && viewport()->rect().contains(point)) OnMouseMove(point);
    event->accept();
}

void CStepwrightView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) OnRButtonUp();
    event->accept();
}

// The second press of a double click is not a click of its own; on a
// row-command band it opens that row's commands, as Space does.
void CStepwrightView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || event->modifiers() != Qt::NoModifier) return;
    const std::optional<int32_t> row = CommandRowAt(PixelUnder(*event));
    if (!row) return;
    SetSelection({*row, static_cast<uint32_t>(*row)});
    Redraw();
    SendCommand(cmd::TempoEditor);
}

std::optional<int32_t> CStepwrightView::CommandRowAt(const QPoint& point) {
    const ChartScene& scene = Scene();
    if (!scene.IsDrawable()) return std::nullopt;
    return CommandRowAtPoint(m_document->Chart(), scene.Layout(), scene.ColumnWidth(),
                             int64_t{point.x()} + ScrollPosition(), point.y());
}

// Hovering over a band or its check mark shows the row's command lines and
// what the mark's colour says.
bool CStepwrightView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<int32_t> row = CommandRowAt(help->pos());
    const auto entry =
        row ? m_document->Chart().RowCommands.find(*row) : m_document->Chart().RowCommands.end();
    if (entry == m_document->Chart().RowCommands.end()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QStringList lines;
    for (const std::wstring& line : entry->second) lines << QString::fromStdWString(line);
    // The marks' two colours are explained nowhere else.
    lines << QString() << tr("체크 표시: 행 명령이 있는 행 (빨강), 커서가 있는 행 (파랑)");
    QToolTip::showText(help->globalPos(), lines.join(QLatin1Char('\n')), viewport());
    return true;
}

// The edit popup opens on the right button's release; the frame's own
// context menu must not open over the chart.
void CStepwrightView::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

// With only a horizontal scroll bar, the wheel scrolls sideways.
void CStepwrightView::wheelEvent(QWheelEvent* event) {
    QCoreApplication::sendEvent(horizontalScrollBar(), event);
}

std::optional<uint32_t> CStepwrightView::RowAt(const QPoint& point, PointerAction action) {
    return RowAtPoint(m_document->Chart(), Scene().Layout(), int64_t{point.x()} + ScrollPosition(),
                      point.y(), action);
}

void CStepwrightView::OnLButtonDown(bool shift, const QPoint& point) {
    const std::optional<uint32_t> row = RowAt(point, PointerAction::Press);
    if (!row) return;
    SetSelection({shift ? m_nAnchorRow : static_cast<int32_t>(*row), *row});
    Redraw();
}

void CStepwrightView::OnMouseMove(const QPoint& point) {
    const std::optional<uint32_t> row = RowAt(point, PointerAction::Drag);
    if (!row) return;
    SetCursorRow(*row);
    Redraw();
}

// The popup's commands act on the cursor row and selection as they are: the
// right button does not move the cursor.
void CStepwrightView::OnRButtonUp() {
    QPointer<QMenu> menu = CommandActions::CreatePopupMenu(
        EditPopupLayout(), this, [this](int id) { SendCommand(id); },
        [this](int id) { return CanSendCommand(id); });
    menu->exec(QCursor::pos());
    delete menu.data();
}

}  // namespace stepwright
