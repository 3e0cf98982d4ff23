// Widget tests need one QApplication for the whole test program; GoogleTest's main creates none.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/environment_variable.h"
#include "tests/support/temp_folder.h"

namespace {

class QtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        // The windows keep per-user files; a test never touches the real user's.
        tarvo::testing::setenv("XDG_CONFIG_HOME", (home_ / "config").string().c_str(), 1);
        tarvo::testing::setenv("XDG_DATA_HOME", (home_ / "data").string().c_str(), 1);
#ifdef _WIN32
        tarvo::testing::setenv("APPDATA", (home_ / "appdata").string().c_str(), 1);
#endif
        // Offscreen unless the run names another platform; Wine passes no QT_* variable on.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "tarvo-widget-tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    tarvo::testing::TempFolder home_;
    QApplication* app_ = nullptr;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
