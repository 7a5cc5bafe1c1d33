#include "app/settings/overview_setting.h"

#include <QSettings>

#include "app/settings/app_settings.h"

namespace stepwright {

OverviewSetting& OverviewSetting::Instance() {
    static OverviewSetting instance;
    return instance;
}

void OverviewSetting::Load() {
    const bool on =
        QSettings()
            .value(QLatin1String(app_settings::kShowOverview), app_settings::kShowOverviewDefault)
            .toBool();
    if (on == m_on) return;
    m_on = on;
    emit changed(on);
}

void OverviewSetting::Set(bool on) {
    QSettings().setValue(QLatin1String(app_settings::kShowOverview), on);
    if (on == m_on) return;
    m_on = on;
    emit changed(on);
}

}  // namespace stepwright
