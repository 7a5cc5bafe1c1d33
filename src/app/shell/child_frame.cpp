#include "app/shell/child_frame.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/commands/app_icons.h"
#include "app/document/header_fault_text.h"
#include "app/commands/command_ids.h"
#include "app/view/edit_command_handlers.h"
#include "app/songbar/song_info_bar.h"
#include "app/songbar/song_info_controls.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app/commands/window_shortcuts.h"
#include "app/shell/workspace_fit.h"
#include "app/dialogs/user_prompts.h"
#include "app/edits/document_edits.h"
#include "app/testplay/test_play_commands.h"
#include "app/overview/chart_info_dlg.h"
#include "app/overview/overview_strip.h"
#include "app/settings/overview_setting.h"

namespace stepwright {

using namespace songbar;

CChildFrame::CChildFrame(std::unique_ptr<CStepwrightDoc> document, QWidget* messageOwner,
                         QWidget* parent)
    : QMdiSubWindow(parent),
      m_document(std::move(document)),
      m_prompts(*m_document, this, messageOwner) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(DocumentIcon());
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_songInfoBar = new SongInfoBar;
    m_pView = new CStepwrightView(m_document.get(), content);
    RegisterTestPlayCommands(*m_pView);
    // A frame narrower than the bar cuts the bar off at the right instead of
    // squeezing its controls; focus moving into the hidden part scrolls it.
    auto* barHost = new QScrollArea(content);
    barHost->setFrameShape(QFrame::NoFrame);
    barHost->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    barHost->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    barHost->setWidgetResizable(true);
    barHost->setWidget(m_songInfoBar);
    barHost->setFixedHeight(m_songInfoBar->sizeHint().height());
    column->addWidget(barHost);
    column->addWidget(m_pView, 1);
    auto* overview = new OverviewStrip(*m_pView, content);
    overview->setVisible(OverviewSetting::Instance().IsOn());
    connect(&OverviewSetting::Instance(), &OverviewSetting::changed, overview,
            &QWidget::setVisible);
    column->addWidget(overview);
    m_pView->Commands().On(cmd::ChartInfo,
                           [this, overview] { ShowChartInfo(*m_pView, *overview); });
    setWidget(content);

    CStepwrightDoc* doc = m_document.get();
    doc->Commands().On(cmd::FileSave, [this] { m_prompts.Save(); });
    doc->Commands().On(cmd::FileSaveAs, [this] { m_prompts.SaveAs(); });
    doc->Commands().On(cmd::FileClose, [this] { close(); });
    m_editHandlers = std::make_unique<EditCommandHandlers>(*doc, *m_pView);
    SongInfoBar* bar = m_songInfoBar;
    connect(bar, &SongInfoBar::controlEdited, doc, [this, doc, bar](int control) {
        const BarField* field = FindBarField(control);
        if (!field) return;
        EditSongField(*doc, field->field, bar->ControlText(control));
        SayWhatANumberKept(*field, bar->ControlText(control));
    });
    // Picking from the list changes the box's text as typing does.
    connect(bar, &SongInfoBar::playerEntrySelected, doc,
            [doc](const QString& entry) { EditSongField(*doc, SongField::PLAYER, entry); });
    connect(bar, &SongInfoBar::browseClicked, this,
            [this](int button) { m_prompts.Browse(button); });
    // "[*]" shows as "*" while the chart has unsaved changes.
    connect(doc, &CStepwrightDoc::titleChanged, this,
            [this](const QString& title) { setWindowTitle(title + QStringLiteral("[*]")); });
    connect(doc, &CStepwrightDoc::modifiedChanged, this, &QWidget::setWindowModified);
    connect(doc, &CStepwrightDoc::chartReplaced, this, [this] { FillSongInfoBar(*m_document); });
    connect(m_pView, &CStepwrightView::heightWanted, this,
            [this](int extra) { GrowWindowBy(this, extra); });
    // Saved elsewhere, the chart looks for its song in another folder.
    connect(doc, &CStepwrightDoc::pathUsed, this, &CChildFrame::MarkHeaderFaults);
    connect(doc, &CStepwrightDoc::songFieldChanged, this, [this](SongField field) {
        m_songInfoBar->ShowField(field, m_document->Chart().Song);
        MarkHeaderFaults();
    });
    setFocusProxy(m_pView);
    for (QWidget* control : m_songInfoBar->findChildren<QWidget*>())
        control->installEventFilter(this);
}

