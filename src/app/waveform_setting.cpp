/*
 * Keeps the waveform choice in step between memory and QSettings; Load goes through Set, so a
 * loaded value that differs from the current one also emits changed.
 */
#include "app/waveform_setting.h"

#include <QSettings>

#include "app/app_settings.h"

namespace stepwright {
namespace {

const char* const kKey = app_settings::kShowWaveform;

}  // namespace

WaveformSetting& WaveformSetting::Instance() {
    static WaveformSetting instance;
    return instance;
}

void WaveformSetting::Load() { Set(QSettings().value(QLatin1String(kKey), app_settings::kShowWaveformDefault).toBool()); }

void WaveformSetting::Set(bool on) {
    QSettings().setValue(QLatin1String(kKey), on);
    if (on == on_) return;
    on_ = on;
    emit changed(on);
}

}  // namespace stepwright
