#pragma once
// Whether chart views scroll to keep the playing row in sight: one choice for
// the whole program, off until the user turns it on, remembered in the
// settings. Views ask on every playback tick, so the choice is held in memory.

namespace stepwright {

class PlaybackFollow {
public:
    // Reads the remembered choice; the main window does so when it is made.
    static void Load();
    static bool IsOn();
    // Takes the choice and remembers it.
    static void Set(bool on);
};

}  // namespace stepwright
