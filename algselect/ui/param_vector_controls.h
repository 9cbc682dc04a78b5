#pragma once
// A task tab's fields and combo boxes read into its parameter vector and filled from one: the
// builders and shows that the record bar and the decision share.

#include "algselect/core/case_base.h"

namespace platform {
class ComboBox;
}

namespace algselect {

class TForm1;

// The tab's homogeneity combo (none for routing) and criterion combo.
platform::ComboBox* HomogeneityCombo(const TForm1& form, TaskGroup group);
platform::ComboBox* CriterionCombo(const TForm1& form, TaskGroup group);

// Builds the group's vector into `target`. On the first bad entry (a field that is empty, not a
// number or out of range, a combo with no item) the group's tab becomes active, that entry takes
// the focus, `target` is left as it was and the result is false.
bool BuildGroupVector(TForm1& form, TaskGroup group, ParamVector& target);

// Fills the group's fields and combos from the vector, or empties them when there is none. An
// algorithm index of -1 or more also sets the algorithm combo while its panel is shown; -2
// leaves it alone.
void ShowGroupVector(TForm1& form, TaskGroup group, const ParamVector* vector, int algorithm_index);

}  // namespace algselect
