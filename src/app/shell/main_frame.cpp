#include "app/shell/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <vector>

#include "app/commands/app_icons.h"
#include "app/settings/app_settings.h"
#include "app/view/chart_printing.h"
#include "app/exchange/chart_exchange.h"
#include "app/shell/child_frame.h"
#include "app/settings/playback_aids.h"
#include "app/commands/command_actions.h"
#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/shell/document_template.h"
#include "app/shell/lock_indicators.h"
#include "app/settings/playback_aids_menu.h"
#include "app/shell/workspace_fit.h"
#include "app/settings/language_menu.h"
#include "app/settings/ui_language.h"
#include "app/settings/waveform_menu.h"
#include "app/settings/overview_setting.h"
#include "app/settings/playback_follow.h"
#include "app/shell/position_pane.h"
#include "app/settings/recent_file_list.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app/dialogs/user_prompts.h"
#include "core/song_info.h"
#include "sound/sound_system.h"

namespace stepwright {

CMainFrame::CMainFrame(RecentFileList* recentFiles, CommandHandlers* applicationCommands,
                       QWidget* parent)
    : QMainWindow(parent),
      m_mdiArea(new QMdiArea(this)),
      m_recentFiles(recentFiles),
      m_applicationCommands(applicationCommands) {
    StartSound();
    setWindowTitle(AppTitle());
    setWindowIcon(ApplicationIcon());
    setAcceptDrops(true);
    m_mdiArea->setViewMode(QMdiArea::SubWindowView);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);
    m_workspaceFit = new WorkspaceFit(m_mdiArea);

    m_actions = new CommandActions(this, [this](int id) { RouteCommand(id); });
    m_actions->InstallAccelerators();
    m_documents = new DocumentTemplate(m_mdiArea, this, m_recentFiles);
    m_printing = new ChartPrinting(this);
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    RegisterFrameCommands();

    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (window)
            connect(window, &QWidget::windowTitleChanged, this, &CMainFrame::UpdateTitle,
                    Qt::UniqueConnection);
        if (auto* frame = qobject_cast<CChildFrame*>(window))
            connect(frame->GetDocument(), &CStepwrightDoc::modifiedChanged, this,
                    &CMainFrame::UpdateTitle, Qt::UniqueConnection);
        ShowMenuOfState();
        UpdateTitle();
        UpdateCommandStates();
        CChildFrame* child = ActiveChild();
        m_positionPane->Follow(child ? child->GetView() : nullptr);
        if (child) {
            connect(child->GetView(), &CStepwrightView::viewOptionsChanged, this,
                    &CMainFrame::UpdateViewChecks, Qt::UniqueConnection);
            connect(child->GetView(), &CStepwrightView::viewOptionsChanged, this,
                    &CMainFrame::UpdateStatusMessage, Qt::UniqueConnection);
            connect(child->GetView(), &CStepwrightView::playbackChanged, this,
                    &CMainFrame::UpdateStatusMessage, Qt::UniqueConnection);
        }
        UpdateViewChecks();
        UpdateStatusMessage();
    });
    connect(&PlaybackAids::Instance(), &PlaybackAids::changed, this,
            &CMainFrame::UpdateStatusMessage);
    connect(m_recentFiles, &RecentFileList::changed, this, &CMainFrame::UpdateRecentFileMenus);
    UpdateRecentFileMenus();
    ShowMenuOfState();
    UpdateCommandStates();
    // Most of the screen: charts read left to right and a measure at the
    // highest speed is 512 pixels tall.
    QSize size(1024, 720);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = (screen->availableGeometry().size() * 0.85)
                   .expandedTo(size)
                   .boundedTo(screen->availableGeometry().size());
    resize(size);
}

