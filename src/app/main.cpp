/*
 * Builds the Qt application and returns the editor's result as exit code.
 */
#include <QApplication>

#include "app/editor_main.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    return stepwright::RunEditor(application);
}
