#pragma once

#include <QApplication>

namespace tarvo::ribbon::testing {

// One application for every test of the executable, on the offscreen platform unless the run
// names another; it stays alive until the process ends.
inline QApplication& app() {
    static int argc = 1;
    static char name[] = "qt_ribbon_tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

}  // namespace tarvo::ribbon::testing
