#pragma once
// The main window: charts in sub-windows of a QMdiArea, the menu bar of no
// chart or of a chart, the toolbar and the status bar. It starts the sound
// system when it is made and stops it when it goes, and it routes every
// command: active view, its document, its frame, this window, the application.

#include <QMainWindow>
#include <memory>

#include "app/commands/command_handlers.h"
#include "app/exchange/chart_exchange.h"

class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace stepwright {

class CChildFrame;
class ChartPrinting;
class CommandActions;
class DocumentTemplate;
class WorkspaceFit;
class PositionPane;
class RecentFileList;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // `applicationCommands` are the last stop of the routing.
    CMainFrame(RecentFileList* recentFiles, CommandHandlers* applicationCommands,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Runs the first handler of the command in routing order; false when
    // nobody handles it (such a command does nothing).
    bool RouteCommand(int id);
    // Whether the active view, its document, its frame, this window or the
    // application has a handler for the command.
    bool CanRouteCommand(int id) const;
    // Greys the menu and toolbar commands that nothing would handle now.
    void UpdateCommandStates();

    DocumentTemplate& Documents() { return *m_documents; }
    CChildFrame* ActiveChild() const;
    QMdiArea* MdiArea() const { return m_mdiArea; }
    // Shows the window at start-up: maximised on a screen too low for a
    // whole measure at the highest speed below the window's bars otherwise.
    void ShowAtStart();
    CommandActions& Actions() { return *m_actions; }
    CommandHandlers& Commands() { return m_commands; }
    QToolBar* ToolBar() const { return m_toolBar; }

    // Prompts for a chart and opens it.
    void OnFileOpen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void StartSound();
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void RegisterFrameCommands();
    // Imported charts open in windows of the document template.
    OpenImportedChart ImportedChartOpener();
    void ShowMenuOfState();
    QString Title() const;
    void UpdateTitle();
    void UpdateViewChecks();
    void UpdateUndoTexts();
    void UpdateStatusMessage();
    void UpdateRecentFileMenus();
    void UpdateWindowMenu();
    void OpenRecentFile(int index);

    QMdiArea* m_mdiArea;
    RecentFileList* m_recentFiles;
    CommandHandlers* m_applicationCommands;
    CommandHandlers m_commands;
    CommandActions* m_actions = nullptr;
    DocumentTemplate* m_documents = nullptr;
    WorkspaceFit* m_workspaceFit = nullptr;
    ChartPrinting* m_printing = nullptr;
    QToolBar* m_toolBar = nullptr;
    PositionPane* m_positionPane = nullptr;
    QLabel* m_idleMessage = nullptr;
    std::vector<QMenu*> m_mainMenu;      // no chart open
    std::vector<QMenu*> m_documentMenu;  // a chart open
    std::vector<QMenu*> m_fileMenus;     // hold the recent-file entries
    QMenu* m_windowMenu = nullptr;
    bool m_showingDocumentMenu = false;
    bool m_soundStarted = false;
};

}  // namespace stepwright
