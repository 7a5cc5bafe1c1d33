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
    m_commands.On(
        cmd::EditUndo, [this] { m_undoStack.undo(); }, [this] { return m_undoStack.canUndo(); });
    m_commands.On(
        cmd::EditRedo, [this] { m_undoStack.redo(); }, [this] { return m_undoStack.canRedo(); });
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
    m_title = title;
    emit titleChanged(title);
}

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
    QFile file(path);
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

QString CStepwrightDoc::ProposedSavePath() const {
    if (!m_pathName.isEmpty()) return m_pathName;
    // An imported chart's title names its song, which may hold a slash.
    return QDir(m_saveFolder.isEmpty() ? QDir::currentPath() : m_saveFolder)
        .absoluteFilePath(QString(m_title).replace(QLatin1Char('/'), QLatin1Char('_')) +
                          QLatin1Char('.') + ChartFileSuffix());
}

}  // namespace stepwright
