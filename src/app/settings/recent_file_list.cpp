/*
 * Keeps a bounded list of chart paths and mirrors it to numbered settings keys, File1 being the
 * newest. Add and Remove change the list, save it and then emit changed; Load replaces the list
 * from the settings without writing back.
 */
#include "app/settings/recent_file_list.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace stepwright {

namespace {

const char* const kGroup = "Recent File List";
constexpr int kLongestShownPath = 48;

// A long path keeps its beginning and its file name, so that entries stay
// short enough to read in the menu.
QString ShortenedPath(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    if (native.size() <= kLongestShownPath) return native;
    const QString name = QFileInfo(path).fileName();
    // The 4 covers the dots and the separator: a 20-character name leaves a head of 24, and 24 + 4
    // + 20 is 48. Names over 41 characters still get a head of 3, so the result may be longer than
    // 48.
    const int head = std::max(3, kLongestShownPath - int(name.size()) - 4);
    return native.left(head) + QStringLiteral("...") + QDir::separator() + name;
}

}  // namespace

RecentFileList::RecentFileList(int capacity, QObject* parent)
    : QObject(parent), m_capacity(capacity) {}

void RecentFileList::Add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Paths are compared in absolute form, so a relative spelling of the same path adds no second
    // entry.
    m_files.removeAll(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > m_capacity) m_files.removeLast();
    Save();
    emit changed();
}

void RecentFileList::Remove(int index) {
    if (index < 0 || index >= m_files.size()) return;
    m_files.removeAt(index);
    Save();
    emit changed();
}

void RecentFileList::Load() {
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    m_files.clear();
    for (int i = 1; i <= m_capacity; ++i) {
        const QString file = settings.value(QStringLiteral("File%1").arg(i)).toString();
        // Gaps close up here: with File2 missing, File3 becomes the second entry.
        if (!file.isEmpty()) m_files.append(file);
    }
    emit changed();
}

void RecentFileList::Save() const {
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    for (int i = 1; i <= m_capacity; ++i) {
        const QString key = QStringLiteral("File%1").arg(i);
        // Keys past the end are removed, or entries dropped from the list would return on the next
        // Load.
        if (i <= m_files.size())
            settings.setValue(key, m_files[i - 1]);
        else
            settings.remove(key);
    }
}

QString RecentFileList::MenuText(int index) const {
    QString shown = ShortenedPath(m_files.value(index));
    // A single ampersand would be taken as a mnemonic mark.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The path is put in last, so a "%1" inside it is not replaced by the number.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

}  // namespace stepwright
