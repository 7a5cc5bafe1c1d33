#pragma once
// One pump chart of a simfile laid on rows of ours.

#include <map>
#include <string>

#include "core/exchange/simfile.h"

namespace stepwright::exchange {

ImportResult ReadSimfileChart(const Simfile::Tags& song, const Simfile::Chart& chart,
                              SimfileKind kind);

}  // namespace stepwright::exchange
