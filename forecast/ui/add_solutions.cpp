/*
 * Lets the user choose which further values of the varied input join the solution list. It runs
 * only after graphs were drawn, which is when GraphWindowsOpen becomes 1. While the dialog is
 * open, clicks gather in AddSelection; the marked variants are added once it has closed.
 */
#include "forecast/ui/add_solutions.h"

#include "forecast/core/add_variants.h"
#include "forecast/ui/app_context.h"
#include "forecast/ui/dialog_controls.h"
#include "forecast/ui/routines.h"

namespace forecast::ui {

namespace {

using namespace dialog_controls;

// Further values count from 2, so k = 2 maps to ADD_FIRST_BOX_ID itself and k = 4 to the id two
// above it.
int box_id(int k) {
    return ADD_FIRST_BOX_ID + (k - 2);
}

}  // namespace

platform::DialogResource add_solutions_dialog() {
    platform::DialogResource d = resource(ADD_DIALOG, ADD_DIALOG_CAPTION, 300, 206);
    d.controls.push_back(
        text(ADD_PROMPT_ID, ADD_PROMPT, {10, 6, 280, 42}, platform::TextAlign::Centre));
    for (int k = 2; k <= VALUE_COUNT; ++k) {
        platform::ControlSpec box = check_box(box_id(k), "", {110, 52 + 13 * (k - 2), 80, 11});
        box.text_left = true;
        d.controls.push_back(box);
    }
    d.controls.push_back(text(ADD_FIXED_LINE1_ID, "", {10, 148, 280, 10}));
    d.controls.push_back(text(ADD_FIXED_LINE2_ID, "", {10, 160, 280, 10}));
    d.controls.push_back(ok_button({125, 182, 50, 14}));
    return d;
}

// Rereads all boxes instead of toggling the clicked one, so unticking a box also clears its entry.
void ON_ADD_SELECTION(platform::Dialog& dialog, int, platform::CallbackKind) {
    ForecastState& s = app().state;
    for (int k = 2; k <= VALUE_COUNT; ++k) {
        s.AddSelection[k] = dialog.checked(box_id(k));
    }
}

void ADD_SOLUTIONS() {
    ForecastState& s = app().state;
    if (s.GraphWindowsOpen != 1) {
        return;
    }
    if (app().dialogs.find(ADD_DIALOG) == nullptr) {
        app().dialogs.add(add_solutions_dialog());
    }
    const AddDialogTexts texts = add_dialog_texts(s.ParamValues, s.VariedInput);
    // Marks of an earlier call must go first: the callback writes AddSelection only on a click, so
    // closing the dialog untouched would otherwise add the old choice again.
    clear_add_selection(s);
    {
        platform::Dialog dialog(app().dialogs, ADD_DIALOG);
        for (int k = 2; k <= VALUE_COUNT; ++k) {
            dialog.set_text(box_id(k), texts.box_captions[static_cast<std::size_t>(k - 2)]);
            dialog.set_checked(box_id(k), false);
            dialog.set_callback(box_id(k), ON_ADD_SELECTION);
        }
        dialog.set_text(ADD_FIXED_LINE1_ID, texts.fixed_line1);
        dialog.set_text(ADD_FIXED_LINE2_ID, texts.fixed_line2);
        dialog.run();
    }
    if (add_selected_variants(s).list_full) {
        app().frame.message_box(LIST_FULL_MESSAGE, LIST_FULL_CAPTION);
    }
}

}  // namespace forecast::ui
