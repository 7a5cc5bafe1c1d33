#pragma once
// Whether chart windows show the density overview under the chart: one choice
// for the whole program, on until the user turns it off, remembered in the
// settings.

#include "app/settings/remembered_switch.h"

namespace stepwright {

class OverviewSetting : public RememberedSwitch {
public:
    static OverviewSetting& Instance();

private:
    OverviewSetting();
};

}  // namespace stepwright
