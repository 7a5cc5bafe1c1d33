#pragma once
// Whether chart views scroll to keep the playing row in sight: one choice for
// the whole program, off until the user turns it on, remembered in the
// settings. Views ask on every playback tick, so the choice is held in memory.
// Shaped as the other program-wide choices (WaveformSetting, PlaybackAids).

#include <QObject>

namespace stepwright {

class PlaybackFollow : public QObject {
    Q_OBJECT
public:
    static PlaybackFollow& Instance();
    // Reads the remembered choice; the main window does so when it is made.
    void Load();
    bool IsOn() const { return m_on; }
    // Takes the choice and remembers it.
    void Set(bool on);

signals:
    void changed(bool on);

private:
    bool m_on = false;
};

}  // namespace stepwright
