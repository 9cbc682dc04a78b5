// Routines whose steps are not built yet: each does nothing, as a command that does not apply yet.

#include "forecast/ui/routines.h"

namespace forecast::ui {

void BUILD_SERIES() {}
void SHOW_DETAILED_VIEW() {}
void SHOW_GENERAL_VIEW() {}
void ADD_SOLUTIONS() {}

}  // namespace forecast::ui
