/*
 * Holds a chart together with its undo stack, its row positions and its path, and announces
 * changes by signals. Replacing or loading a chart drops the old positions and undo steps before
 * chartReplaced goes out, so that directly connected slots do not work with stale ones. Whether
 * the chart is modified is not stored separately: it follows from the clean state of the undo
 * stack. Saving writes the chart first and updates the state and path after success.
 */
#include "app/document/stepwright_doc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <filesystem>
#include <vector>

#include "app/commands/command_ids.h"
#include "app/document/native_path.h"

namespace stepwright {

QString ChartFileFilter() {
    return QCoreApplication::translate("StepwrightDoc", "PTN 파일(*.ptn)");
}
QString ChartFileSuffix() { return QStringLiteral("ptn"); }

CStepwrightDoc::CStepwrightDoc() {
    // The first function carries out the command and the second tells whether it is possible at
    // the moment.
    m_commands.On(
        cmd::EditUndo, [this] { m_undoStack.undo(); }, [this] { return m_undoStack.canUndo(); });
    m_commands.On(
        cmd::EditRedo, [this] { m_undoStack.redo(); }, [this] { return m_undoStack.canRedo(); });
    // Forwards the stack's clean state with its sense reversed. It also fires when undo or redo
    // crosses the saved state, so undoing back to that point reports an unmodified chart.
    connect(&m_undoStack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
}

CStepwrightDoc::~CStepwrightDoc() = default;

// For edits to the rows: positions before fromRow stay valid, the rest are dropped before the
// signal.
void CStepwrightDoc::NotifyRowsChanged(int32_t fromRow) {
    m_positions.InvalidateFrom(fromRow);
    emit rowsChanged(fromRow);
}

void CStepwrightDoc::NotifySongFieldChanged(SongField field) {
    // The header's tempo, tick count and start time place every row.
    if (field == SongField::BPM || field == SongField::TICKCOUNT || field == SongField::STARTTIME)
        m_positions.InvalidateFrom(0);
    emit songFieldChanged(field);
}

// Takes over a chart that is already in memory. The undo steps refer to the old chart and must go
// with it; `opened` is only passed on to the listeners.
void CStepwrightDoc::ResetChart(ChartData chart, bool opened) {
    m_chart = std::move(chart);
    m_positions.InvalidateFrom(0);
    m_undoStack.clear();
    SetModifiedFlag(false);
    emit chartReplaced(opened);
}

// Setting the flag removes the clean state altogether, so undoing every step does not make the
// chart count as unmodified. Clearing it marks the present step as the clean one.
void CStepwrightDoc::SetModifiedFlag(bool modified) {
    if (modified)
        m_undoStack.resetClean();
    else
        m_undoStack.setClean();
}

void CStepwrightDoc::SetTitle(const QString& title) {
    m_title = title;
    emit titleChanged(title);
}

// Stores an absolute path, so that later changes of the current directory do not affect it, and
// shows just the file name as the title.
void CStepwrightDoc::SetPathName(const QString& path) {
    m_pathName = QFileInfo(path).absoluteFilePath();
    SetTitle(QFileInfo(path).fileName());
    emit pathUsed(m_pathName);
}

bool CStepwrightDoc::OnNewDocument() {
    m_pathName.clear();
    m_positions.InvalidateFrom(0);
    m_undoStack.clear();
    SetModifiedFlag(false);
    emit chartReplaced(false);
    return true;
}

OpenOutcome CStepwrightDoc::OnOpenDocument(const QString& path) {
    // Opened just to tell a file that cannot be read from one that is not a valid chart, and to
    // get the system's error text. LoadChart reads it by path, so it is closed again first.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {OpenOutcome::Unreadable, file.errorString()};
    file.close();
    std::string why;
    ChartEncoding readAs = ChartEncoding::Cp949;
    // A failed load returns before the undo stack is cleared or any signal is sent.
    if (!m_chart.LoadChart(NativePath(path), &why, &readAs))
        return {OpenOutcome::Invalid, QString::fromStdString(why)};
    m_positions.InvalidateFrom(0);
    m_undoStack.clear();
    SetModifiedFlag(false);
    emit chartReplaced(true);
    // The last value tells the caller that the file was read as UTF-8 rather than CP949.
    return {OpenOutcome::Opened, QString(), readAs == ChartEncoding::Utf8};
}

SaveOutcome CStepwrightDoc::OnSaveDocument(const QString& path) {
    const SaveResult result = m_chart.SaveChart(NativePath(path));
    SaveOutcome outcome;
    // On failure the path, the title and the modified state stay as they were, so the chart still
    // counts as unsaved if it was.
    if (!result.ok) {
        outcome.error = QString::fromStdString(result.error);
        return outcome;
    }
    outcome.ok = true;
    SetModifiedFlag(false);
    SetPathName(path);
    for (const char* tag : FieldsSavedOtherwise(m_chart.Song))
        outcome.fieldsSavedOtherwise << QString::fromLatin1(tag);
    outcome.replacedCharacters = result.replacedCharacters;
    return outcome;
}

// A chart that has a path proposes that path. Otherwise the folder is the first of these that is
// known: the save folder, the folder of a song given by an absolute path, the current directory.
QString CStepwrightDoc::ProposedSavePath() const {
    if (!m_pathName.isEmpty()) return m_pathName;
    QString folder = m_saveFolder;
    const QString song = QString::fromStdWString(m_chart.Song.SONGFILE);
    if (folder.isEmpty() && !song.isEmpty() && QFileInfo(song).isAbsolute())
        folder = QFileInfo(song).absolutePath();
    if (folder.isEmpty()) folder = QDir::currentPath();
    // An imported chart is named as the chooser named it; a new one after
    // the title typed into it, unless that is still the new chart's.
    QString name = m_title;
    if (m_saveFolder.isEmpty() && !m_chart.Song.TITLE.empty() &&
        m_chart.Song.TITLE != SongInfo().TITLE)
        name = QString::fromStdWString(m_chart.Song.TITLE).trimmed();
    // A title may hold characters a file name cannot.
    static const QString kNotInNames = QStringLiteral("/\\:*?\"<>|");
    // Each such character, and each control character, becomes an underscore: "A/B?" gives
    // "A_B_.ptn".
    for (QChar& c : name)
        if (kNotInNames.contains(c) || c.unicode() < 0x20) c = QLatin1Char('_');
    return QDir(folder).absoluteFilePath(name + QLatin1Char('.') + ChartFileSuffix());
}

// For a chart at "/songs/a/x.ptn" the value "b.mp3" gives "/songs/a/b.mp3". A chart without a path
// uses an absolute value as it is and looks for others in the save folder; with no such folder the
// result is empty, so callers must expect that.
QString CStepwrightDoc::FileFieldPath(const std::wstring& value) const {
    const QString name = QString::fromStdWString(value);
    // Appended as it stands: the field names a file of the chart's folder,
    // even when it looks like a path of its own.
    if (!m_pathName.isEmpty())
        return QFileInfo(m_pathName).absolutePath() + QLatin1Char('/') + name;
    if (QFileInfo(name).isAbsolute()) return name;
    if (m_saveFolder.isEmpty()) return {};
    return m_saveFolder + QLatin1Char('/') + name;
}

// An empty song field stands for "song.mp3", which is then resolved like any other value.
QString CStepwrightDoc::SongPath() const {
    const std::wstring& song = m_chart.Song.SONGFILE;
    return FileFieldPath(song.empty() ? std::wstring(L"song.mp3") : song);
}

}  // namespace stepwright
