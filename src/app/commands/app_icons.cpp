/*
 * Builds the application, document and toolbar icons from the XPM images in the program's
 * resources. Each way to an icon registers the resources first, so callers need no set-up call of
 * their own.
 */
#include "app/commands/app_icons.h"

#include <QString>

#include "app/commands/command_ids.h"

// The resources live in a static library: they must be registered by name,
// which only works from the global namespace.
static void RegisterAppResources() {
    // The initialiser of a local static runs once, on the first call; later calls pass straight
    // through.
    static const bool registered = [] {
        Q_INIT_RESOURCE(app);
        return true;
    }();
    (void)registered;
}

namespace stepwright {

namespace {

QIcon SizedIcon(const char* base) {
    RegisterAppResources();
    QIcon icon;
    // For "document" this adds :/app/document-16.xpm, then the 32 and 48 files, and QIcon chooses
    // among them by the size asked for.
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/app/%1-%2.xpm").arg(QLatin1String(base)).arg(size));
    return icon;
}

}  // namespace

QIcon ApplicationIcon() { return SizedIcon("stepwright"); }
QIcon DocumentIcon() { return SizedIcon("document"); }

QIcon ToolbarIcon(int id) {
    RegisterAppResources();
    const char* name = nullptr;
    switch (id) {
        case cmd::FileNew: name = "new"; break;
        case cmd::FileOpen: name = "open"; break;
        case cmd::FileSave: name = "save"; break;
        case cmd::EditCut: name = "cut"; break;
        case cmd::EditCopy: name = "copy"; break;
        case cmd::EditPaste: name = "paste"; break;
        case cmd::FilePrint: name = "print"; break;
        case cmd::AppAbout: name = "about"; break;
        default: return {};
    }
    return QIcon(QStringLiteral(":/app/tool-%1.xpm").arg(QLatin1String(name)));
}

}  // namespace stepwright
