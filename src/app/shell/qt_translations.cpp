#include "app/shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace stepwright {

bool InstallQtTranslations(QCoreApplication& application, const QString& folder) {
    // The application owns it, as long as it may be asked for texts.
    auto* translator = new QTranslator(&application);
    if (!translator->load(
            QStringLiteral("qtbase_ko"),
            folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder) ||
        !application.installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace stepwright
