/*
 * Answers help and version requests from the raw arguments, checks the language option, and only
 * then creates QApplication and hands over to RunEditor, whose result becomes the exit code.
 */
#include <QApplication>
#include <QStringList>
#include <cstring>
#include <iostream>
#include <optional>

#include "app/settings/ui_language.h"
#include "app/shell/editor_main.h"
#include "stepwright_version.h"

namespace {

const char* const kUsage =
    "usage: stepwright [--lang en|ko] [CHART.ptn...]\n"
    "\n"
    "Stepwright, an editor of step charts (.ptn). Opens each chart given,\n"
    "or a new chart when none is.\n"
    "\n"
    "  --lang en    the interface in English for this run (ko: Korean);\n"
    "               the menu View > 언어 / Language keeps a choice\n"  // not translated: the menu's name
    "  --help       print this and end\n"
    "  --version    print the version and end\n"
    "\n"
    "Qt's own options (-platform, -style, ...) are taken as well.\n";

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before any window system is needed.
    for (int i = 1; i < argc; ++i) {
        // Ends the search for options: in "stepwright -- --help" the last argument does not print
        // the usage.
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
    // A wrong --lang is told before any window opens; the editor takes the
    // language itself from the same arguments.
    QStringList arguments;
    // QApplication does not exist yet, so the list is built from argv, without the program name.
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    std::optional<stepwright::UiLanguage> language;
    if (!stepwright::TakeLanguageOption(arguments, &language)) {
        std::cerr << stepwright::kLanguageOptionFault << kUsage;
        // Differs from the 1 that RunEditor returns when start-up fails.
        return 2;
    }
    // Qt takes its own options out of argc and argv here, so RunEditor does not meet them among
    // the arguments.
    QApplication application(argc, argv);
    return stepwright::RunEditor(application);
}
