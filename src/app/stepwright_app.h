#pragma once
// The application: settings and the recent-file list, the main window, the
// chart named on the command line, and the about box.

#include <QObject>
#include <QStringList>
#include <memory>

#include "app/command_handlers.h"

namespace stepwright {

class CMainFrame;
class RecentFileList;

class CStepwrightApp : public QObject {
    Q_OBJECT
public:
    CStepwrightApp();
    ~CStepwrightApp() override;

    // Start-up. `arguments` excludes the program name: none makes a new
    // chart, a path opens that chart. False when the program must end
    // (the chart could not be opened; the user has been told).
    bool InitInstance(const QStringList& arguments);
    // Asks about every modified chart; false when the user cancels.
    bool SaveAllModified();

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    RecentFileList& RecentFiles() { return *m_recentFiles; }
    CommandHandlers& Commands() { return m_commands; }

    void OnAppAbout();

    // The organisation name under which the settings are kept.
    static QString SettingsOrganization();

private:
    std::unique_ptr<RecentFileList> m_recentFiles;
    std::unique_ptr<CMainFrame> m_mainFrame;
    CommandHandlers m_commands;
};

}  // namespace stepwright
