#pragma once
// The one application context of the forecasting program's windows: the program-wide state, the
// frame its routines draw into and the dialog module with the program's dialog resources.

#include "forecast/core/ranking.h"
#include "forecast/core/state.h"
#include "platform/dialogs/dialog_module.h"
#include "platform/frame/frame.h"

namespace forecast::ui {

class AppContext {
  public:
    // Registers every dialog resource of the program and becomes app() while it lives.
    explicit AppContext(platform::Frame& frame);
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    platform::Frame& frame;
    platform::DialogModule dialogs;
    ForecastState state;
    RankingState ranking;
};

// The context of the running program; there is exactly one while the program's windows exist.
// Throws std::logic_error when there is none.
AppContext& app();

}  // namespace forecast::ui
