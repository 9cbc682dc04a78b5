#pragma once
// The main window started in a program folder of its own with the help pop-ups off, shown and
// active, for the tests that work its menus and controls.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "algselect/tests/ui/ui_test_support.h"
#include "algselect/ui/main_window.h"

namespace algselect::testing {

class ShownMainWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        UseRussianLocale();
        folder.WriteBytes("NoneHelp", "");
        form = std::make_unique<TForm1>(folder.path());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    ProgramFolder folder;
    std::unique_ptr<TForm1> form;
};

}  // namespace algselect::testing