void CMainFrame::ShowAtStart() {
    // 85 % of a screen below about 1000 pixels (1280 x 800, 1366 x 768)
    // leaves the chart less than the 513 pixels that speed 8 needs once the
    // menus, toolbar, status bar, chart title and song bar have theirs.
    constexpr int kRoomyScreenHeight = 1000;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->availableGeometry().height() < kRoomyScreenHeight) {
        resize(screen->availableGeometry().size());
        showMaximized();
    } else {
        show();
    }
    m_workspaceFit->FitWindowsToArea();
    // A window manager maximises when it gets to it.
    QTimer::singleShot(0, m_workspaceFit, [fit = m_workspaceFit] { fit->FitWindowsToArea(); });
}

CMainFrame::~CMainFrame() {
    // Closing charts one by one activates the next; nothing of this window
    // may react to that while it is being torn down.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    // Charts go before the sound system: a playing view still holds a stream.
    for (CChildFrame* frame : m_documents->Frames()) delete frame;
    SoundSystem::shutdown();
}

void CMainFrame::StartSound() {
    const SoundError error = SoundSystem::start();
    if (error == SoundError::None) return;
    ShowMessage(nullptr, QString::fromLatin1(SoundErrorText(error)), QMessageBox::NoIcon,
                QString());
    SoundSystem::shutdown();
}

bool CMainFrame::CanRouteCommand(int id) const {
    // The first in routing order that handles the command decides.
    std::vector<const CommandHandlers*> owners;
    if (CChildFrame* child = ActiveChild())
        owners = {&child->GetView()->Commands(), &child->GetDocument()->Commands(),
                  &child->Commands()};
    owners.push_back(&m_commands);
    if (m_applicationCommands) owners.push_back(m_applicationCommands);
    for (const CommandHandlers* owner : owners)
        if (owner->Has(id)) return owner->IsEnabled(id);
    return false;
}

void CMainFrame::UpdateCommandStates() {
    m_actions->UpdateEnabled([this](int id) { return CanRouteCommand(id); });
    UpdateUndoTexts();
    UpdateViewChecks();
}

// While the active chart's song plays, the status bar says so and at what
// rate, so that a slowed song is not taken for the song itself. Otherwise it
// says when the view shows another mode than the chart's player field plays:
// notes placed then may not be where the game puts them.
void CMainFrame::UpdateStatusMessage() {
    CChildFrame* child = ActiveChild();
    const CStepwrightView* view = child ? child->GetView() : nullptr;
    QString text = tr("준비");
    if (view && view->IsPlaying()) {
        text = tr("재생 중 %1%").arg(PlaybackAids::Instance().RatePercent());
    } else if (view && view->IsDouble() != PlaysDouble(child->GetDocument()->Chart().Song)) {
        const QString player = QString::fromStdWString(child->GetDocument()->Chart().Song.PLAYER);
        text = view->IsDouble() ? tr("더블로 보는 중: 이 차트의 플레이어는 %1입니다").arg(player)
                                : tr("싱글로 보는 중: 이 차트의 플레이어는 %1입니다").arg(player);
    }
    m_idleMessage->setText(text);
}

// 실행 취소 and 다시 실행 name the edit they would take back or do again
// ("실행 취소: 붙여넣기"), as the undo stack's commands are named. The stack
// keeps the Korean names, so that a change of language renames the steps
// already taken as well.
void CMainFrame::UpdateUndoTexts() {
    CChildFrame* child = ActiveChild();
    QUndoStack* stack = child ? &child->GetDocument()->UndoStack() : nullptr;
    const std::pair<int, QString> named[] = {
        {cmd::EditUndo, stack ? stack->undoText() : QString()},
        {cmd::EditRedo, stack ? stack->redoText() : QString()}};
    for (const auto& [id, name] : named) {
        const QString edit =
            name.isEmpty() ? name
                           : QCoreApplication::translate("UndoNames", name.toUtf8().constData());
        const QString text = CommandText(id);
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        const QString label = tab < 0 ? text : text.left(tab),
                      keys = tab < 0 ? QString() : text.mid(tab);
        m_actions->Action(id)->setText(edit.isEmpty() ? text
                                                      : label + QStringLiteral(": ") + edit + keys);
    }
}

