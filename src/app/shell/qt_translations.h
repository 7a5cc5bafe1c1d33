#pragma once
// Qt's own texts (standard buttons, file and print dialogs, "Show Details...")
// in the program's language, Korean.

#include <QString>

class QCoreApplication;

namespace stepwright {

// Installs Qt's Korean translations (Debian's qt6-translations-l10n) from the
// folder, Qt's own when none is given, for the application's lifetime; false,
// and Qt's English kept, when they are not there.
bool InstallQtTranslations(QCoreApplication& application, const QString& folder = {});

}  // namespace stepwright
