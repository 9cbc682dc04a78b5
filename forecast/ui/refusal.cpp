/*
 * Copies field texts out of a dialog into a map keyed by control id, and writes such a map back
 * before focusing one field.
 */
#include "forecast/ui/refusal.h"

namespace forecast::ui {

void show_refusal(platform::Dialog& dialog, const Refusal& refusal) {
    // An empty map changes no text; only the focus moves.
    for (const auto& [id, text] : refusal.typed) {
        dialog.set_text(id, text);
    }
    dialog.focus_control(refusal.field_id);
}

FieldTexts closed_texts(const platform::Dialog& dialog, const std::vector<int>& ids) {
    FieldTexts texts;
    for (const int id : ids) {
        texts[id] = dialog.text(id);
    }
    return texts;
}

}  // namespace forecast::ui
