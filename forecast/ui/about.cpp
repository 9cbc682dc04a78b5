/*
 * Shows the program's about text in an information box on the application's frame.
 */
#include "forecast/core/about_text.h"
#include "forecast/ui/app_context.h"
#include "forecast/ui/routines.h"

namespace forecast::ui {

void SHOW_ABOUT() {
    app().frame.message_box(about_text(), "TARVO-CAD", platform::MessageIcon::Information);
}

}  // namespace forecast::ui
