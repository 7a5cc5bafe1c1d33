#pragma once
// Whether chart views show the song's waveform behind the columns: one
// choice for the whole program, off until the user turns it on, remembered
// in the settings. Views follow every change at once.

#include <QObject>

namespace stepwright {

class WaveformSetting : public QObject {
    Q_OBJECT
public:
    static WaveformSetting& Instance();
    // Reads the remembered choice; the main window does so when it is made.
    void Load();
    bool IsOn() const { return on_; }
    void Set(bool on);

signals:
    void changed(bool on);

private:
    bool on_ = false;
};

}  // namespace stepwright
