#pragma once
// A program-wide on/off choice kept in the settings file under one key, with
// the value it takes while the file has none. Held in memory, since views ask
// on every tick or paint; every change is said, so that menus and windows
// follow it however it was made.

#include <QObject>

namespace stepwright {

class RememberedSwitch : public QObject {
    Q_OBJECT
public:
    RememberedSwitch(const char* key, bool fallback);
    // Reads the remembered choice; the main window does so when it is made.
    void Load();
    bool IsOn() const { return m_on; }
    // Takes the choice and remembers it.
    void Set(bool on);

signals:
    void changed(bool on);

private:
    const char* m_key;
    bool m_fallback;
    bool m_on;
};

}  // namespace stepwright
