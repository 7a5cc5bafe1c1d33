#include "app/recovery/autosaver.h"

#include <QSettings>
#include <functional>

#include "app/settings/app_settings.h"
#include "app/recovery/recovery_store.h"
#include "app/document/stepwright_doc.h"

namespace stepwright {

int Autosaver::IntervalSetting() {
    return std::max(
        0,
        QSettings().value(QLatin1String(app_settings::kAutosaveSeconds), kDefaultSeconds).toInt());
}

Autosaver::Autosaver(RecoveryStore& store, QObject* parent) : QObject(parent), m_store(store) {
    connect(&m_timer, &QTimer::timeout, this, [this] { WriteAll(); });
}

Autosaver::~Autosaver() {
    if (m_keepCopies) return;
    for (const Entry& entry : std::as_const(m_entries)) m_store.Remove(entry.key);
}

void Autosaver::Track(CStepwrightDoc* doc) {
    if (m_entries.contains(doc)) return;
    m_entries.insert(doc, Entry{m_nextKey++, 0});
    // Saved (or undone back to the saved state): the file on disk holds it.
    // A chart going with the program also reports itself unmodified (its
    // history is cleared); its copy stays when the program ends unasked.
    connect(doc, &CStepwrightDoc::modifiedChanged, this, [this, doc](bool modified) {
        auto entry = m_entries.find(doc);
        if (!modified && !m_keepCopies && entry != m_entries.end()) {
            m_store.Remove(entry->key);
            entry->written = 0;
        }
    });
    connect(doc, &QObject::destroyed, this, [this, doc] { Forget(doc); });
}

void Autosaver::Forget(CStepwrightDoc* doc) {
    auto entry = m_entries.find(doc);
    if (entry == m_entries.end()) return;
    // Closed after the user chose not to save, or at a clean exit.
    if (!m_keepCopies) m_store.Remove(entry->key);
    m_entries.erase(entry);
}

void Autosaver::SetInterval(int seconds) {
    m_seconds = std::max(0, seconds);
    if (m_seconds == 0)
        m_timer.stop();
    else
        m_timer.start(m_seconds * 1000);
}

bool Autosaver::WriteAll() {
    bool written = true;
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry)
        written = Update(entry.key(), entry.value()) && written;
    return written;
}

bool Autosaver::Update(CStepwrightDoc* doc, Entry& entry) {
    if (!doc->IsModified()) {
        if (entry.written) m_store.Remove(entry.key);
        entry.written = 0;
        return true;
    }
    const size_t hash = std::hash<std::string>()(doc->Chart().SaveChartBytes()) | 1;
    if (hash == entry.written && m_store.Has(entry.key)) return true;
    const QString error = m_store.Write(entry.key, doc->Chart(), doc->GetPathName(),
                                        doc->GetTitle(), doc->UndoStack().index());
    if (error.isEmpty()) {
        entry.written = hash;
        m_failing = false;
        return true;
    }
    if (!m_failing) emit writeFailed(tr("복구용 사본을 저장하지 못했습니다: %1").arg(error));
    m_failing = true;
    return false;
}

}  // namespace stepwright
