/*
 * Binds a RememberedSwitch to the overview's key and default in one shared instance, which holds
 * that default until loaded.
 */
#include "app/settings/overview_setting.h"

#include "app/settings/app_settings.h"

namespace stepwright {

OverviewSetting::OverviewSetting()
    : RememberedSwitch(app_settings::kShowOverview, app_settings::kShowOverviewDefault) {}

OverviewSetting& OverviewSetting::Instance() {
    static OverviewSetting instance;
    return instance;
}

}  // namespace stepwright
