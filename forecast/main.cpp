// tarvo_cad: forecasting of a module's switching-field parameters and ranking of candidate
// solutions.

#include <QApplication>

#include "forecast/ui/app_context.h"
#include "forecast/ui/routines.h"
#include "platform/app/application.h"
#include "platform/frame/frame.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::SetUpProgram();
    platform::Frame frame;
    forecast::ui::AppContext context(frame);
    // The menu set-up runs before the frame is shown; a failure is reported and start-up goes on.
    const bool menus_built = forecast::ui::INITIALSETTINGS();
    frame.start(menus_built, forecast::ui::MAIN_PROGRAM);
    return QApplication::exec();
}
