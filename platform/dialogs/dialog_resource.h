#pragma once
// Dialog resources: a dialog described as a table of controls, registered by the program under its
// resource number and built from the table whenever it is loaded.

#include <string>
#include <vector>

namespace platform {

// Controls without an id of their own (static texts and frames that the program never addresses).
inline constexpr int kNoId = -1;

enum class ControlKind {
    PushButton,
    DefaultPushButton,  // pressed by Enter
    Text,               // a static label
    Edit,               // one line, scrolls horizontally as the text grows
    CheckBox,
    RadioButton,
    Frame,  // a group frame with an optional title
};

enum class TextAlign { Left, Centre, Right };

// A rectangle in dialog units: a quarter of the dialog font's mean character width across, an
// eighth of its height down, from the dialog's upper left corner.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ControlSpec {
    int id = kNoId;
    ControlKind kind = ControlKind::Text;
    std::string text;  // "\r" starts a new line
    DialogRect rect;
    int group = 0;  // radio buttons of one group are one choice
    TextAlign align = TextAlign::Left;
    bool multiline = false;  // a button text wrapped to the control's width
    bool text_left = false;  // a check box or radio button with its text left of the box
};

enum class DialogPlacement { Centred, TopLeftOfOwner };

struct DialogResource {
    int number = 0;
    std::string caption;
    int width = 0;  // dialog units
    int height = 0;
    DialogPlacement placement = DialogPlacement::Centred;
    std::string font_face = "MS Sans Serif";
    int font_points = 8;
    std::vector<ControlSpec> controls;
};

}  // namespace platform
