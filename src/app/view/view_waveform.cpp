/*
 * Analyses a song file on a single worker thread and lays its envelope out as bands when the view
 * asks for them. A new path or a watcher signal restarts a short timer, whose timeout starts the
 * worker; the result is queued back to this object's thread, which alone changes the members. A
 * generation number decides whether a queued result is still wanted. The old worker has to be
 * stopped before a new one starts, because assigning to a joinable std::thread ends the program.
 */
#include "app/view/view_waveform.h"
#include "app/document/native_path.h"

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
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &ViewWaveform::StartAnalysis);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &ViewWaveform::OnFileMaybeChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &ViewWaveform::OnFileMaybeChanged);
}

// The worker's code uses this object, and destroying a std::thread that is still joinable would
// end the program, so it is joined first.
ViewWaveform::~ViewWaveform() { StopWorker(); }

// An empty path, a missing file and a folder all give the default stamp, whose exists is false.
// Otherwise two stamps are equal when size and modification time in milliseconds agree.
ViewWaveform::FileStamp ViewWaveform::StampOf(const QString& path) {
    if (path.isEmpty()) return {};
    const QFileInfo info(path);
    if (!info.isFile()) return {};
    return {true, info.size(), info.lastModified().toMSecsSinceEpoch()};
}

void ViewWaveform::SetEnabled(bool on) {
    if (on == m_enabled) return;
    m_enabled = on;
    if (on) {
        // Watching starts before the stamps are compared, so a change made in between is still
        // reported.
        Watch();
        // The file may have changed while nobody watched it.
        if (!m_analysis || StampOf(m_path) != m_startedStamp) ScheduleAnalysis();
    } else {
        m_pause.stop();
        StopWorker();
        // Qt warns when removePaths is given an empty list, hence the checks.
        if (!m_watcher.files().isEmpty()) m_watcher.removePaths(m_watcher.files());
        if (!m_watcher.directories().isEmpty()) m_watcher.removePaths(m_watcher.directories());
    }
    emit changed();
}

void ViewWaveform::SetSongPath(const QString& path) {
    if (path == m_path) return;
    m_path = path;
    m_pause.stop();
    // Stopping the worker also outdates a result already queued, which would otherwise bring the
    // old song back after the reset below.
    StopWorker();
    const bool shown = m_envelope != nullptr;
    m_analysis.reset();
    m_envelope.reset();
    m_bands.reset();
    m_startedStamp = {};
    if (m_enabled) {
        Watch();
        ScheduleAnalysis();
    }
    if (shown) emit changed();
}

void ViewWaveform::SetStrength(WaveformStrength strength) {
    if (strength == m_strength) return;
    m_strength = strength;
    // Set even while the waveform is off, so that the next layout uses the new strength.
    m_stale = true;
    if (m_enabled && m_envelope) emit changed();
}

void ViewWaveform::Invalidate() { m_stale = true; }

// The pointer leads into m_bands and holds until the bands are laid out again or reset, so it
// should not be kept from one paint to the next.
const WaveformBands* ViewWaveform::Bands(const ChartData& chart, const ChartScene& scene,
                                         SongTimeline::RowTime rowTime) {
    if (!m_enabled || !m_envelope || !scene.IsDrawable()) return nullptr;
    if (m_stale || !m_bands) {
        m_bands.emplace(SongTimeline(chart, scene, std::move(rowTime)), m_envelope,
                        scene.ColumnWidth(), scene.PanelCount(), m_strength);
        m_stale = false;
    }
    return &*m_bands;
}

std::shared_ptr<const SongAnalysis> ViewWaveform::AnalysisOf(const QString& path) const {
    // The file is looked at on every call, so one that was changed or removed since the last
    // analysis began gives nullptr even before the watcher reports it.
    if (path != m_path || !m_analysis || StampOf(path) != m_startedStamp) return nullptr;
    return m_analysis;
}

// Starting a running timer begins its wait anew: signals at 0, 100 and 200 ms lead to one analysis
// at 450 ms.
void ViewWaveform::ScheduleAnalysis() { m_pause.start(); }

void ViewWaveform::StartAnalysis() {
    StopWorker();
    // Taken before the worker reads the file, so a write during the analysis makes the stamps
    // differ and leads to another run.
    m_startedStamp = StampOf(m_path);
    if (!m_startedStamp.exists) {
        // No song (yet): nothing to show until the file appears.
        const bool shown = m_envelope != nullptr;
        m_analysis.reset();
        m_envelope.reset();
        m_bands.reset();
        if (shown) emit changed();
        return;
    }
    const uint64_t generation = ++m_generation;
    // Every run has its own flag, kept alive by the worker's copy of the pointer.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_worker =
        std::thread([this, path = NativePath(m_path).string(), cancel = m_cancel, generation] {
            std::optional<SongAnalysis> result = AnalyseSong(path, cancel.get(), nullptr);
            std::shared_ptr<const SongAnalysis> done;
            if (result) done = std::make_shared<const SongAnalysis>(std::move(*result));
            // The destructor joins this thread, so the view is still there; a
            // result that arrives after a newer request is dropped.
            QMetaObject::invokeMethod(
                this,
                [this, done, generation] {
                    // This check has to come before the join: an outdated result would otherwise
                    // wait for the newer worker and then replace its data.
                    if (generation != m_generation) return;
                    if (m_worker.joinable()) m_worker.join();
                    m_analysis = done;
                    // Points at the envelope inside the analysis but shares ownership of the
                    // whole, so the envelope stays valid as long as anyone holds it.
                    m_envelope =
                        done ? std::shared_ptr<const SongEnvelope>(done, &done->envelope) : nullptr;
                    m_bands.reset();
                    m_stale = true;
                    emit changed();
                },
                Qt::QueuedConnection);
        });
}

void ViewWaveform::StopWorker() {
    // A finished worker stays joinable until its result is taken in, so a result still in the
    // queue also gets past this line and is outdated below.
    if (!m_worker.joinable()) return;
    m_cancel->store(true);
    m_worker.join();
    ++m_generation;
}

void ViewWaveform::Watch() {
    if (!m_watcher.files().isEmpty()) m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty()) m_watcher.removePaths(m_watcher.directories());
    if (m_path.isEmpty()) return;
    // The folder tells of a file that appears or is replaced by a rename.
    const QFileInfo info(m_path);
    if (info.absoluteDir().exists()) m_watcher.addPath(info.absolutePath());
    if (info.isFile()) m_watcher.addPath(m_path);
}

void ViewWaveform::OnFileMaybeChanged() {
    if (!m_enabled) return;
    // A file replaced by a rename is a new file that needs watching again.
    if (!m_watcher.files().contains(m_path) && QFileInfo(m_path).isFile())
        m_watcher.addPath(m_path);
    // The folder also reports changes to other files; comparing stamps keeps those from starting
    // an analysis.
    if (StampOf(m_path) != m_startedStamp) ScheduleAnalysis();
}

}  // namespace stepwright
