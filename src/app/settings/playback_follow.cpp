/*
 * Binds a RememberedSwitch to the follow setting's key and default in one shared instance, which
 * holds that default until loaded.
 */
#include "app/settings/playback_follow.h"

#include "app/settings/app_settings.h"

namespace stepwright {

PlaybackFollow::PlaybackFollow()
    : RememberedSwitch(app_settings::kFollowPlayingRow, app_settings::kFollowPlayingRowDefault) {}

PlaybackFollow& PlaybackFollow::Instance() {
    static PlaybackFollow instance;
    return instance;
}

}  // namespace stepwright
