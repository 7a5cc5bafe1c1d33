#pragma once
// Writes a recovery copy of every modified chart at an interval (a setting;
// 0 turns it off) and on demand before the program ends without asking. A
// chart's copy goes when the chart is saved or closed; a clean exit leaves
// none. A folder that cannot be written is reported once, not every time.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "app/settings/app_settings.h"

namespace stepwright {

class CStepwrightDoc;
class RecoveryStore;

class Autosaver : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultSeconds = app_settings::kAutosaveSecondsDefault;
    // The interval in seconds kept in the settings.
    static int IntervalSetting();

    Autosaver(RecoveryStore& store, QObject* parent = nullptr);
    ~Autosaver() override;

    // From now on the chart is copied while it is modified.
    void Track(CStepwrightDoc* doc);
    void SetInterval(int seconds);
    int Interval() const { return m_seconds; }
    // Brings every copy up to date now; false when one could not be written.
    bool WriteAll();
    // The program ends without closing its charts: their copies stay for
    // the next start.
    void KeepCopies() { m_keepCopies = true; }

signals:
    // The first failure after a success (or ever); the reason in words.
    void writeFailed(const QString& message);

private:
    struct Entry {
        int key = 0;
        size_t written = 0;  // hash of the bytes last copied; 0 for none
    };
    bool Update(CStepwrightDoc* doc, Entry& entry);
    void Forget(CStepwrightDoc* doc);

    RecoveryStore& m_store;
    QTimer m_timer;
    QHash<CStepwrightDoc*, Entry> m_entries;
    int m_nextKey = 1;
    int m_seconds = 0;
    bool m_keepCopies = false;
    bool m_failing = false;
};

}  // namespace stepwright
