/*
 * Keeps a song's analysis up to date with its file and supplies the bands drawn from it. Path
 * changes and watcher signals pass through a pause timer to StartAnalysis, which runs AnalyseSong
 * on a worker and has the result delivered through the event loop. The worker works on copies of
 * the path and the cancel flag's pointer, so the members need no lock. Stopping a worker raises
 * the generation, which makes a result already on its way void. Bands are built on request and
 * kept until marked stale.
 */
#include "app/view_waveform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace stepwright {
namespace {

// Long enough to see a typed name or a file being written through once.
constexpr int kPauseMs = 250;

}  // namespace

ViewWaveform::ViewWaveform(QObject* parent) : QObject(parent) {
    // Fires once per start, so one burst of changes gives one analysis and not a repeating one.
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, &ViewWaveform::StartAnalysis);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ViewWaveform::OnFileMaybeChanged);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
            &ViewWaveform::OnFileMaybeChanged);
}

ViewWaveform::~ViewWaveform() { StopWorker(); }

ViewWaveform::FileStamp ViewWaveform::StampOf(const QString& path) {
    if (path.isEmpty()) return {};
    const QFileInfo info(path);
    // A folder with the song's name counts as no song.
    if (!info.isFile()) return {};
    return {true, info.size(), info.lastModified().toMSecsSinceEpoch()};
}

void ViewWaveform::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) {
        Watch();
        // The file may have changed while nobody watched it.
        if (!analysis_ || StampOf(path_) != startedStamp_) ScheduleAnalysis();
    } else {
        pause_.stop();
        // The analysis and envelope are kept when switched off, so switching on again can show
        // them at once if the file's stamp has not changed.
        StopWorker();
        if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
        if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    }
    emit changed();
}

void ViewWaveform::SetSongPath(const QString& path) {
    if (path == path_) return;
    path_ = path;
    pause_.stop();
    StopWorker();
    // Noted before the reset, because afterwards nothing tells whether a waveform was on show and
    // the view needs a repaint.
    const bool shown = envelope_ != nullptr;
    analysis_.reset();
    envelope_.reset();
    bands_.reset();
    startedStamp_ = {};
    if (enabled_) {
        Watch();
        ScheduleAnalysis();
    }
    if (shown) emit changed();
}

void ViewWaveform::SetStrength(WaveformStrength strength) {
    if (strength == strength_) return;
    strength_ = strength;
    stale_ = true;
    // While off or without a song there is nothing to redraw; the stale mark alone carries the
    // change to the next layout.
    if (enabled_ && envelope_) emit changed();
}

void ViewWaveform::Invalidate() { stale_ = true; }

const WaveformBands* ViewWaveform::Bands(const ChartData& chart, const ChartScene& scene,
                                         SongTimeline::RowTime rowTime) {
    if (!enabled_ || !envelope_ || !scene.IsDrawable()) return nullptr;
    // Repeated paints reuse the same bands. The scene, row times and strength are read just here,
    // so a change to one of them shows up after a stale mark.
    if (stale_ || !bands_) {
        bands_.emplace(SongTimeline(chart, scene, std::move(rowTime)), envelope_,
                       scene.ColumnWidth(), scene.PanelCount(), strength_);
        stale_ = false;
    }
    return &*bands_;
}

std::shared_ptr<const SongAnalysis> ViewWaveform::AnalysisOf(const QString& path) const {
    // Nothing is returned for another path, before a first result, or when the file on disk no
    // longer has the stamp noted at the last start.
    if (path != path_ || !analysis_ || StampOf(path) != startedStamp_) return nullptr;
    return analysis_;
}

void ViewWaveform::ScheduleAnalysis() { pause_.start(); }

void ViewWaveform::StartAnalysis() {
    // Has to come before worker_ is assigned below, and also outdates a queued result before the
    // file is looked at again.
    StopWorker();
    startedStamp_ = StampOf(path_);
    if (!startedStamp_.exists) {
        // No song (yet): nothing to show until the file appears.
        const bool shown = envelope_ != nullptr;
        analysis_.reset();
        envelope_.reset();
        bands_.reset();
        if (shown) emit changed();
        return;
    }
    const uint64_t generation = ++generation_;
    // A fresh flag starts out false; reusing the one StopWorker has set would cancel the new run
    // at once.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    // The path is converted to the system's 8-bit file name encoding here, and the thread owns
    // that copy, so a later change of path_ does not reach it.
    worker_ = std::thread(
        [this, path = QFile::encodeName(path_).toStdString(), cancel = cancel_, generation] {
            std::optional<SongAnalysis> result = AnalyseSong(path, cancel.get(), nullptr);
            std::shared_ptr<const SongAnalysis> done;
            // An analysis that gave no result still reports back, with a null pointer, which
            // clears the old waveform.
            if (result) done = std::make_shared<const SongAnalysis>(std::move(*result));
            // The destructor joins this thread, so the view is still there; a
            // result that arrives after a newer request is dropped.
            QMetaObject::invokeMethod(
                this,
                [this, done, generation] {
                    if (generation != generation_) return;
                    // Posting this call is the worker's last step, so the join hardly waits, and
                    // it leaves the thread object free for the next run.
                    if (worker_.joinable()) worker_.join();
                    analysis_ = done;
                    envelope_ =
                        done ? std::shared_ptr<const SongEnvelope>(done, &done->envelope) : nullptr;
                    bands_.reset();
                    stale_ = true;
                    emit changed();
                },
                Qt::QueuedConnection);
        });
}

// Blocks the caller until AnalyseSong returns, so the flag is set before the join. If run 5 has
// already queued its result, the generation becomes 6 and that result is dropped on arrival.
void ViewWaveform::StopWorker() {
    if (!worker_.joinable()) return;
    cancel_->store(true);
    worker_.join();
    ++generation_;
}

// Drops all old paths first, so no earlier song's file or folder stays watched, even when the new
// path is empty.
void ViewWaveform::Watch() {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    if (path_.isEmpty()) return;
    // The folder tells of a file that appears or is replaced by a rename.
    const QFileInfo info(path_);
    if (info.absoluteDir().exists()) watcher_.addPath(info.absolutePath());
    // The watcher cannot add a file that does not exist yet; until it appears, the folder's signal
    // leads to OnFileMaybeChanged, which adds it.
    if (info.isFile()) watcher_.addPath(path_);
}

void ViewWaveform::OnFileMaybeChanged() {
    if (!enabled_) return;
    // A file replaced by a rename is a new file that needs watching again.
    if (!watcher_.files().contains(path_) && QFileInfo(path_).isFile()) watcher_.addPath(path_);
    // A deleted file has the default stamp, which differs from that of an analysed one, so a
    // removal also leads to StartAnalysis, which clears the waveform.
    if (StampOf(path_) != startedStamp_) ScheduleAnalysis();
}

}  // namespace stepwright
