#include "app/stepwright_doc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "app/child_frame.h"
#include "app/command_ids.h"
#include "app/song_info_bar.h"
#include "app/song_info_controls.h"
#include "app/stepwright_view.h"
#include "app/user_prompts.h"

namespace stepwright {

namespace {

std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

QString ChartFileFilter() { return QStringLiteral("PTN 파일(*.ptn)"); }
QString ChartFileSuffix() { return QStringLiteral("ptn"); }

CStepwrightDoc::CStepwrightDoc() {
    m_commands.On(cmd::FileSave, [this] { DoFileSave(); });
    m_commands.On(cmd::FileSaveAs, [this] { DoSaveAs(); });
    m_commands.On(cmd::FileClose, [this] {
        if (m_pFrame) m_pFrame->close();
    });
}

CStepwrightDoc::~CStepwrightDoc() = default;

void CStepwrightDoc::ApplyEdit(const std::function<void(ChartData&)>& change, ViewUpdate update) {
    change(m_chart);
    SetModifiedFlag(true);
    if (!m_pView) return;
    if (update == ViewUpdate::Relayout) m_pView->UpdateScrollSizes();
    if (update != ViewUpdate::None) m_pView->Redraw();
}

void CStepwrightDoc::SetTitle(const QString& title) {
    m_strTitle = title;
    emit titleChanged(title);
}

void CStepwrightDoc::SetPathName(const QString& path) {
    m_strPathName = QFileInfo(path).absoluteFilePath();
    SetTitle(QFileInfo(path).fileName());
    emit pathUsed(m_strPathName);
}

void CStepwrightDoc::Attach(CChildFrame* frame, CStepwrightView* view, QWidget* messageOwner) {
    m_pFrame = frame;
    m_pView = view;
    m_pMessageOwner = messageOwner;
}

QWidget* CStepwrightDoc::MessageOwner() const {
    if (m_pFrame && m_pFrame->isVisible()) return m_pFrame->window();
    return m_pMessageOwner;
}

SongInfoBar* CStepwrightDoc::Bar() const { return m_pFrame ? m_pFrame->GetSongInfoBar() : nullptr; }

bool CStepwrightDoc::OnNewDocument() {
    m_strPathName.clear();
    SetModifiedFlag(false);
    if (m_pFrame) m_pFrame->FillSongInfoBar(*this);
    return true;
}

bool CStepwrightDoc::OnOpenDocument(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(MessageOwner(), QStringLiteral("%1 파일을 열 수 없습니다.\n%2")
                                        .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    file.close();
    if (!m_chart.LoadChart(NativePath(path))) {
        ShowMessage(MessageOwner(), QStringLiteral("잘못된 PTN파일입니다."));
        return false;
    }
    if (m_pFrame) m_pFrame->FillSongInfoBar(*this);
    if (m_pView) m_pView->m_bDouble = m_chart.Song.PLAYER != L"SINGLE";
    SetModifiedFlag(false);
    return true;
}

bool CStepwrightDoc::OnSaveDocument(const QString& path) {
    const SaveResult result = m_chart.SaveChart(NativePath(path));
    if (!result.ok) {
        ShowMessage(MessageOwner(), QStringLiteral("%1 파일을 저장하지 못했습니다.\n%2")
                                        .arg(QDir::toNativeSeparators(path),
                                             QString::fromStdString(result.error)));
        return false;
    }
    SetModifiedFlag(false);
    if (result.replacedCharacters > 0) {
        ShowMessage(MessageOwner(),
                    QStringLiteral("한국어 코드 페이지(949)로 나타낼 수 없는 문자 %1개를 \"?\"로 바꾸어 "
                                   "저장했습니다.")
                        .arg(result.replacedCharacters),
                    QMessageBox::Information);
    }
    return true;
}

bool CStepwrightDoc::SaveTo(const QString& path) {
    if (!OnSaveDocument(path)) return false;
    SetPathName(path);
    return true;
}

bool CStepwrightDoc::DoFileSave() {
    if (m_strPathName.isEmpty()) return DoSaveAs();
    return SaveTo(m_strPathName);
}

bool CStepwrightDoc::DoSaveAs() {
    QString proposed = m_strPathName;
    if (proposed.isEmpty())
        proposed = QDir::current().absoluteFilePath(m_strTitle + QLatin1Char('.') + ChartFileSuffix());
    QString path = AskSaveFileName(MessageOwner(), proposed, ChartFileFilter(), ChartFileSuffix());
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + ChartFileSuffix();
    return SaveTo(path);
}

bool CStepwrightDoc::SaveModified() {
    if (!IsModified()) return true;
    const QString name = m_strPathName.isEmpty() ? m_strTitle : QDir::toNativeSeparators(m_strPathName);
    switch (AskToSave(MessageOwner(), name)) {
    case SaveAnswer::Yes: return DoFileSave();
    case SaveAnswer::No: return true;
    case SaveAnswer::Cancel: break;
    }
    return false;
}

void CStepwrightDoc::OnSongInfoEdited(int control) {
    if (control == songbar::Player) {
        SetPlayer(songbar::LimitFieldText(Bar()->ControlText(control)));
        return;
    }
    const songbar::EditBinding* binding = songbar::FindEditBinding(control);
    if (!binding || !Bar()) return;
    const QString text = songbar::LimitFieldText(Bar()->ControlText(control));
    ApplyEdit(
        [&](ChartData& chart) {
            if (binding->text)
                chart.Song.*(binding->text) = songbar::ToWide(text);
            else
                chart.Song.*(binding->number) = songbar::IntegerFieldValue(text);
        },
        ViewUpdate::None);
}

void CStepwrightDoc::OnPlayerEntrySelected(const QString& entry) { SetPlayer(entry); }

// The player field decides the doubles mode; the scroll range follows at once
// so that the view never scrolls across the other mode's width.
void CStepwrightDoc::SetPlayer(const QString& text) {
    ApplyEdit([&](ChartData& chart) { chart.Song.PLAYER = songbar::ToWide(text); }, ViewUpdate::None);
    if (!m_pView) return;
    m_pView->m_bDouble = m_chart.Song.PLAYER != L"SINGLE";
    m_pView->UpdateScrollSizes();
    m_pView->Redraw();
}

void CStepwrightDoc::OnBrowse(int button) {
    const int target = songbar::BrowseTarget(button);
    if (!target || !Bar()) return;
    const QString folder = m_strPathName.isEmpty() ? QString() : QFileInfo(m_strPathName).absolutePath();
    const QString chosen = AskOpenFileName(MessageOwner(), folder, QStringLiteral("모든파일 (*)"));
    if (chosen.isEmpty()) return;
    Bar()->SetControlText(target, QFileInfo(chosen).fileName());
    OnSongInfoEdited(target);
}

}  // namespace stepwright
