#include "app/playback_follow.h"

#include <QSettings>

#include "app/app_settings.h"

namespace stepwright {

namespace {

const char* const kKey = app_settings::kFollowPlayingRow;
bool g_on = false;

}  // namespace

void PlaybackFollow::Load() { g_on = QSettings().value(QLatin1String(kKey), app_settings::kFollowPlayingRowDefault).toBool(); }

bool PlaybackFollow::IsOn() { return g_on; }

void PlaybackFollow::Set(bool on) {
    g_on = on;
    QSettings().setValue(QLatin1String(kKey), on);
}

}  // namespace stepwright
