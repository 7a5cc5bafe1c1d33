// The chart view's "BPM 찾기": the song (the same file playback plays)
// analysed on a worker thread while a progress box can cancel it, the
// dialog, and BPM and STARTTIME applied as one undo step, with the song's
// later tempo changes as row commands when the user keeps them.

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "analysis/tempo_segments.h"
#include "app/dialogs/find_tempo_dlg.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"
#include "app/dialogs/user_prompts.h"
#include "app/edits/document_edits.h"
#include "app/document/native_path.h"
#include "app/view/song_file_text.h"
#include "sound/audio_file.h"

namespace stepwright {
namespace {

// Runs the analysis on a thread of its own; the user may cancel it.
std::shared_ptr<const SongAnalysis> AnalyseWithProgress(QWidget* owner, const QString& path,
                                                        std::string& error) {
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    std::optional<SongAnalysis> result;
    std::thread worker([&] {
        result = AnalyseSong(NativePath(path).string(), &cancel, &error);
        done = true;
    });
    QProgressDialog progress(
        QCoreApplication::translate("ViewFindTempo", "음악을 분석하고 있습니다..."),
        QCoreApplication::translate("ViewFindTempo", "취소"), 0, 0, owner);
    progress.setWindowTitle(QCoreApplication::translate("ViewFindTempo", "BPM 찾기"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (progress.wasCanceled()) cancel = true;
        if (done) loop.quit();
    });
    poll.start(20);
    loop.exec();
    worker.join();
    if (!result) return nullptr;
    return std::make_shared<const SongAnalysis>(std::move(*result));
}

}  // namespace

void CStepwrightView::OnFindTempo() {
    const QString path = SongPathToRead();
    if (path.isEmpty()) return;
    // Said as playback says it, not in the decoder's words.
    {
        AudioFile song;
        if (const SoundError opened = song.open(NativePath(path).string());
            opened != SoundError::None) {
            ShowMessage(this, SongUnreadableText(path, opened));
            return;
        }
    }
    std::string error;
    // The waveform's analysis of the same file, when there is one, saves a second.
    std::shared_ptr<const SongAnalysis> analysis = m_waveform.AnalysisOf(path);
    if (!analysis) analysis = AnalyseWithProgress(window(), path, error);
    if (!analysis) {
        if (error != "cancelled")
            ShowMessage(
                this, tr("음악 파일을 분석할 수 없습니다.\n%1").arg(QString::fromStdString(error)));
        return;
    }
    // A selection of more than one row limits the fit to its stretch of song.
    double from = 0, to = 0;
    const CursorRows selection = Selection().ClampedTo(GetDocument()->Chart().RowCount());
    if (selection.First() != selection.Last()) {
        // Where the rows' notes are heard (row 0 at the start time), as the
        // position pane shows them.
        from = static_cast<double>(GetDocument()->SoundTimeOfRow(selection.First()));
        to = static_cast<double>(GetDocument()->SoundTimeOfRow(selection.Last()));
    }
    // A song of one steady tempo keeps the fit over the whole range; one
    // whose tempo changes takes its first stretch's for the header.
    const std::vector<TempoSegment> segments = FindTempoSegments(*analysis, from, to);
    const TempoFit fit = segments.size() > 1 ? segments.front().fit : FitTempo(*analysis, from, to);
    if (!fit.found) {
        ShowMessage(this, tr("박자를 찾지 못했습니다. (%1)").arg(QString::fromStdString(fit.why)));
        return;
    }
    std::vector<TempoChange> changes;
    for (size_t i = 1; i < segments.size(); ++i)
        changes.push_back({segments[i].fit.firstBeatMs, segments[i].fit.bpm});
    FindTempoDlg dialog(fit, std::move(changes), &GetDocument()->Chart(), window());
    if (dialog.exec() != QDialog::Accepted) return;
    ApplyTempoAndStart(*GetDocument(), dialog.BpmText(), dialog.StartHundredths(),
                       dialog.Changes());
}

}  // namespace stepwright
