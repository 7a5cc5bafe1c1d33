/*
 * Keeps two playback choices for the whole program, the assist tick and the speed in percent, in
 * memory and in the settings. Each setter stores the value before it emits changed, so listeners
 * read the new state.
 */
#include "app/playback_aids.h"

#include <QSettings>
#include <algorithm>

namespace stepwright {

namespace {

const char* const kAssistTickKey = "Settings/AssistTick";
const char* const kRateKey = "Settings/PlaybackRatePercent";

bool IsOffered(int percent) {
    return std::find(PlaybackAids::kRatePercents.begin(), PlaybackAids::kRatePercents.end(), percent) !=
           PlaybackAids::kRatePercents.end();
}

}  // namespace

PlaybackAids& PlaybackAids::Instance() {
    static PlaybackAids instance;
    return instance;
}

void PlaybackAids::Load() {
    QSettings settings;
    assistTick_ = settings.value(QLatin1String(kAssistTickKey), false).toBool();
    const int percent = settings.value(QLatin1String(kRateKey), 100).toInt();
    // The settings can hold any number; one that is not offered counts as 100, without being
    // written back.
    ratePercent_ = IsOffered(percent) ? percent : 100;
    emit changed();
}

void PlaybackAids::SetAssistTick(bool on) {
    assistTick_ = on;
    QSettings().setValue(QLatin1String(kAssistTickKey), on);
    emit changed();
}

void PlaybackAids::SetRatePercent(int percent) {
    if (!IsOffered(percent)) return;
    ratePercent_ = percent;
    QSettings().setValue(QLatin1String(kRateKey), percent);
    emit changed();
}

}  // namespace stepwright
