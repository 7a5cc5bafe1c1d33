#pragma once
// A chart view's waveform: the song analysed on a worker thread whenever the
// waveform is on and the song file's path or the file itself changes, and
// the bands drawn from it, laid out again whenever the view's scene or the
// chart's timing changes. The view asks for the bands on every paint.

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "analysis/song_analysis.h"
#include "render/waveform_bands.h"

namespace stepwright {

class ViewWaveform : public QObject {
    Q_OBJECT
public:
    explicit ViewWaveform(QObject* parent = nullptr);
    ~ViewWaveform() override;

    void SetEnabled(bool on);
    bool IsEnabled() const { return m_enabled; }
    // Whether a song has been analysed and can be shown.
    bool HasSong() const { return m_envelope != nullptr; }
    // The song file to show; empty for none. A new path, or a change of the
    // file, is analysed again (after a short pause, so that typing a name or
    // a file being written is analysed once).
    void SetSongPath(const QString& path);
    // How strongly the bands are drawn; a change repaints.
    void SetStrength(WaveformStrength strength);
    // The scene or the chart's timing changed: the bands are laid out again
    // on the next paint.
    void Invalidate();
    // The bands for the view's scene, or nothing when off or the song cannot
    // be read. `rowTime` gives when playback reaches a row; the scene must
    // stay as it is until the next Invalidate().
    const WaveformBands* Bands(const ChartData& chart, const ChartScene& scene,
                               SongTimeline::RowTime rowTime);
    // The analysis of the song at `path`, when it is the one shown and done.
    std::shared_ptr<const SongAnalysis> AnalysisOf(const QString& path) const;
    // The loudness of the song shown, a value per millisecond; nullptr before
    // it is analysed.
    std::shared_ptr<const SongEnvelope> Envelope() const { return m_envelope; }

signals:
    // New bands to show, or none any more: the view repaints.
    void changed();

private:
    struct FileStamp {
        bool exists = false;
        qint64 size = 0;
        qint64 modified = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp StampOf(const QString& path);
    void ScheduleAnalysis();
    void StartAnalysis();
    void StopWorker();
    void Watch();
    void OnFileMaybeChanged();

    bool m_enabled = false;
    QString m_path;
    FileStamp m_startedStamp;                        // of the file when its last analysis began
    std::shared_ptr<const SongAnalysis> m_analysis;  // of m_path, as m_startedStamp
    std::shared_ptr<const SongEnvelope> m_envelope;
    std::optional<WaveformBands> m_bands;
    bool m_stale = true;
    WaveformStrength m_strength = WaveformStrength::Normal;

    QFileSystemWatcher m_watcher;
    QTimer m_pause;
    std::thread m_worker;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    uint64_t m_generation = 0;  // of the analysis whose result is wanted
};

}  // namespace stepwright
