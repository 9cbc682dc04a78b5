#include "forecast/ui/app_context.h"

#include <stdexcept>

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
    // Checked in every build: a routine run without the program's windows must not read through
    // a null context.
    if (g_current == nullptr) {
        throw std::logic_error(
            "Внутренняя ошибка: данные программы ещё не созданы или уже удалены");
    }
    return *g_current;
}

}  // namespace forecast::ui
