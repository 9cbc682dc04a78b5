#include "forecast/ui/main_program.h"

#include <string>

#include "forecast/ui/app_context.h"
#include "forecast/ui/routines.h"

namespace forecast::ui {

void MAIN_PROGRAM() {
    platform::Frame& frame = app().frame;
    // The layer shows the status bar at start, so the toggle hides it.
    frame.toggle_status_bar();
    platform::WindowConfig config;
    config.title = std::string(kProgramTitle);
    if (!frame.configure(config)) {
        frame.configure(config);
    }
    platform::GraphicsWindow& window = frame.current();
    window.set_background_colour(kBackgroundColour);
    window.clear();
    // Right clicks in the main window are taken and ignored for the rest of the run.
    frame.wait_mouse_events(platform::MouseEventKind::RightButtonDown, [] {});
}

}  // namespace forecast::ui
