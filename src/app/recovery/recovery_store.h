#pragma once
// Recovery copies of modified charts, kept apart from the charts' own files
// in the user's state folder, so that a crash, a power cut or a killed
// session loses at most the edits since the last copy. Every running editor
// owns a session, marked by a lock file with its process id; the copies of a
// session whose editor is gone are the ones offered on start-up.

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "core/chart_data.h"

class QLockFile;

namespace stepwright {

struct RecoveryCopy {
    QString chartFile;     // the copy itself
    QString infoFile;      // what is known about it
    QString originalPath;  // empty for a chart never saved
    QString title;         // the window's name for it
    QString songTitle;     // the chart's own title field
    QDateTime savedAt;
    int undoIndex = 0;
};

class RecoveryStore {
public:
    // $XDG_STATE_HOME/stepwright/recovery (~/.local/state when unset).
    static QString DefaultFolder();

    explicit RecoveryStore(QString folder = DefaultFolder());
    ~RecoveryStore();  // ends the session; its remaining copies become orphans
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    QString Folder() const { return m_folder; }

    // Writes the chart as this session's copy number `key`, atomically, the
    // session started on first use. Empty on success, else the reason.
    QString Write(int key, const ChartData& chart, const QString& originalPath,
                  const QString& title, int undoIndex);
    void Remove(int key);
    bool Has(int key) const;

    // Copies of sessions whose editor no longer runs, oldest first.
    QList<RecoveryCopy> FindOrphans() const;
    // The newest orphan copy of the chart file at `path` saved after the
    // file was last written; none when the file is as new or newer.
    std::optional<RecoveryCopy> FindNewerThanFile(const QString& path) const;
    static std::optional<ChartData> Read(const RecoveryCopy& copy, QString* error);
    static void Discard(const RecoveryCopy& copy);

private:
    QString StartSession();
    QString CopyBase(int key) const;

    QString m_folder;
    QString m_session;
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace stepwright
