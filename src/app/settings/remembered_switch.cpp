/*
 * Keeps one boolean in step with its settings key, starting from the fallback until Load runs.
 */
#include "app/settings/remembered_switch.h"

#include <QSettings>

namespace stepwright {

RememberedSwitch::RememberedSwitch(const char* key, bool fallback)
    : m_key(key), m_fallback(fallback), m_on(fallback) {}

void RememberedSwitch::Load() {
    const bool on = QSettings().value(QLatin1String(m_key), m_fallback).toBool();
    if (on == m_on) return;
    m_on = on;
    emit changed(on);
}

void RememberedSwitch::Set(bool on) {
    // Written even when memory already agrees, as the file may hold something else.
    QSettings().setValue(QLatin1String(m_key), on);
    if (on == m_on) return;
    m_on = on;
    emit changed(on);
}

}  // namespace stepwright
