#include "app/stepwright_doc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <filesystem>
#include <vector>

#include "app/command_ids.h"
#include "app/commands/row_edit_commands.h"
#include "app/commands/song_field_command.h"
#include "app/header_fault_text.h"
#include "app/song_info_controls.h"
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
    m_commands.On(cmd::EditUndo, [this] { m_undoStack.undo(); }, [this] { return m_undoStack.canUndo(); });
    m_commands.On(cmd::EditRedo, [this] { m_undoStack.redo(); }, [this] { return m_undoStack.canRedo(); });
    connect(&m_undoStack, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

CStepwrightDoc::~CStepwrightDoc() = default;

void CStepwrightDoc::NotifyRowsChanged(int32_t fromRow) {
    m_positions.InvalidateFrom(fromRow);
    emit rowsChanged();
}

void CStepwrightDoc::NotifySongFieldChanged(SongField field) {
    // The header's tempo, tick count and start time place every row.
    if (field == SongField::BPM || field == SongField::TICKCOUNT || field == SongField::STARTTIME)
        m_positions.InvalidateFrom(0);
    emit songFieldChanged(field);
}

void CStepwrightDoc::ResetChart(ChartData chart, bool opened) {
    m_chart = std::move(chart);
    m_positions.InvalidateFrom(0);
    m_undoStack.clear();
    SetModifiedFlag(false);
    emit chartReplaced(opened);
}

void CStepwrightDoc::SetModifiedFlag(bool modified) {
    if (modified)
        m_undoStack.resetClean();
    else
        m_undoStack.setClean();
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

void CStepwrightDoc::SetMessageOwners(QWidget* frame, QWidget* fallback) {
    m_pFrame = frame;
    m_pMessageOwner = fallback;
}

QWidget* CStepwrightDoc::MessageOwner() const {
    if (m_pFrame && m_pFrame->isVisible()) return m_pFrame->window();
    return m_pMessageOwner;
}

bool CStepwrightDoc::OnNewDocument() {
    m_strPathName.clear();
    m_positions.InvalidateFrom(0);
    m_undoStack.clear();
    SetModifiedFlag(false);
    emit chartReplaced(false);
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
    std::string why;
    ChartEncoding readAs = ChartEncoding::Cp949;
    if (!m_chart.LoadChart(NativePath(path), &why, &readAs)) {
        // The line and what is wrong with it, as stepwright-cli says it.
        // The file named in the text itself: with several charts opened at
        // once the user must see which one was refused without opening the
        // details.
        ShowMessage(MessageOwner(),
                    QStringLiteral("잘못된 PTN파일입니다.\n%1").arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Warning, AppTitle(),
                    QStringLiteral("%1: not a valid chart: %2")
                        .arg(QDir::toNativeSeparators(path), QString::fromStdString(why)));
        return false;
    }
    m_positions.InvalidateFrom(0);
    m_undoStack.clear();
    SetModifiedFlag(false);
    emit chartReplaced(true);
    if (readAs == ChartEncoding::Utf8)
        ShowMessage(MessageOwner(),
                    QStringLiteral("%1 파일은 UTF-8로 저장되어 있어 UTF-8로 읽었습니다.\n"
                                   "저장하면 한국어 코드 페이지(949)로 저장됩니다.")
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Information);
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
    // A file cannot hold an empty title, player or tempo, nor a line break in
    // a value: it reads back otherwise, and the user is told so.
    if (const std::vector<const char*> fields = FieldsSavedOtherwise(m_chart.Song); !fields.empty()) {
        QStringList tags;
        for (const char* tag : fields) tags << QString::fromLatin1(tag);
        ShowMessage(MessageOwner(),
                    QStringLiteral("파일에 그대로 담을 수 없는 항목을 바꾸어 저장했습니다: %1\n"
                                   "(빈 TITLE, PLAYER, BPM은 기본값으로, 줄바꿈은 빈칸으로 저장됩니다.)")
                        .arg(tags.join(QStringLiteral(", "))),
                    QMessageBox::Information);
    }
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
    // Saved as it stands, which the format allows; said once a document, so
    // that a chart the game cannot play is not saved unknowingly.
    const QStringList faults = HeaderFaultLines(FindHeaderFaults(m_chart.Song));
    if (faults.isEmpty()) {
        m_bWarnedOfHeaderFaults = false;
    } else if (!m_bWarnedOfHeaderFaults) {
        m_bWarnedOfHeaderFaults = true;
        ShowMessage(MessageOwner(), QStringLiteral("이 차트는 게임에서 재생할 수 없는 값이 있지만 그대로 저장합니다.\n") +
                                        faults.join(QLatin1Char('\n')),
                    QMessageBox::Warning);
    }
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
        // An imported chart's title names its song, which may hold a slash.
        proposed = QDir(m_strSaveFolder.isEmpty() ? QDir::currentPath() : m_strSaveFolder)
                       .absoluteFilePath(QString(m_strTitle).replace(QLatin1Char('/'), QLatin1Char('_')) +
                                         QLatin1Char('.') + ChartFileSuffix());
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

void CStepwrightDoc::OnSongInfoEdited(int control, const QString& text) {
    if (const songbar::BarField* field = songbar::FindBarField(control)) PushSongField(field->field, text);
}

void CStepwrightDoc::ApplyTempoAndStart(const QString& bpm, int startHundredths,
                                        const std::vector<TempoChange>& changes) {
    m_undoStack.beginMacro(QStringLiteral("BPM 찾기"));
    PushSongField(SongField::BPM, bpm);
    PushSongField(SongField::STARTTIME, QString::number(startHundredths));
    // Placed by the timing that the new header gives.
    for (RowSplice& splice : PlaceTempoChanges(m_chart, changes).splices)
        PushEdit(new RowSpliceCommand(*this, QStringLiteral("BPM 찾기"), std::move(splice), std::nullopt, std::nullopt));
    m_undoStack.endMacro();
}

void CStepwrightDoc::PushEditMakingDouble(QUndoCommand* command) {
    m_undoStack.beginMacro(command->text());
    PushSongField(SongField::PLAYER, QStringLiteral("DOUBLE"));
    PushEdit(command);
    m_undoStack.endMacro();
}

void CStepwrightDoc::OnPlayerEntrySelected(const QString& entry) {
    // Picking from the list changes the box's text as typing does.
    PushSongField(SongField::PLAYER, entry);
}

void CStepwrightDoc::PushSongField(SongField field, const QString& text) {
    PushEdit(new SongFieldCommand(*this, field, text));
}

void CStepwrightDoc::OnBrowse(int button) {
    const songbar::BarField* target = songbar::FindBarField(songbar::BrowseTarget(button));
    if (!target) return;
    const QString folder = m_strPathName.isEmpty() ? QString() : QFileInfo(m_strPathName).absolutePath();
    // The song field lists what playback reads first; the other fields
    // name files the game reads, of any kind.
    const QString anyFile = QStringLiteral("모든파일 (*)");
    const QString filter = target->field == SongField::SONGFILE
                               ? QStringLiteral("음악 파일 (*.mp3 *.ogg *.oga *.opus *.wav *.flac);;") + anyFile
                               : anyFile;
    const QString chosen = AskOpenFileName(MessageOwner(), folder, filter);
    if (chosen.isEmpty()) return;
    // The fields name files of the chart's folder, so a file from elsewhere
    // is kept as the way there from it ("../music/a.ogg"), which playback
    // joins to the chart's folder as it stands. An untitled chart has no
    // folder yet: the name alone, found once the chart is saved beside it.
    const bool elsewhere = !folder.isEmpty() && QDir(QFileInfo(chosen).absolutePath()) != QDir(folder);
    const QString field = elsewhere ? QDir(folder).relativeFilePath(chosen) : QFileInfo(chosen).fileName();
    PushSongField(target->field, field);
    if (elsewhere)
        ShowMessage(MessageOwner(),
                    QStringLiteral("고른 파일이 차트와 다른 폴더에 있어 차트 폴더에서 찾아가는 경로로 넣었습니다.\n%1").arg(field));
}

}  // namespace stepwright
