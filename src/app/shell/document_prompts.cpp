#include "app/shell/document_prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QUndoStack>
#include <QWidget>
#include <utility>
#include <vector>

#include "app/document/header_fault_text.h"
#include "app/songbar/song_info_controls.h"
#include "app/document/stepwright_doc.h"
#include "app/dialogs/user_prompts.h"
#include "app/edits/document_edits.h"
#include "core/chart_refusals.h"
#include "core/header_faults.h"

namespace stepwright {

namespace {

// An untitled chart's file fields hold full paths, or names in the folder it
// was imported from; its first save turns them into the way from the new
// chart's folder, as a saved chart's fields are. One undo step; false when
// no field changes.
bool RebaseFileFields(CStepwrightDoc& document, const QString& chartPath) {
    const QDir folder = QFileInfo(chartPath).absoluteDir();
    std::vector<std::pair<SongField, QString>> changes;
    for (const songbar::BarField& bar : songbar::BarFields()) {
        if (bar.browseButton == 0) continue;
        const std::wstring& value = document.Chart().Song.*FieldInfo(bar.field).text;
        if (value.empty()) continue;
        const QString full = document.FileFieldPath(value);
        if (full.isEmpty()) continue;
        const QString rebased = folder.relativeFilePath(full);
        if (rebased != QString::fromStdWString(value)) changes.emplace_back(bar.field, rebased);
    }
    if (changes.empty()) return false;
    document.UndoStack().beginMacro(QString::fromUtf8(QT_TRANSLATE_NOOP("UndoNames", "파일 경로")));
    for (const auto& change : changes) EditSongField(document, change.first, change.second);
    document.UndoStack().endMacro();
    return true;
}

}  // namespace

DocumentPrompts::DocumentPrompts(CStepwrightDoc& document, QWidget* frame, QWidget* fallbackOwner)
    : m_document(document), m_frame(frame), m_fallbackOwner(fallbackOwner) {}

QWidget* DocumentPrompts::Owner() const {
    if (m_frame && m_frame->isVisible()) return m_frame->window();
    return m_fallbackOwner;
}

bool DocumentPrompts::Open(const QString& path) {
    const OpenOutcome outcome = m_document.OnOpenDocument(path);
    const QString shownPath = QDir::toNativeSeparators(path);
    switch (outcome.result) {
        case OpenOutcome::Unreadable:
            ShowMessage(Owner(), QCoreApplication::translate("DocumentPrompts",
                                                             "%1 파일을 열 수 없습니다.\n%2")
                                     .arg(shownPath, outcome.reason));
            return false;
        case OpenOutcome::Invalid:
            // The line and what is wrong with it, in the interface's words. The
            // file named in the text itself: with several charts opened at once
            // the user must see which one was refused without opening the details.
            ShowMessage(
                Owner(),
                QCoreApplication::translate("DocumentPrompts", "잘못된 PTN파일입니다.\n%1")
                    .arg(shownPath),
                QMessageBox::Warning, AppTitle(),
                QCoreApplication::translate("DocumentPrompts", "%1: 올바른 차트가 아닙니다: %2")
                    .arg(shownPath,
                         QString::fromStdWString(ChartRefusalText(outcome.reason.toStdString()))));
            return false;
        case OpenOutcome::Opened: break;
    }
    if (outcome.readAsUtf8)
        ShowMessage(
            Owner(),
            QCoreApplication::translate("DocumentPrompts",
                                        "%1 파일은 UTF-8로 저장되어 있어 UTF-8로 읽었습니다.\n"
                                        "저장하면 한국어 코드 페이지(949)로 저장됩니다.")
                .arg(shownPath),
            QMessageBox::Information);
    return true;
}

bool DocumentPrompts::SaveTo(const QString& path) {
    // Saved as it stands, which the format allows; said once a document, so
    // that a chart the game cannot play is not saved unknowingly.
    const QStringList faults = HeaderFaultLines(FindHeaderFaults(m_document.Chart().Song));
    if (faults.isEmpty()) {
        m_warnedOfHeaderFaults = false;
    } else if (!m_warnedOfHeaderFaults) {
        m_warnedOfHeaderFaults = true;
        ShowMessage(Owner(),
                    QCoreApplication::translate(
                        "DocumentPrompts",
                        "이 차트는 게임에서 재생할 수 없는 값이 있지만 그대로 저장합니다.\n%1")
                        .arg(faults.join(QLatin1Char('\n'))),
                    QMessageBox::Warning);
    }
    const bool rebased = m_document.GetPathName().isEmpty() && RebaseFileFields(m_document, path);
    const SaveOutcome outcome = m_document.OnSaveDocument(path);
    // Still untitled, the chart keeps finding its files where they are.
    if (!outcome.ok && rebased) m_document.UndoStack().undo();
    if (!outcome.ok) {
        ShowMessage(Owner(), QCoreApplication::translate("DocumentPrompts",
                                                         "%1 파일을 저장하지 못했습니다.\n%2")
                                 .arg(QDir::toNativeSeparators(path), outcome.error));
        return false;
    }
    // A file cannot hold an empty title, player or tempo, nor a line break in
    // a value: it reads back otherwise, and the user is told so.
    if (!outcome.fieldsSavedOtherwise.isEmpty())
        ShowMessage(Owner(),
                    QCoreApplication::translate(
                        "DocumentPrompts",
                        "파일에 그대로 담을 수 없는 항목을 바꾸어 저장했습니다: %1\n"
                        "(빈 TITLE, PLAYER, BPM은 기본값으로, 줄바꿈은 빈칸으로 저장됩니다.)")
                        .arg(outcome.fieldsSavedOtherwise.join(QStringLiteral(", "))),
                    QMessageBox::Information);
    if (outcome.replacedCharacters > 0) {
        // A plain number: the translation tools take no cast as the count.
        const int replaced = static_cast<int>(outcome.replacedCharacters);
        ShowMessage(
            Owner(),
            QCoreApplication::translate(
                "DocumentPrompts",
                "한국어 코드 페이지(949)로 나타낼 수 없는 문자 %n개를 \"?\"로 바꾸어 저장했습니다.",
                nullptr, replaced),
            QMessageBox::Information);
    }
    return true;
}

bool DocumentPrompts::Save() {
    if (m_document.GetPathName().isEmpty()) return SaveAs();
    return SaveTo(m_document.GetPathName());
}

bool DocumentPrompts::SaveAs() {
    QString path = AskSaveFileName(Owner(), m_document.ProposedSavePath(), ChartFileFilter(),
                                   ChartFileSuffix());
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + ChartFileSuffix();
    return SaveTo(path);
}

bool DocumentPrompts::SaveModified() {
    if (!m_document.IsModified()) return true;
    const QString path = m_document.GetPathName();
    const QString name = path.isEmpty() ? m_document.GetTitle() : QDir::toNativeSeparators(path);
    switch (AskToSave(Owner(), name)) {
        case SaveAnswer::Yes: return Save();
        case SaveAnswer::No: return true;
        case SaveAnswer::Cancel: break;
    }
    return false;
}

void DocumentPrompts::Browse(int button) {
    const songbar::BarField* target = songbar::FindBarField(songbar::BrowseTarget(button));
    if (!target) return;
    const QString chartPath = m_document.GetPathName();
    const QString folder = chartPath.isEmpty() ? QString() : QFileInfo(chartPath).absolutePath();
    // The song field lists what playback reads first; the other fields
    // name files the game reads, of any kind.
    const QString anyFile = QCoreApplication::translate("DocumentPrompts", "모든파일 (*)");
    const QString filter =
        target->field == SongField::SONGFILE
            ? QCoreApplication::translate("DocumentPrompts",
                                          "음악 파일 (*.mp3 *.ogg *.oga *.opus *.wav *.flac)") +
                  QStringLiteral(";;") + anyFile
            : anyFile;
    const QString chosen = AskOpenFileName(Owner(), folder, filter);
    if (chosen.isEmpty()) return;
    // The fields name files of the chart's folder, so a file from elsewhere
    // is kept as the way there from it ("../music/a.ogg"), which playback
    // joins to the chart's folder as it stands. An untitled chart has no
    // folder yet: the full path, until its first save makes it the way from
    // the folder it is saved in.
    if (folder.isEmpty()) {
        EditSongField(m_document, target->field, QDir::cleanPath(chosen));
        return;
    }
    const bool elsewhere = QDir(QFileInfo(chosen).absolutePath()) != QDir(folder);
    const QString value =
        elsewhere ? QDir(folder).relativeFilePath(chosen) : QFileInfo(chosen).fileName();
    EditSongField(m_document, target->field, value);
    if (elsewhere)
        ShowMessage(
            Owner(),
            QCoreApplication::translate(
                "DocumentPrompts",
                "고른 파일이 차트와 다른 폴더에 있어 차트 폴더에서 찾아가는 경로로 넣었습니다.\n%1")
                .arg(value));
}

}  // namespace stepwright
