#pragma once
// The editor's whole run after QApplication exists: start-up, the event loop,
// the end of a desktop session and the termination signals. The program's
// main calls it; a test process runs it the same way.

#include <functional>

class QApplication;

namespace stepwright {

class CStepwrightApp;

// `started` runs once the editor is up, before the event loop.
int RunEditor(QApplication& application, const std::function<void(CStepwrightApp&)>& started = {});

}  // namespace stepwright
