/*
 * Holds the follow choice in memory and in the settings. Set writes the settings even when the
 * value is the same, but emits changed just for a real change; Load emits nothing.
 */
#include "app/playback_follow.h"

#include <QSettings>

#include "app/app_settings.h"

namespace stepwright {

PlaybackFollow& PlaybackFollow::Instance() {
    static PlaybackFollow instance;
    return instance;
}

void PlaybackFollow::Load() {
    on_ = QSettings()
              .value(QLatin1String(app_settings::kFollowPlayingRow),
                     app_settings::kFollowPlayingRowDefault)
              .toBool();
}

void PlaybackFollow::Set(bool on) {
    QSettings().setValue(QLatin1String(app_settings::kFollowPlayingRow), on);
    if (on == on_) return;
    on_ = on;
    emit changed(on);
}

}  // namespace stepwright
