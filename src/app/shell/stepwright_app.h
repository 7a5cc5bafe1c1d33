#pragma once
// The application: settings and the recent-file list, the main window, the
// chart named on the command line, the about box and the list of keys.

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <memory>

#include "app/commands/command_handlers.h"

namespace stepwright {

class Autosaver;
class CChildFrame;
class KeyboardShortcutsDlg;
class CMainFrame;
class RecentFileList;
struct RecoveryCopy;
class RecoveryStore;

class CStepwrightApp : public QObject {
    Q_OBJECT
public:
    CStepwrightApp();
    ~CStepwrightApp() override;

    // Start-up. `arguments` excludes the program name: none makes a new
    // chart, a path opens that chart. Returns whether the program goes on;
    // a chart that cannot be opened is reported and leaves the window empty.
    bool InitInstance(const QStringList& arguments);
    // Asks about every modified chart; false when the user cancels.
    bool SaveAllModified();
    // The program must end now (a termination signal): recovery copies of
    // every modified chart are written and kept, nothing is asked, and the
    // event loop ends with status 0.
    void EndWithoutAsking();
    // The desktop session ends: copies first, in case it does not wait for
    // the question about unsaved charts (asked only when `mayAsk`). False
    // when the user cancels.
    bool EndSession(bool mayAsk);

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    RecentFileList& RecentFiles() { return *m_recentFiles; }
    Autosaver& Autosave() { return *m_autosaver; }
    RecoveryStore& Recovery() { return *m_recovery; }
    CommandHandlers& Commands() { return m_commands; }

    void OnAppAbout();
    void OnKeyboardShortcuts();
    // The open 키보드 단축키 window, or null.
    KeyboardShortcutsDlg* ShortcutsWindow() const;

private:
    void OfferRecovery();
    // Opens the copy in a window of its own; nullptr when it could not be
    // read (the user was told).
    CChildFrame* Restore(const RecoveryCopy& copy);
    CChildFrame* OfferNewerCopy(const QString& path);

    std::unique_ptr<RecentFileList> m_recentFiles;
    std::unique_ptr<RecoveryStore> m_recovery;
    std::unique_ptr<Autosaver> m_autosaver;
    std::unique_ptr<CMainFrame> m_mainFrame;
    CommandHandlers m_commands;
    QPointer<KeyboardShortcutsDlg> m_shortcuts;
    // The new chart made because none was named; it gives way to the first
    // restored chart while it is still untouched.
    QPointer<CChildFrame> m_startupChart;
    // Copies the user chose not to open in place of their file: not offered
    // again in this run.
    QSet<QString> m_declinedCopies;
};

}  // namespace stepwright
