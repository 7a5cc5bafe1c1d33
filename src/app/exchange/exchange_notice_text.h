#pragma once
// The editor's Korean wording of what an import or export could not carry;
// the command-line tool says the same facts in English.

#include <QString>
#include <QStringList>

#include "core/exchange/exchange_notice.h"

namespace stepwright {

// With "줄 N: " in front when it names a line. The chart of a song pack is
// left to the caller, which knows it by its window's title.
QString KoreanText(const exchange::Notice& notice);

// Fills "%1", "%2", ... in one pass, so that an argument holding "%2" stays
// as it is.
QString FilledSentence(const QString& sentence, const QStringList& args);

}  // namespace stepwright
