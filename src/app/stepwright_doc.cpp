/*
 * Keeps one chart with its path, title and undo history, and turns edits into undo commands handed
 * to PushEdit. Texts from the song information bar become SongFieldCommand objects, and edits that
 * belong together are wrapped in a macro so that one undo takes them all back. Whether the
 * document is modified follows from the undo stack's clean state. The Notify methods, and the
 * steps that replace a chart, drop outdated row positions before they emit, so receivers compute
 * from the new data.
 */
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
#include "app/song_info_controls.h"

namespace stepwright {

namespace {

// Goes through the bytes Qt itself uses for file names, so that the chart code reaches the same
// file as QFile does.
std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

QString ChartFileFilter() { return QStringLiteral("PTN 파일(*.ptn)"); }
QString ChartFileSuffix() { return QStringLiteral("ptn"); }

CStepwrightDoc::CStepwrightDoc() {
    m_commands.On(
        cmd::EditUndo, [this] { m_undoStack.undo(); }, [this] { return m_undoStack.canUndo(); });
    m_commands.On(
        cmd::EditRedo, [this] { m_undoStack.redo(); }, [this] { return m_undoStack.canRedo(); });
    // The stack signals only when the clean state flips, so undoing back to the saved point also
    // reports the chart as unmodified.
    connect(&m_undoStack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
}

CStepwrightDoc::~CStepwrightDoc() = default;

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

// The history must go with the old chart, since its commands describe changes to rows and fields
// that no longer exist. The signal comes last, when chart, positions and flag already agree.
void CStepwrightDoc::ResetChart(ChartData chart, bool opened) {
    m_chart = std::move(chart);
    m_positions.InvalidateFrom(0);
    m_undoStack.clear();
    SetModifiedFlag(false);
    emit chartReplaced(opened);
}

// After resetClean no point in the history counts as clean, so undo alone cannot make the document
// unmodified again; only setClean can.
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

// A relative path is resolved against the current directory now, so a later change of directory
// does not matter. For "charts/a.ptn" the title becomes "a.ptn".
void CStepwrightDoc::SetPathName(const QString& path) {
    m_strPathName = QFileInfo(path).absoluteFilePath();
    SetTitle(QFileInfo(path).fileName());
    emit pathUsed(m_strPathName);
}

bool CStepwrightDoc::OnNewDocument() {
    m_strPathName.clear();
    m_positions.InvalidateFrom(0);
    m_undoStack.clear();
    SetModifiedFlag(false);
    emit chartReplaced(false);
    return true;
}

OpenOutcome CStepwrightDoc::OnOpenDocument(const QString& path) {
    QFile file(path);
    // Trying the file first separates one that cannot be read, with the system's reason, from one
    // whose content is not a chart. It is closed again because LoadChart opens it by path.
    if (!file.open(QIODevice::ReadOnly)) return {OpenOutcome::Unreadable, file.errorString()};
    file.close();
    std::string why;
    ChartEncoding readAs = ChartEncoding::Cp949;
    if (!m_chart.LoadChart(NativePath(path), &why, &readAs))
        return {OpenOutcome::Invalid, QString::fromStdString(why)};
    m_positions.InvalidateFrom(0);
    m_undoStack.clear();
    SetModifiedFlag(false);
    emit chartReplaced(true);
    return {OpenOutcome::Opened, QString(), readAs == ChartEncoding::Utf8};
}

SaveOutcome CStepwrightDoc::OnSaveDocument(const QString& path) {
    const SaveResult result = m_chart.SaveChart(NativePath(path));
    SaveOutcome outcome;
    // A failed save returns before the flag and path are touched, so the document stays modified
    // and keeps its former path.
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

// The title is copied before the replacement, which works in place, so the document's own title
// keeps its slash. "A/B" proposes "A_B.ptn".
QString CStepwrightDoc::ProposedSavePath() const {
    if (!m_strPathName.isEmpty()) return m_strPathName;
    // An imported chart's title names its song, which may hold a slash.
    return QDir(m_strSaveFolder.isEmpty() ? QDir::currentPath() : m_strSaveFolder)
        .absoluteFilePath(QString(m_strTitle).replace(QLatin1Char('/'), QLatin1Char('_')) +
                          QLatin1Char('.') + ChartFileSuffix());
}

void CStepwrightDoc::OnSongInfoEdited(int control, const QString& text) {
    if (const songbar::BarField* field = songbar::FindBarField(control))
        EditSongField(field->field, text);
}

// The header edits must come first: the placing reads m_chart and relies on the new tempo and
// start time being in it. The splices are computed once, before the first of them is pushed.
void CStepwrightDoc::ApplyTempoAndStart(const QString& bpm, int startHundredths,
                                        const std::vector<TempoChange>& changes) {
    m_undoStack.beginMacro(QStringLiteral("BPM 찾기"));
    EditSongField(SongField::BPM, bpm);
    EditSongField(SongField::STARTTIME, QString::number(startHundredths));
    // Placed by the timing that the new header gives.
    for (RowSplice& splice : PlaceTempoChanges(m_chart, changes).splices)
        PushEdit(new RowSpliceCommand(*this, QStringLiteral("BPM 찾기"), std::move(splice),
                                      std::nullopt, std::nullopt));
    m_undoStack.endMacro();
}

// The text is read before PushEdit takes over the command. The switch to DOUBLE comes first, so
// the command meets a double chart, and undo takes the two back in reverse order.
void CStepwrightDoc::PushEditMakingDouble(QUndoCommand* command) {
    m_undoStack.beginMacro(command->text());
    EditSongField(SongField::PLAYER, QStringLiteral("DOUBLE"));
    PushEdit(command);
    m_undoStack.endMacro();
}

void CStepwrightDoc::OnPlayerEntrySelected(const QString& entry) {
    // Picking from the list changes the box's text as typing does.
    EditSongField(SongField::PLAYER, entry);
}

void CStepwrightDoc::EditSongField(SongField field, const QString& text) {
    PushEdit(new SongFieldCommand(*this, field, text));
}

}  // namespace stepwright
