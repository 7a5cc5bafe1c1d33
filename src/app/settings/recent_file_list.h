#pragma once
// The most recently opened or saved charts, newest first, kept in the
// settings between runs.

#include <QObject>
#include <QStringList>

namespace stepwright {

class RecentFileList : public QObject {
    Q_OBJECT
public:
    explicit RecentFileList(int capacity, QObject* parent = nullptr);

    const QStringList& Files() const { return m_files; }
    // Puts the path first, dropping an older entry of the same file.
    void Add(const QString& path);
    void Remove(int index);

    void Load();
    void Save() const;

    // The menu text of an entry: its number as a mnemonic and the path.
    QString MenuText(int index) const;

signals:
    void changed();

private:
    int m_capacity;
    QStringList m_files;
};

}  // namespace stepwright
