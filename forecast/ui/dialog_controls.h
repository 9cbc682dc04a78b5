#pragma once
// Builders of the program's dialog resources: a dialog and each kind of control it is built from,
// so every resource table reads as a list of controls.

#include <string_view>

#include "platform/dialogs/dialog_resource.h"

namespace forecast::ui {

// The default push button "OK" of every dialog.
inline constexpr int kOkButton = 1;

namespace dialog_controls {

platform::DialogResource resource(
    int number, std::string_view caption, int width, int height,
    platform::DialogPlacement placement = platform::DialogPlacement::Centred);

platform::ControlSpec text(int id, std::string_view s, platform::DialogRect r,
                           platform::TextAlign align = platform::TextAlign::Left);
platform::ControlSpec frame(platform::DialogRect r, std::string_view title = "");
platform::ControlSpec radio(int id, int group, platform::DialogRect r, bool multiline = false);
platform::ControlSpec edit(int id, platform::DialogRect r);
platform::ControlSpec check_box(int id, std::string_view s, platform::DialogRect r);
platform::ControlSpec push_button(int id, std::string_view s, platform::DialogRect r,
                                  bool default_button = false);
platform::ControlSpec ok_button(platform::DialogRect r);

}  // namespace dialog_controls

}  // namespace forecast::ui
