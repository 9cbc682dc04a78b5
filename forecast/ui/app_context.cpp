/*
 * Publishes the context through app() only after both registrations, so the registering functions
 * must not call app().
 */
#include "forecast/ui/app_context.h"

#include <cassert>

#include "forecast/ui/input_dialogs.h"
#include "forecast/ui/ranking_dialogs.h"

namespace forecast::ui {

namespace {

AppContext* g_current = nullptr;

}  // namespace

AppContext::AppContext(platform::Frame& frame_) : frame(frame_), dialogs(frame_.client_area()) {
    register_input_dialogs(dialogs);
    register_ranking_dialogs(dialogs);
    g_current = this;
}

AppContext::~AppContext() {
    // A newer context may have replaced this one, and its pointer must survive.
    if (g_current == this) {
        g_current = nullptr;
    }
}

AppContext& app() {
    assert(g_current != nullptr);
    return *g_current;
}

}  // namespace forecast::ui