CChildFrame::~CChildFrame() {
    // The view and the bar refer to the document: they go first.
    m_editHandlers.reset();
    delete widget();
}

// A number field keeps whole numbers only: "41.2" in STARTTIME is 41
// hundredths. What was dropped is said, not left to be found in the timing.
void CChildFrame::SayWhatANumberKept(const BarField& field, const QString& typed) {
    const int32_t SongInfo::*number = FieldInfo(field.field).number;
    if (!number || typed.trimmed().isEmpty()) return;
    const int32_t kept = m_document->Chart().Song.*number;
    if (typed.trimmed() == IntegerFieldText(kept)) return;
    const QString tag = QString::fromLatin1(FieldInfo(field.field).tag);
    SayInStatusBar(this,
                   field.field == SongField::STARTTIME
                       ? tr("%1에는 정수만 들어갑니다: \"%2\"은(는) %3(= %4 s)으로 저장됩니다.")
                             .arg(tag, typed)
                             .arg(kept)
                             .arg(QString::number(kept / 100.0, 'f', 2))
                       : tr("%1에는 정수만 들어갑니다: \"%2\"은(는) %3으로 저장됩니다.")
                             .arg(tag, typed)
                             .arg(kept),
                   15'000);
}

void CChildFrame::FillSongInfoBar(const CStepwrightDoc& document) {
    m_songInfoBar->ShowSongInfo(document.Chart().Song);
    MarkHeaderFaults();
}

// A value the chart keeps but cannot play from, and a song that is not
// there, get a red frame and say why when the pointer rests on them; a good
// value clears both.
void CChildFrame::MarkHeaderFaults() {
    const HeaderFaults faults = FindHeaderFaults(m_document->Chart().Song);
    m_songInfoBar->MarkFault(Bpm, faults.tempo ? TempoFaultText() : QString());
    m_songInfoBar->MarkFault(TickCount, faults.tickCount ? TickCountFaultText() : QString());
    // A song that is not where the chart looks for it, named as looked for.
    const QString song = m_document->SongPath();
    m_songInfoBar->MarkFault(
        SongFile, !song.isEmpty() && !QFileInfo::exists(song)
                      ? tr("음악 파일이 없습니다: %1").arg(QDir::toNativeSeparators(song))
                      : QString());
}

// The reasons of the red frames are shown in the new language at once.
void CChildFrame::changeEvent(QEvent* event) {
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) MarkHeaderFaults();
}

void CChildFrame::CloseWithoutAsking() {
    m_askBeforeClosing = false;
    close();
}

// The keys belong to the chart: when this window or the main window becomes
// active again, the view takes them, not the bar field that had them last.
// A click, Tab or a closing popup still puts the focus in a field.
//
// Ctrl+Z and Ctrl+Y undo and redo the chart's edits even in a field: a
// field must not undo its own text behind the chart's back. A window shortcut
// that reaches a field as a plain key (window_shortcuts.h) still runs. The
// player box reacts
// to the wheel only when it has the focus, so a stray scroll over the bar
// never switches the mode.
bool CChildFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeyCombination keys = key->keyCombination();
        if (keys == QKeyCombination(Qt::CTRL | Qt::Key_Z))
            return m_document->Commands().Run(cmd::EditUndo);
        if (keys == QKeyCombination(Qt::CTRL | Qt::Key_Y))
            return m_document->Commands().Run(cmd::EditRedo);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) return true;
        if (RunWindowShortcut(*this, *key)) return true;
    }
    if (event->type() == QEvent::Wheel) {
        if (auto* combo = qobject_cast<QComboBox*>(watched); combo && !combo->hasFocus())
            return true;
    }
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::OtherFocusReason || reason == Qt::ActiveWindowFocusReason)
            QMetaObject::invokeMethod(
                m_pView, [view = m_pView] { view->setFocus(Qt::OtherFocusReason); },
                Qt::QueuedConnection);
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (m_askBeforeClosing && !m_prompts.SaveModified()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    // The window is deleted later; its song stops now.
    if (event->isAccepted()) m_pView->OnDestroy();
}

}  // namespace stepwright
