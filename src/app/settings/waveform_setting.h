#pragma once
// Whether chart views show the song's waveform over the columns, and how
// strongly: one choice for the whole program, off and 보통 until the user
// changes them, remembered in the settings. Views follow every change at once.

#include <QObject>

#include "render/waveform_bands.h"

namespace stepwright {

class WaveformSetting : public QObject {
    Q_OBJECT
public:
    static WaveformSetting& Instance();
    // Reads the remembered choices; the main window does so when it is made.
    void Load();
    bool IsOn() const { return m_on; }
    void Set(bool on);
    WaveformStrength Strength() const { return m_strength; }
    void SetStrength(WaveformStrength strength);

    // The strength's number in the settings file (1 to 3), and back; a
    // number out of range reads as the default.
    static int StoredValue(WaveformStrength strength);
    static WaveformStrength FromStoredValue(int value);

signals:
    void changed(bool on);
    void strengthChanged(WaveformStrength strength);

private:
    bool m_on = false;
    WaveformStrength m_strength = WaveformStrength::Normal;
};

}  // namespace stepwright
