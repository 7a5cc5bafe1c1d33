#pragma once
// Whether chart views scroll to keep the playing row in sight: one choice for
// the whole program, off until the user turns it on, remembered in the
// settings.

#include "app/settings/remembered_switch.h"

namespace stepwright {

class PlaybackFollow : public RememberedSwitch {
public:
    static PlaybackFollow& Instance();

private:
    PlaybackFollow();
};

}  // namespace stepwright
