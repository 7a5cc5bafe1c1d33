#include <QApplication>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QTranslator>

#include "app/stepwright_app.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Qt's own dialogs in Korean where the translation is installed.
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_ko"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&qtTranslator);

    stepwright::CStepwrightApp app;
    if (!app.InitInstance(application.arguments().mid(1))) return 1;
    // Logging out asks about unsaved charts as closing the window does.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, [&app](QSessionManager& manager) {
        if (manager.allowsInteraction() && !app.SaveAllModified()) manager.cancel();
        manager.release();
    });
    return application.exec();
}
