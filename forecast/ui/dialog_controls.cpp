/*
 * Fills the platform's dialog and control records from short argument lists and returns them by
 * value, with no shared state. A caller appends the controls to a resource's list and then
 * registers the resource with a dialog module.
 */
#include "forecast/ui/dialog_controls.h"

#include <string>

namespace forecast::ui::dialog_controls {

using platform::ControlKind;
using platform::ControlSpec;
using platform::DialogRect;
using platform::kNoId;

platform::DialogResource resource(int number, std::string_view caption, int width, int height,
                                  platform::DialogPlacement placement) {
    platform::DialogResource d;
    d.number = number;
    d.caption = std::string(caption);
    d.width = width;
    d.height = height;
    d.placement = placement;
    return d;
}

ControlSpec text(int id, std::string_view s, DialogRect r, platform::TextAlign align) {
    ControlSpec c{id, ControlKind::Text, std::string(s), r};
    c.align = align;
    return c;
}

// A frame gets kNoId, so it cannot be told apart from other unnumbered controls by id.
ControlSpec frame(DialogRect r, std::string_view title) {
    return ControlSpec{kNoId, ControlKind::Frame, std::string(title), r};
}

// The button starts without text; its caption has to be set later through its id. The group number
// is what separates independent choices within one dialog.
ControlSpec radio(int id, int group, DialogRect r, bool multiline) {
    ControlSpec c{id, ControlKind::RadioButton, "", r, group};
    c.multiline = multiline;
    return c;
}

ControlSpec edit(int id, DialogRect r) {
    return ControlSpec{id, ControlKind::Edit, "", r};
}

ControlSpec check_box(int id, std::string_view s, DialogRect r) {
    return ControlSpec{id, ControlKind::CheckBox, std::string(s), r};
}

ControlSpec push_button(int id, std::string_view s, DialogRect r, bool default_button) {
    return ControlSpec{id,
                       default_button ? ControlKind::DefaultPushButton : ControlKind::PushButton,
                       std::string(s), r};
}

ControlSpec ok_button(DialogRect r) {
    return push_button(kOkButton, "OK", r, true);
}

}  // namespace forecast::ui::dialog_controls