// The speed and mode items show the active view's choice.
void CMainFrame::UpdateViewChecks() {
    CChildFrame* child = ActiveChild();
    const CStepwrightView* view = child ? child->GetView() : nullptr;
    for (auto [id, speed] : cmd::SpeedCommands)
        m_actions->Action(id)->setChecked(view && view->Speed() == speed);
    m_actions->Action(cmd::ViewSingle)->setChecked(view && !view->IsDouble());
    m_actions->Action(cmd::ViewDouble)->setChecked(view && view->IsDouble());
}

bool CMainFrame::RouteCommand(int id) {
    if (CChildFrame* child = ActiveChild()) {
        if (child->GetView()->Commands().Run(id)) return true;
        if (child->GetDocument()->Commands().Run(id)) return true;
        if (child->Commands().Run(id)) return true;
    }
    if (m_commands.Run(id)) return true;
    return m_applicationCommands && m_applicationCommands->Run(id);
}

CChildFrame* CMainFrame::ActiveChild() const {
    if (auto* current = qobject_cast<CChildFrame*>(m_mdiArea->currentSubWindow())) return current;
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList(QMdiArea::StackingOrder);
    return windows.isEmpty() ? nullptr : qobject_cast<CChildFrame*>(windows.last());
}

void CMainFrame::BuildMenus() {
    for (const PopupLayout& layout : MainMenuLayout())
        m_mainMenu.push_back(m_actions->BuildPopup(layout, this));
    for (const PopupLayout& layout : DocumentMenuLayout())
        m_documentMenu.push_back(m_actions->BuildPopup(layout, this));
    // The first popup of each menu bar holds the recent files after their
    // placeholder entry; the document menu's 창 popup lists the open charts.
    for (QMenu* file : {m_mainMenu.front(), m_documentMenu.front()}) {
        QAction* placeholder = m_actions->Action(cmd::FileMruFirst);
        const QList<QAction*> items = file->actions();
        const qsizetype at = items.indexOf(placeholder);
        QAction* before = at + 1 < items.size() ? items[at + 1] : nullptr;
        for (int i = 1; i < cmd::RecentFileCount; ++i)
            file->insertAction(before, m_actions->Action(cmd::FileMruFirst + i));
        m_fileMenus.push_back(file);
    }
    for (const std::vector<QMenu*>* menus : {&m_mainMenu, &m_documentMenu})
        for (QMenu* popup : *menus)
            connect(popup, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
    const std::vector<PopupLayout>& layout = DocumentMenuLayout();
    m_windowMenu =
        m_documentMenu[static_cast<size_t>(FindPopup(layout, kWindowMenuTitle) - layout.data())];
    connect(m_windowMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateWindowMenu);

    for (int id : {cmd::ViewToolbar, cmd::ViewStatusBar}) m_actions->Action(id)->setChecked(true);
    PlaybackFollow& follow = PlaybackFollow::Instance();
    follow.Load();
    QAction* followItem = m_actions->Action(cmd::FollowPlayingRow);
    followItem->setChecked(follow.IsOn());
    connect(&follow, &PlaybackFollow::changed, followItem, &QAction::setChecked);
    InstallPlaybackAidsMenu(*m_actions, m_commands);
    InstallWaveformMenu(*m_actions, m_commands);
    InstallLanguageMenu(*m_actions, m_commands);
    // Said in the new language, once the menus are in it.
    connect(&UiLanguageSetting::Instance(), &UiLanguageSetting::changed, this, [this] {
        statusBar()->showMessage(
            tr("언어를 바꾸었습니다. 이미 열려 있던 테스트 플레이 창은 다시 열면 바뀝니다."),
            15'000);
    });
    OverviewSetting& overview = OverviewSetting::Instance();
    overview.Load();
    QAction* overviewItem = m_actions->Action(cmd::ShowOverview);
    overviewItem->setChecked(overview.IsOn());
    connect(&overview, &OverviewSetting::changed, overviewItem, &QAction::setChecked);
    m_commands.On(cmd::ShowOverview, [&overview] { overview.Set(!overview.IsOn()); });
}

void CMainFrame::BuildToolBar() {
    m_toolBar = new QToolBar(tr("표준"), this);
    m_toolBar->setObjectName(QStringLiteral("toolBar59392"));
    m_toolBar->setIconSize(QSize(16, 15));
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_actions->FillToolBar(m_toolBar, ToolbarLayout());
    for (int id : ToolbarLayout())
        if (id != kSeparator) m_actions->Action(id)->setIcon(ToolbarIcon(id));
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    connect(m_toolBar, &QToolBar::visibilityChanged, m_actions->Action(cmd::ViewToolbar),
            &QAction::setChecked);
}

void CMainFrame::BuildStatusBar() {
    m_idleMessage = new QLabel(tr("준비"), this);
    m_idleMessage->setObjectName(QStringLiteral("idleMessage"));
    statusBar()->addWidget(m_idleMessage, 1);
    m_positionPane = new PositionPane(this);
    statusBar()->addPermanentWidget(m_positionPane);
    new LockIndicators(statusBar());
}

OpenImportedChart CMainFrame::ImportedChartOpener() {
    return [this](ChartData chart, const QString& title, const QString& folder) {
        m_documents->OpenImported(std::move(chart), title, folder);
    };
}

void CMainFrame::RegisterFrameCommands() {
    m_commands.On(cmd::FileNew, [this] { m_documents->OpenDocumentFile(); });
    m_commands.On(cmd::FileOpen, [this] { OnFileOpen(); });
    m_commands.On(cmd::FileImport, [this] { ImportChart(ImportedChartOpener(), this); });
    m_commands.On(cmd::AppExit, [this] { close(); });
    for (int i = 0; i < cmd::RecentFileCount; ++i)
        m_commands.On(cmd::FileMruFirst + i, [this, i] { OpenRecentFile(i); });
    m_commands.On(cmd::ViewToolbar, [this] {
        m_toolBar->setVisible(!m_toolBar->isVisible());
        m_actions->Action(cmd::ViewToolbar)->setChecked(m_toolBar->isVisible());
    });
    m_commands.On(cmd::ViewStatusBar, [this] {
        statusBar()->setVisible(!statusBar()->isVisible());
        m_actions->Action(cmd::ViewStatusBar)->setChecked(statusBar()->isVisible());
    });
    m_commands.On(cmd::FollowPlayingRow,
                  [] { PlaybackFollow::Instance().Set(!PlaybackFollow::Instance().IsOn()); });
    m_commands.On(cmd::WindowCascade, [this] { m_mdiArea->cascadeSubWindows(); });
    m_commands.On(cmd::WindowTile, [this] { m_mdiArea->tileSubWindows(); });
    m_commands.On(cmd::FilePrintSetup, [this] { m_printing->Setup(); });
    m_commands.On(cmd::FilePrint, [this] {
        if (CChildFrame* child = ActiveChild()) m_printing->Print(*child->GetView());
    });
    m_commands.On(cmd::FilePrintPreview, [this] {
        if (CChildFrame* child = ActiveChild()) m_printing->Preview(*child->GetView());
    });
}

// The dialog starts in the active chart's folder, else in the folder the
// user last opened a chart from.
void CMainFrame::OnFileOpen() {
    static const QString kLastFolder = QLatin1String(app_settings::kLastOpenFolder);
    QString folder;
    if (CChildFrame* child = ActiveChild(); child && !child->GetDocument()->GetPathName().isEmpty())
        folder = QFileInfo(child->GetDocument()->GetPathName()).absolutePath();
    else
        folder = QSettings().value(kLastFolder).toString();
    // Opening also offers every file, as the save dialog does not.
    const QString path = AskOpenFileName(
        this, folder, ChartFileFilter() + QStringLiteral(";;") + tr("모든 파일 (*)"));
    if (path.isEmpty()) return;
    QSettings().setValue(kLastFolder, QFileInfo(path).absolutePath());
    m_documents->OpenDocumentFile(path);
}

void CMainFrame::OpenRecentFile(int index) {
    const QString path = m_recentFiles->Files().value(index);
    if (path.isEmpty()) return;
    if (!m_documents->OpenDocumentFile(path)) m_recentFiles->Remove(index);
}

void CMainFrame::ShowMenuOfState() {
    const bool document = ActiveChild() != nullptr;
    if (document == m_showingDocumentMenu && !menuBar()->actions().isEmpty()) return;
    m_showingDocumentMenu = document;
    menuBar()->clear();
    for (QMenu* menu : document ? m_documentMenu : m_mainMenu) menuBar()->addMenu(menu);
}

// "[*]" shows as "*" while the active chart has unsaved changes; a maximised
// chart window sets this window's modified state as well and needs it there.
QString CMainFrame::Title() const {
    CChildFrame* child = ActiveChild();
    return child ? AppTitle() + QStringLiteral(" - ") + child->GetDocument()->GetTitle() +
                       QStringLiteral("[*]")
                 : AppTitle();
}

void CMainFrame::UpdateTitle() {
    setWindowTitle(Title());
    CChildFrame* child = ActiveChild();
    setWindowModified(child && child->GetDocument()->IsModified());
}

// A maximised chart window adds " - [NAME]" to this window's title; the
// title already names the chart, so it is put back. Another language shows
// at once in the texts this window sets itself.
void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != Title()) UpdateTitle();
    if (event->type() == QEvent::LanguageChange && m_toolBar) {
        m_toolBar->setWindowTitle(tr("표준"));
        m_actions->Retranslate();
        // Retranslate gives the recent files their placeholder's text.
        UpdateRecentFileMenus();
        UpdateStatusMessage();
        UpdateCommandStates();
    }
}

