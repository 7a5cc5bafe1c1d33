#include "app/recovery/autosaver.h"

#include <QSettings>
#include <functional>

#include "app/app_settings.h"
#include "app/recovery/recovery_store.h"
#include "app/stepwright_doc.h"

namespace stepwright {

int Autosaver::IntervalSetting() {
    return std::max(
        0,
        QSettings().value(QLatin1String(app_settings::kAutosaveSeconds), kDefaultSeconds).toInt());
}

Autosaver::Autosaver(RecoveryStore& store, QObject* parent) : QObject(parent), store_(store) {
    connect(&timer_, &QTimer::timeout, this, [this] { WriteAll(); });
}

Autosaver::~Autosaver() {
    if (keepCopies_) return;
    for (const Entry& entry : std::as_const(entries_)) store_.Remove(entry.key);
}

void Autosaver::Track(CStepwrightDoc* doc) {
    if (entries_.contains(doc)) return;
    entries_.insert(doc, Entry{nextKey_++, 0});
    // Saved (or undone back to the saved state): the file on disk holds it.
    // A chart going with the program also reports itself unmodified (its
    // history is cleared); its copy stays when the program ends unasked.
    connect(doc, &CStepwrightDoc::modifiedChanged, this, [this, doc](bool modified) {
        auto entry = entries_.find(doc);
        if (!modified && !keepCopies_ && entry != entries_.end()) {
            store_.Remove(entry->key);
            entry->written = 0;
        }
    });
    connect(doc, &QObject::destroyed, this, [this, doc] { Forget(doc); });
}

void Autosaver::Forget(CStepwrightDoc* doc) {
    auto entry = entries_.find(doc);
    if (entry == entries_.end()) return;
    // Closed after the user chose not to save, or at a clean exit.
    if (!keepCopies_) store_.Remove(entry->key);
    entries_.erase(entry);
}

void Autosaver::SetInterval(int seconds) {
    seconds_ = std::max(0, seconds);
    if (seconds_ == 0)
        timer_.stop();
    else
        timer_.start(seconds_ * 1000);
}

bool Autosaver::WriteAll() {
    bool written = true;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
        written = Update(entry.key(), entry.value()) && written;
    return written;
}

bool Autosaver::Update(CStepwrightDoc* doc, Entry& entry) {
    if (!doc->IsModified()) {
        if (entry.written) store_.Remove(entry.key);
        entry.written = 0;
        return true;
    }
    const size_t hash = std::hash<std::string>()(doc->Chart().SaveChartBytes()) | 1;
    if (hash == entry.written && store_.Has(entry.key)) return true;
    const QString error = store_.Write(entry.key, doc->Chart(), doc->GetPathName(), doc->GetTitle(),
                                       doc->UndoStack().index());
    if (error.isEmpty()) {
        entry.written = hash;
        failing_ = false;
        return true;
    }
    if (!failing_)
        emit writeFailed(QStringLiteral("복구용 사본을 저장하지 못했습니다: %1").arg(error));
    failing_ = true;
    return false;
}

}  // namespace stepwright
