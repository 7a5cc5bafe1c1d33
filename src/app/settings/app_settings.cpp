#include "app/settings/app_settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace stepwright::app_settings {

std::vector<std::pair<QString, QVariant>> Defaults() {
    return {
        {QLatin1String(kAutosaveSeconds), kAutosaveSecondsDefault},
        {QLatin1String(kShowWaveform), kShowWaveformDefault},
        {QLatin1String(kWaveformStrength), kWaveformStrengthDefault},
        {QLatin1String(kFollowPlayingRow), kFollowPlayingRowDefault},
        {QLatin1String(kAssistTick), kAssistTickDefault},
        {QLatin1String(kPlaybackRatePercent), kPlaybackRatePercentDefault},
        {QLatin1String(kDefaultSpeed), kDefaultSpeedDefault},
        {QLatin1String(kChartViewsKept), kChartViewsKeptDefault},
        {QLatin1String(kShowOverview), kShowOverviewDefault},
        {QLatin1String(kTestPlaySpeed), kTestPlaySpeedDefault},
        {QLatin1String(kTestPlayAutoplay), kTestPlayAutoplayDefault},
        {QLatin1String(kRecordLatencyMs), kRecordLatencyMsDefault},
        {QLatin1String(kRecordGrid), kRecordGridDefault},
        {QLatin1String(kLastOpenFolder), QString()},
        {QLatin1String(kLanguage), QLatin1String(kLanguageDefault)},
    };
}

QString OldOrganization() {
    return QStringLiteral(
        "로컬 응용 프로그램 마법사에서 생성된 응용 프로그램");  // not translated: a settings folder's name
}

void Prepare() {
    QCoreApplication::setOrganizationName(QLatin1String(kOrganization));
    QCoreApplication::setApplicationName(QLatin1String(kApplication));

    QSettings settings;
    // Copied once, while the new file does not exist yet; afterwards the new
    // file is the user's and the old one is never read again. The old file
    // stays: an older build of the editor still run beside this one keeps
    // its settings, and nothing is lost if this copy cannot be written.
    if (!QFileInfo::exists(settings.fileName())) {
        const QSettings old(OldOrganization(), QLatin1String(kApplication));
        if (QFileInfo::exists(old.fileName()))
            for (const QString& key : old.allKeys()) settings.setValue(key, old.value(key));
    }
    // Every start, not only the first: a setting added in a later version
    // shows up in a file written by an earlier one too.
    for (const auto& [key, value] : Defaults())
        if (!settings.contains(key)) settings.setValue(key, value);
    settings.sync();
}

}  // namespace stepwright::app_settings
