#pragma once
// Whether chart windows show the density overview under the chart: one choice
// for the whole program, on until the user turns it off, remembered in the
// settings. Shaped as the other program-wide choices (PlaybackFollow).

#include <QObject>

namespace stepwright {

class OverviewSetting : public QObject {
    Q_OBJECT
public:
    static OverviewSetting& Instance();
    // Reads the remembered choice; the main window does so when it is made.
    void Load();
    bool IsOn() const { return m_on; }
    // Takes the choice and remembers it.
    void Set(bool on);

signals:
    void changed(bool on);

private:
    bool m_on = true;
};

}  // namespace stepwright
