/*
 * Starts the program: loads the recent files, builds the main window around them and opens the
 * chart named on the command line or a new one. InitInstance must succeed before the main window
 * can be relied on.
 */
#include "app/stepwright_app.h"

#include <QCoreApplication>

#include "app/about_dlg.h"
#include "app/command_ids.h"
#include "app/document_template.h"
#include "app/main_frame.h"
#include "app/recent_file_list.h"

namespace stepwright {

CStepwrightApp::CStepwrightApp() : m_recentFiles(std::make_unique<RecentFileList>(cmd::RecentFileCount)) {
    m_commands.On(cmd::AppAbout, [this] { OnAppAbout(); });
}

// Defined here, where RecentFileList and CMainFrame are complete types, as unique_ptr needs to
// delete them.
CStepwrightApp::~CStepwrightApp() = default;

QString CStepwrightApp::SettingsOrganization() {
    return QStringLiteral("로컬 응용 프로그램 마법사에서 생성된 응용 프로그램");
}

bool CStepwrightApp::InitInstance(const QStringList& arguments) {
    QCoreApplication::setOrganizationName(SettingsOrganization());
    QCoreApplication::setApplicationName(QStringLiteral("Stepwright"));
    m_recentFiles->Load();

    m_mainFrame = std::make_unique<CMainFrame>(m_recentFiles.get(), &m_commands);

    QString path;
    // The first argument without a leading dash wins: "-x a.ptn b.ptn" opens a.ptn.
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1Char('-'))) continue;
        path = argument;
        break;
    }
    if (!m_mainFrame->Documents().OpenDocumentFile(path)) return false;
    m_mainFrame->show();
    return true;
}

bool CStepwrightApp::SaveAllModified() { return m_mainFrame && m_mainFrame->Documents().SaveAllModified(); }

void CStepwrightApp::OnAppAbout() {
    CAboutDlg dialog(m_mainFrame.get());
    dialog.exec();
}

}  // namespace stepwright
