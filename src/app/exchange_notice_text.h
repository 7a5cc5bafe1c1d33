#pragma once
// The editor's Korean wording of what an import or export could not carry;
// the command-line tool says the same facts in English.

#include <QString>

#include "core/exchange/exchange_notice.h"

namespace stepwright {

// With "줄 N: " in front when it names a line. The chart of a song pack is
// left to the caller, which knows it by its window's title.
QString KoreanText(const exchange::Notice& notice);

}  // namespace stepwright
