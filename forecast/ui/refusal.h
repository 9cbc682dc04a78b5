#pragma once
// A refused entry of an input dialog: the dialog comes back on the field to correct, its text
// selected, every field the refusal names showing the text typed there rather than the stored
// value in its field format.

#include <vector>

#include "forecast/ui/routines.h"
#include "platform/dialogs/dialog.h"

namespace forecast::ui {

struct Refusal {
    int field_id = 0;
    FieldTexts typed;
};

// Puts the typed texts back and gives the refused field the focus.
void show_refusal(platform::Dialog& dialog, const Refusal& refusal);

// The texts of the fields `ids` as the dialog closed with them.
FieldTexts closed_texts(const platform::Dialog& dialog, const std::vector<int>& ids);

}  // namespace forecast::ui
