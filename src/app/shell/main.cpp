#include <QApplication>
#include <cstring>
#include <iostream>

#include "app/shell/editor_main.h"
#include "stepwright_version.h"

namespace {

const char* const kUsage =
    "usage: stepwright [CHART.ptn...]\n"
    "\n"
    "Stepwright, an editor of step charts (.ptn). Opens each chart given,\n"
    "or a new chart when none is.\n"
    "\n"
    "  --help       print this and end\n"
    "  --version    print the version and end\n"
    "\n"
    "Qt's own options (-platform, -style, ...) are taken as well.\n";

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before any window system is needed.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) break;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << kUsage;
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "stepwright " << stepwright::kVersion << "\n";
            return 0;
        }
    }
    QApplication application(argc, argv);
    return stepwright::RunEditor(application);
}
