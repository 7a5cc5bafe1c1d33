#include "app/settings/playback_follow.h"

#include <QSettings>

#include "app/settings/app_settings.h"

namespace stepwright {

PlaybackFollow& PlaybackFollow::Instance() {
    static PlaybackFollow instance;
    return instance;
}

void PlaybackFollow::Load() {
    m_on = QSettings()
               .value(QLatin1String(app_settings::kFollowPlayingRow),
                      app_settings::kFollowPlayingRowDefault)
               .toBool();
}

void PlaybackFollow::Set(bool on) {
    QSettings().setValue(QLatin1String(app_settings::kFollowPlayingRow), on);
    if (on == m_on) return;
    m_on = on;
    emit changed(on);
}

}  // namespace stepwright
