#pragma once
// The editor's wording of what an import or export could not carry, in the
// shown language; the command-line tool says the same facts in English.

#include <QString>
#include <QStringList>

#include "core/exchange/exchange_notice.h"

namespace stepwright {

// With "N번째 줄: " in front when it names a line. The chart of a song pack is
// left to the caller, which knows it by its window's title.
QString ShownText(const exchange::Notice& notice);

// Fills "%1", "%2", ... in one pass, so that an argument holding "%2" stays
// as it is.
QString FilledSentence(const QString& sentence, const QStringList& args);

}  // namespace stepwright
