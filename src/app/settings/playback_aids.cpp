/*
 * Holds the assist tick and playback rate in memory, backed by the settings file. Each setter
 * updates the member, then the file, and emits changed last, so listeners already read the new
 * value from either place.
 */
#include "app/settings/playback_aids.h"

#include <QSettings>
#include <algorithm>

#include "app/settings/app_settings.h"

namespace stepwright {

namespace {

const char* const kAssistTickKey = app_settings::kAssistTick;
const char* const kRateKey = app_settings::kPlaybackRatePercent;

bool IsOffered(int percent) {
    return std::find(PlaybackAids::kRatePercents.begin(), PlaybackAids::kRatePercents.end(),
                     percent) != PlaybackAids::kRatePercents.end();
}

}  // namespace

PlaybackAids& PlaybackAids::Instance() {
    static PlaybackAids instance;
    return instance;
}

void PlaybackAids::Load() {
    QSettings settings;
    m_assistTick =
        settings.value(QLatin1String(kAssistTickKey), app_settings::kAssistTickDefault).toBool();
    const int percent =
        settings.value(QLatin1String(kRateKey), app_settings::kPlaybackRatePercentDefault).toInt();
    // A hand-edited 80, or text that toInt turns into 0, is not in the list and becomes the
    // default of 100.
    m_ratePercent = IsOffered(percent) ? percent : app_settings::kPlaybackRatePercentDefault;
    emit changed();
}

void PlaybackAids::SetAssistTick(bool on) {
    m_assistTick = on;
    QSettings().setValue(QLatin1String(kAssistTickKey), on);
    emit changed();
}

void PlaybackAids::SetRatePercent(int percent) {
    if (!IsOffered(percent)) return;
    m_ratePercent = percent;
    QSettings().setValue(QLatin1String(kRateKey), percent);
    // Emitted even for the rate already in use, so a menu item that unchecked itself when clicked
    // is checked again.
    emit changed();
}

}  // namespace stepwright
