// Where the settings file is, the settings brought over from the old file,
// and the defaults written for the user to find.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/settings/app_settings.h"
#include "app/recovery/autosaver.h"
#include "app/shell/stepwright_app.h"
#include "app_test_support.h"

using namespace stepwright;

// Redirects the XDG config and state folders into a temporary folder, then checks what a program
// start and app_settings::Prepare() leave in the settings file there. The redirection runs once
// before the first test, and the config folder is emptied before each test, so no test sees
// another's settings. Values are written in inner scopes, so that the objects holding them are
// destroyed before the file is examined.
class SettingsFileTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir home_;

    QString NewFile() const {
        return home_.filePath(QStringLiteral("config/Stepwright/Stepwright.conf"));
    }
    QString OldFile() const {
        return home_.filePath(QStringLiteral(
            "config/로컬 응용 프로그램 마법사에서 생성된 응용 프로그램/Stepwright.conf"));
    }

private slots:
    // Before anything reads settings, so that they land under this folder
    // as they would under ~/.config.
    void initTestCase() {
        QVERIFY(home_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
        qputenv("XDG_STATE_HOME", QFile::encodeName(home_.filePath(QStringLiteral("state"))));
    }

    // Needed because settings are brought over only while the new file does not exist yet: a file
    // left by the start-up test would keep the old values out.
    void init() { QDir(home_.filePath(QStringLiteral("config"))).removeRecursively(); }

    void firstStartWritesEveryDefault() {
        {
            CStepwrightApp app;
            QVERIFY(Start(app));
            QCOMPARE(Autosaver::IntervalSetting(), 60);
        }
        QVERIFY(QFile::exists(NewFile()));
        QVERIFY(!QFile::exists(OldFile()));
        const QSettings file(NewFile(), QSettings::IniFormat);
        // Expected values are text, since an INI file gives its values back as strings: false
        // reads as "false", 100 as "100".
        const std::pair<const char*, QString> written[] = {
            {"Settings/AutosaveSeconds", "60"},      {"Settings/ShowWaveform", "false"},
            {"Settings/FollowPlayingRow", "false"},  {"Settings/AssistTick", "false"},
            {"Settings/PlaybackRatePercent", "100"}, {"Settings/LastOpenFolder", ""},
            {"Settings/WaveformStrength", "2"}};
        for (const auto& [key, value] : written) {
            // Asked before the value is compared, as a missing key also reads as an empty string
            // and LastOpenFolder would pass without having been written.
            QVERIFY2(file.contains(QLatin1String(key)), key);
            QCOMPARE(file.value(QLatin1String(key)).toString(), value);
        }
    }

    void oldSettingsAreBroughtOverOnce() {
        {
            QSettings old(app_settings::OldOrganization(), QStringLiteral("Stepwright"));
            // Shows that the redirection reached QSettings and that the old values land in the
            // file OldFile() names.
            QCOMPARE(old.fileName(), OldFile());
            old.setValue(QStringLiteral("Settings/AutosaveSeconds"), 15);
            old.setValue(QStringLiteral("Settings/ShowWaveform"), true);
            old.setValue(QStringLiteral("Recent File List/File1"),
                         QStringLiteral("/charts/봄날.ptn"));
        }
        app_settings::Prepare();
        {
            const QSettings file(NewFile(), QSettings::IniFormat);
            QCOMPARE(file.value(QStringLiteral("Settings/AutosaveSeconds")).toInt(), 15);
            QCOMPARE(file.value(QStringLiteral("Settings/ShowWaveform")).toBool(), true);
            QCOMPARE(file.value(QStringLiteral("Recent File List/File1")).toString(),
                     QStringLiteral("/charts/봄날.ptn"));
            // Not in the old file: its default.
            QCOMPARE(file.value(QStringLiteral("Settings/PlaybackRatePercent")).toInt(), 100);
        }
        // The old file is copied from, not moved.
        QVERIFY(QFile::exists(OldFile()));

        // The new file is the user's from now on: later changes to the old
        // one are not brought over again.
        QSettings(app_settings::OldOrganization(), QStringLiteral("Stepwright"))
            .setValue(QStringLiteral("Settings/AutosaveSeconds"), 30);
        // The temporary above has already written 30 to the old file, so a second import would
        // turn the 15 into 30.
        app_settings::Prepare();
        QCOMPARE(QSettings().value(QStringLiteral("Settings/AutosaveSeconds")).toInt(), 15);
    }
};

QTEST_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
