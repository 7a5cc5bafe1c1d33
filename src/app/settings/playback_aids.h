#pragma once
// The playback aids a chart author turns on for the whole program: the assist
// tick on every note and the playback speed (100% down to 50%, same pitch).
// Remembered in the settings; views that play follow every change at once.

#include <QObject>
#include <array>

namespace stepwright {

class PlaybackAids : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 5> kRatePercents = {100, 90, 75, 60, 50};

    static PlaybackAids& Instance();
    // Reads the remembered choices; the main window does so when it is made.
    void Load();

    bool AssistTick() const { return m_assistTick; }
    void SetAssistTick(bool on);
    int RatePercent() const { return m_ratePercent; }
    // One of kRatePercents; anything else is ignored.
    void SetRatePercent(int percent);

signals:
    void changed();

private:
    bool m_assistTick = false;
    int m_ratePercent = 100;
};

}  // namespace stepwright
