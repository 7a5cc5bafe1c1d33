#pragma once
// The editor's wording of why an import or export was refused, in the shown
// language; the command-line tool says the same facts in English.

#include <QString>
#include <functional>

#include "core/exchange/exchange_refusal.h"

namespace stepwright {

// The file on a line of its own, then the reason with "N번째 줄: " and the
// like in front. `chartTitle` names the chart of a song pack (by default
// "차트 N").
QString ShownText(const exchange::Refusal& refusal,
                  const std::function<QString(int chart)>& chartTitle = nullptr);

// What the system's error number means, for the files that could not be
// opened, read or saved.
QString SystemErrorText(int error);

}  // namespace stepwright
