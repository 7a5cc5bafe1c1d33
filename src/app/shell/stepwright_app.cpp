#include "app/shell/stepwright_app.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStatusBar>
#include <iostream>
#include <optional>

#include "app/dialogs/about_dlg.h"
#include "app/shell/child_frame.h"
#include "app/settings/app_settings.h"
#include "app/commands/command_ids.h"
#include "app/shell/document_template.h"
#include "app/dialogs/keyboard_shortcuts_dlg.h"
#include "app/shell/main_frame.h"
#include "app/settings/recent_file_list.h"
#include "app/recovery/autosaver.h"
#include "app/recovery/recovery_dlg.h"
#include "app/recovery/recovery_store.h"
#include "app/document/stepwright_doc.h"
#include "app/dialogs/user_prompts.h"
#include "app/settings/ui_language.h"

namespace stepwright {

CStepwrightApp::CStepwrightApp()
    : m_recentFiles(std::make_unique<RecentFileList>(cmd::RecentFileCount)) {
    m_commands.On(cmd::AppAbout, [this] { OnAppAbout(); });
    m_commands.On(cmd::HelpKeyboardShortcuts, [this] { OnKeyboardShortcuts(); });
}

CStepwrightApp::~CStepwrightApp() {
    // The charts go first, so that their copies are settled (removed, or
    // kept when the program ends without asking) before the session ends.
    m_mainFrame.reset();
    m_autosaver.reset();
}

bool CStepwrightApp::InitInstance(const QStringList& commandLine) {
    app_settings::Prepare();
    // Before any window, so that all of them are made in the language.
    QStringList arguments = commandLine;
    std::optional<UiLanguage> language;
    if (!TakeLanguageOption(arguments, &language)) {
        std::cerr << kLanguageOptionFault;
        return false;
    }
    UiLanguageSetting::Instance().Apply(language.value_or(UiLanguageSetting::Remembered()));
    m_recentFiles->Load();

    m_mainFrame = std::make_unique<CMainFrame>(m_recentFiles.get(), &m_commands);
    m_recovery = std::make_unique<RecoveryStore>();
    m_autosaver = std::make_unique<Autosaver>(*m_recovery);
    m_autosaver->SetInterval(Autosaver::IntervalSetting());
    connect(&m_mainFrame->Documents(), &DocumentTemplate::documentOpened, m_autosaver.get(),
            &Autosaver::Track);
    // Once, not every interval: editing goes on without copies.
    connect(
        m_autosaver.get(), &Autosaver::writeFailed, m_mainFrame.get(),
        [this](const QString& message) { m_mainFrame->statusBar()->showMessage(message, 30'000); });
    m_mainFrame->Documents().SetOpenInstead(
        [this](const QString& path) { return OfferNewerCopy(path); });

    // Every chart named opens; a new chart when none is. When none of those
    // named could be opened (the user was told why) the window still opens,
    // empty, so that the user can go on to another chart.
    QStringList paths;
    bool filesOnly = false;
    for (const QString& argument : arguments) {
        if (!filesOnly && argument == QLatin1String("--")) {
            filesOnly = true;
            continue;
        }
        if (!filesOnly && argument.startsWith(QLatin1Char('-'))) continue;
        paths << argument;
    }
    if (paths.isEmpty())
        m_startupChart = m_mainFrame->Documents().OpenDocumentFile();
    else
        for (const QString& path : paths) m_mainFrame->Documents().OpenDocumentFile(path);
    m_mainFrame->ShowAtStart();
    OfferRecovery();
    return true;
}

void CStepwrightApp::OfferRecovery() {
    QList<RecoveryCopy> copies = m_recovery->FindOrphans();
    copies.removeIf(
        [this](const RecoveryCopy& copy) { return m_declinedCopies.contains(copy.chartFile); });
    if (copies.isEmpty()) return;
    RecoveryDlg dialog(
        copies, [this](const RecoveryCopy& copy) { return Restore(copy) != nullptr; },
        m_mainFrame.get());
    dialog.exec();
}

CChildFrame* CStepwrightApp::Restore(const RecoveryCopy& copy) {
    QString error;
    std::optional<ChartData> chart = RecoveryStore::Read(copy, &error);
    if (!chart) {
        ShowMessage(m_mainFrame.get(), tr("복구본을 읽을 수 없습니다.\n%1").arg(error));
        return nullptr;
    }
    CChildFrame* frame =
        m_mainFrame->Documents().OpenRecovered(std::move(*chart), copy.originalPath);
    if (!frame) return nullptr;
    // Copied into this session before the old copy goes, so that a crash
    // right now still finds it; if it cannot be, the old copy stays.
    if (m_autosaver->WriteAll()) RecoveryStore::Discard(copy);
    if (m_startupChart && !m_startupChart->GetDocument()->IsModified())
        m_startupChart->CloseWithoutAsking();
    m_startupChart.clear();
    return frame;
}

// The file on disk stays as it is either way: a restored copy reaches it
// only when the user saves.
CChildFrame* CStepwrightApp::OfferNewerCopy(const QString& path) {
    const std::optional<RecoveryCopy> copy = m_recovery->FindNewerThanFile(path);
    if (!copy || m_declinedCopies.contains(copy->chartFile)) return nullptr;
    const QString text =
        tr("%1 파일보다 나중에 저장된 복구본이 있습니다 (%2).\n"
           "복구본을 여시겠습니까?\n\n"
           "아니요를 누르면 파일을 그대로 엽니다. 복구본은 다음 시작 때 다시 고를 수 있습니다.")
            .arg(QFileInfo(path).fileName(),
                 copy->savedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (!AskYesNo(m_mainFrame.get(), QMessageBox::Question, text)) {
        m_declinedCopies.insert(copy->chartFile);
        return nullptr;
    }
    return Restore(*copy);
}

void CStepwrightApp::EndWithoutAsking() {
    if (m_autosaver) {
        m_autosaver->WriteAll();
        m_autosaver->KeepCopies();
    }
    QCoreApplication::exit(0);
}

bool CStepwrightApp::EndSession(bool mayAsk) {
    if (m_autosaver) m_autosaver->WriteAll();
    if (!mayAsk) {
        if (m_autosaver) m_autosaver->KeepCopies();
        return true;
    }
    return SaveAllModified();
}

bool CStepwrightApp::SaveAllModified() {
    return m_mainFrame && m_mainFrame->Documents().SaveAllModified();
}

// One window, raised again when asked for again; it does not block the
// chart, so the keys can be tried while it is open.
void CStepwrightApp::OnKeyboardShortcuts() {
    if (!m_shortcuts) {
        m_shortcuts = new KeyboardShortcutsDlg(m_mainFrame.get());
        m_shortcuts->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_shortcuts->show();
    m_shortcuts->raise();
    m_shortcuts->activateWindow();
}

KeyboardShortcutsDlg* CStepwrightApp::ShortcutsWindow() const { return m_shortcuts.data(); }

void CStepwrightApp::OnAppAbout() {
    CAboutDlg dialog(m_mainFrame.get());
    dialog.exec();
}

}  // namespace stepwright
