/*
 * Keeps the waveform choice in memory and in QSettings. Load() goes through the same setters as
 * the menu, so listeners hear of a loaded value that differs from the current one.
 */
#include "app/settings/waveform_setting.h"

#include <QSettings>

#include "app/settings/app_settings.h"

namespace stepwright {

WaveformSetting& WaveformSetting::Instance() {
    static WaveformSetting instance;
    return instance;
}

void WaveformSetting::Load() {
    const QSettings settings;
    Set(settings
            .value(QLatin1String(app_settings::kShowWaveform), app_settings::kShowWaveformDefault)
            .toBool());
    SetStrength(FromStoredValue(settings
                                    .value(QLatin1String(app_settings::kWaveformStrength),
                                           app_settings::kWaveformStrengthDefault)
                                    .toInt()));
}

void WaveformSetting::Set(bool on) {
    // Comes before the early return, so Load() also writes the default for an absent key.
    QSettings().setValue(QLatin1String(app_settings::kShowWaveform), on);
    if (on == m_on) return;
    // Set before the signal, because the menu's slot reads IsOn(), not the argument.
    m_on = on;
    emit changed(on);
}

void WaveformSetting::SetStrength(WaveformStrength strength) {
    QSettings().setValue(QLatin1String(app_settings::kWaveformStrength), StoredValue(strength));
    if (strength == m_strength) return;
    m_strength = strength;
    emit strengthChanged(strength);
}

int WaveformSetting::StoredValue(WaveformStrength strength) {
    switch (strength) {
        case WaveformStrength::Light: return 1;
        case WaveformStrength::Normal: return 2;
        case WaveformStrength::Strong: return 3;
    }
    return app_settings::kWaveformStrengthDefault;
}

WaveformStrength WaveformSetting::FromStoredValue(int value) {
    switch (value) {
        case 1: return WaveformStrength::Light;
        case 3: return WaveformStrength::Strong;
        // Takes 2 and every stray number: a stored 7, or text that toInt() turns into 0, becomes
        // Normal, and Load() then writes 2 back.
        default: return WaveformStrength::Normal;
    }
}

}  // namespace stepwright
