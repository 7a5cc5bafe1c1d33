#include "app/waveform_setting.h"

#include <QSettings>

namespace stepwright {
namespace {

const char* const kKey = "Settings/ShowWaveform";

}  // namespace

WaveformSetting& WaveformSetting::Instance() {
    static WaveformSetting instance;
    return instance;
}

void WaveformSetting::Load() { Set(QSettings().value(QLatin1String(kKey), false).toBool()); }

void WaveformSetting::Set(bool on) {
    QSettings().setValue(QLatin1String(kKey), on);
    if (on == on_) return;
    on_ = on;
    emit changed(on);
}

}  // namespace stepwright
