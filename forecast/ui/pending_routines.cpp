// Routines whose steps are not built yet: each does nothing, as a command that does not apply yet.

#include "forecast/ui/routines.h"

namespace forecast::ui {

void RUN_RANKING() {}
void SHOW_INITIAL_VALUES() {}
void VIEW_RANKED_SOLUTIONS() {}

}  // namespace forecast::ui
