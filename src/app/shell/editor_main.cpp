#include "app/shell/editor_main.h"

#include <QApplication>
#include <QSessionManager>

#include "app/recovery/termination_signals.h"
#include "app/shell/stepwright_app.h"

namespace stepwright {

int RunEditor(QApplication& application, const std::function<void(CStepwrightApp&)>& started) {
    CStepwrightApp app;
    // Installed before start-up, whose dialogs may wait for the user.
    TerminationSignals terminations;
    QObject::connect(&terminations, &TerminationSignals::received, &app,
                     [&app] { app.EndWithoutAsking(); });
    if (!app.InitInstance(application.arguments().mid(1))) return 1;
    // Logging out asks about unsaved charts as closing the window does.
    QObject::connect(&application, &QGuiApplication::commitDataRequest,
                     [&app](QSessionManager& manager) {
                         if (!app.EndSession(manager.allowsInteraction())) manager.cancel();
                         manager.release();
                     });
    if (started) started(app);
    return application.exec();
}

}  // namespace stepwright