void CMainFrame::UpdateRecentFileMenus() {
    const QStringList& files = m_recentFiles->Files();
    for (int i = 0; i < cmd::RecentFileCount; ++i) {
        QAction* entry = m_actions->Action(cmd::FileMruFirst + i);
        if (files.isEmpty() && i == 0) {
            entry->setText(CommandText(cmd::FileMruFirst));
            entry->setEnabled(false);
            entry->setVisible(true);
            continue;
        }
        entry->setVisible(i < files.size());
        entry->setEnabled(true);
        if (i < files.size()) entry->setText(m_recentFiles->MenuText(i));
    }
}

// The open charts follow the arrangement commands, numbered, the active one
// checked.
void CMainFrame::UpdateWindowMenu() {
    for (QAction* action : m_windowMenu->actions())
        if (action->property("windowEntry").toBool()) delete action;
    const QList<CChildFrame*> frames = m_documents->Frames();
    if (frames.isEmpty()) return;
    QAction* separator = m_windowMenu->addSeparator();
    separator->setProperty("windowEntry", true);
    CChildFrame* active = ActiveChild();
    for (qsizetype i = 0; i < frames.size(); ++i) {
        CChildFrame* frame = frames[i];
        QString title = frame->GetDocument()->GetTitle();
        if (frame->GetDocument()->IsModified()) title += QLatin1Char('*');
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(title));
        entry->setProperty("windowEntry", true);
        entry->setCheckable(true);
        entry->setChecked(frame == active);
        connect(entry, &QAction::triggered, this,
                [this, frame] { m_mdiArea->setActiveSubWindow(frame); });
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!m_documents->SaveAllModified()) {
        event->ignore();
        return;
    }
    m_documents->CloseAllDocuments();
    QMainWindow::closeEvent(event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    activateWindow();
    QStringList imports;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        if (IsImportable(path))
            imports << path;
        else
            m_documents->OpenDocumentFile(path);
    }
    // An import may ask which charts to take: asked after the drop has ended,
    // so that the program the files came from is not kept waiting.
    if (!imports.isEmpty())
        QTimer::singleShot(0, this, [this, imports] {
            for (const QString& path : imports) ImportChartsOf(ImportedChartOpener(), this, path);
        });
}

}  // namespace stepwright
