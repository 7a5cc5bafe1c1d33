/*
 * Keeps recovery copies of charts in one folder, each a chart file plus an info file in JSON. A
 * store that writes copies has a session name, which prefixes their file names, and holds a lock
 * file for it from the first Write until the store is destroyed. FindOrphans tries the locks of
 * other sessions: where the lock can be taken, the editor that wrote the copies has ended and they
 * are offered for recovery.
 */
#include "app/recovery/recovery_store.h"
#include "app/document/native_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <unistd.h>

namespace stepwright {
namespace {

const QString kChartSuffix = QStringLiteral(".ptn");
const QString kInfoSuffix = QStringLiteral(".info");

QString LockFileOf(const QString& folder, const QString& session) {
    return folder + QStringLiteral("/session-") + session + QStringLiteral(".lock");
}

// Copies are named SESSION-KEY: the session is everything before the last '-'.
QString SessionOf(const QString& baseName) {
    // 4711xabc-3 gives 4711xabc. Without a dash lastIndexOf returns -1, and left(-1) returns the
    // whole name.
    return baseName.left(baseName.lastIndexOf(QLatin1Char('-')));
}

}  // namespace

QString RecoveryStore::DefaultFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is treated like an unset one, since it would depend on the current
    // directory.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/stepwright/recovery");
}

RecoveryStore::RecoveryStore(QString folder) : m_folder(std::move(folder)) {}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::StartSession() {
    // Write calls this each time; an existing lock means the session has already begun.
    if (m_lock) return {};
    if (!QDir().mkpath(m_folder))
        return QCoreApplication::translate("RecoveryStore", "%1 폴더를 만들 수 없습니다.")
            .arg(QDir::toNativeSeparators(m_folder));
    // The process id plus the current time in base 36, so a reused process id still gives a new
    // name. It contains no dash, which SessionOf depends on.
    const QString session =
        QStringLiteral("%1x%2").arg(::getpid()).arg(QDateTime::currentMSecsSinceEpoch(), 0, 36);
    auto lock = std::make_unique<QLockFile>(LockFileOf(m_folder, session));
    // 0 turns off expiry by age, so the lock of a long session is not taken over; a lock whose
    // process has died still counts as stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return QCoreApplication::translate("RecoveryStore", "%1 폴더에 쓸 수 없습니다.")
            .arg(QDir::toNativeSeparators(m_folder));
    // Set once the lock is held, so a failed attempt leaves no session behind and the next Write
    // tries again.
    m_session = session;
    m_lock = std::move(lock);
    return {};
}

QString RecoveryStore::CopyBase(int key) const {
    return m_folder + QLatin1Char('/') + m_session + QLatin1Char('-') + QString::number(key);
}

QString RecoveryStore::Write(int key, const ChartData& chart, const QString& originalPath,
                             const QString& title, int undoIndex) {
    if (QString error = StartSession(); !error.isEmpty()) return error;
    const QString base = CopyBase(key);
    // What the copy is goes first: a copy found without it (the editor was
    // killed in between) would come back as an untitled chart.
    QJsonObject info;
    info[QStringLiteral("original")] = originalPath;
    info[QStringLiteral("title")] = title;
    info[QStringLiteral("songTitle")] = QString::fromStdWString(chart.Song.TITLE);
    info[QStringLiteral("saved")] = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    info[QStringLiteral("undoIndex")] = undoIndex;
    // QSaveFile writes to a temporary file and renames it in commit(), so an interrupted write
    // leaves the previous info intact.
    QSaveFile file(base + kInfoSuffix);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(info).toJson()) < 0 ||
        !file.commit())
        return file.errorString();
    const SaveResult saved = chart.SaveChart(NativePath(base + kChartSuffix));
    if (!saved.ok) return QString::fromStdString(saved.error);
    return {};
}

void RecoveryStore::Remove(int key) {
    // Before a session begins it has no copies, and CopyBase would build a name without the
    // session part.
    if (!m_lock) return;
    const QString base = CopyBase(key);
    // The chart goes first: FindOrphans looks for chart files, so an info file left alone by an
    // interruption is not listed.
    QFile::remove(base + kChartSuffix);
    QFile::remove(base + kInfoSuffix);
}

bool RecoveryStore::Has(int key) const {
    return m_lock && QFile::exists(CopyBase(key) + kChartSuffix);
}

QList<RecoveryCopy> RecoveryStore::FindOrphans() const {
    QList<RecoveryCopy> copies;
    QSet<QString> live;
    QSet<QString> gone;
    const QDir folder(m_folder);
    for (const QFileInfo& file :
         folder.entryInfoList({QStringLiteral("*") + kChartSuffix}, QDir::Files)) {
        const QString session = SessionOf(file.completeBaseName());
        if (session.isEmpty() || session == m_session || live.contains(session)) continue;
        // Each session's lock is tried once per search; gone and live remember the answer for its
        // other copies.
        if (!gone.contains(session)) {
            // A lock whose process is gone is stale: taking it proves that.
            QLockFile lock(LockFileOf(m_folder, session));
            lock.setStaleLockTime(0);
            if (!lock.tryLock(0)) {
                live.insert(session);
                continue;
            }
            gone.insert(session);
        }
        RecoveryCopy copy;
        copy.chartFile = file.absoluteFilePath();
        copy.infoFile =
            file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + kInfoSuffix;
        // The file's own time serves unless the info file supplies a valid one.
        copy.savedAt = file.lastModified();
        QFile infoFile(copy.infoFile);
        if (infoFile.open(QIODevice::ReadOnly)) {
            const QJsonObject info = QJsonDocument::fromJson(infoFile.readAll()).object();
            copy.originalPath = info.value(QStringLiteral("original")).toString();
            copy.title = info.value(QStringLiteral("title")).toString();
            copy.songTitle = info.value(QStringLiteral("songTitle")).toString();
            copy.undoIndex = info.value(QStringLiteral("undoIndex")).toInt();
            const QDateTime saved = QDateTime::fromString(
                info.value(QStringLiteral("saved")).toString(), Qt::ISODateWithMs);
            if (saved.isValid()) copy.savedAt = saved;
        }
        if (copy.title.isEmpty())
            copy.title = copy.originalPath.isEmpty() ? file.fileName()
                                                     : QFileInfo(copy.originalPath).fileName();
        copies.append(copy);
    }
    // Oldest first. FindNewerThanFile relies on this: it keeps its last match, which is then the
    // newest.
    std::sort(copies.begin(), copies.end(),
              [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.savedAt < b.savedAt; });
    return copies;
}

std::optional<RecoveryCopy> RecoveryStore::FindNewerThanFile(const QString& path) const {
    const QFileInfo file(path);
    if (!file.exists()) return std::nullopt;
    const QString wanted = file.absoluteFilePath();
    std::optional<RecoveryCopy> newest;
    for (const RecoveryCopy& copy : FindOrphans())
        if (copy.originalPath == wanted && copy.savedAt > file.lastModified()) newest = copy;
    return newest;
}

std::optional<ChartData> RecoveryStore::Read(const RecoveryCopy& copy, QString* error) {
    ChartData chart;
    std::string why;
    if (!chart.LoadChart(NativePath(copy.chartFile), &why)) {
        // The caller may pass null when the reason does not matter.
        if (error) *error = QString::fromStdString(why);
        return std::nullopt;
    }
    return chart;
}

void RecoveryStore::Discard(const RecoveryCopy& copy) {
    QFile::remove(copy.chartFile);
    QFile::remove(copy.infoFile);
}

}  // namespace stepwright
