#pragma once
// Test aid: the one QApplication of a test binary, made before the first test and ended after the
// last, so widget tests need no main of their own. Include it from any test file of a binary that
// drives widgets; application() hands it to code that wants it.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace platform::testing {

class QtApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        // Tests close frames freely; the application lives until the binary ends.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override { app_.reset(); }

  private:
    std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

inline QApplication& application() {
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

}  // namespace platform::testing
