// The program's context is there only while its windows are: asked for outside that time, it
// fails clearly in every build instead of handing out a null reference.

#include <gtest/gtest.h>

#include <stdexcept>

#include "forecast/ui/app_context.h"
#include "platform/frame/frame.h"
#include "platform/testing/qt_application.h"

namespace forecast::ui {
namespace {

TEST(AppContext, IsThereOnlyWhileItLives) {
    EXPECT_THROW(app(), std::logic_error);
    {
        platform::Frame frame("tarvo_cad");
        AppContext context(frame);
        EXPECT_EQ(&app(), &context);
    }
    EXPECT_THROW(app(), std::logic_error);
}

}  // namespace
}  // namespace forecast::ui
