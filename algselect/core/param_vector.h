#pragma once
// A tab's fields and combos turned into its task's parameter vector and back. The ui reads and
// writes the controls; these functions hold the codes: homogeneity item × 7 + 7, criterion item ×
// 5 + 5, and the fields in table order.

#include <optional>
#include <span>
#include <vector>

#include "algselect/core/case_base.h"

namespace algselect {

// Where a build stopped: the first bad entry in the order fields, homogeneity, criterion.
struct BuildFailure {
    enum class Entry { Field, Homogeneity, Criterion };
    Entry entry = Entry::Field;
    int field_index = -1;  // index in the parameter field table, for Entry::Field
};

struct VectorBuild {
    bool ok = false;
    ParamVector vector = Matrix(1, 9);
    BuildFailure failure;
};

// `field_checks`: the range-check result of each of the group's fields in index order (the value,
// or a negative code for an empty, unreadable or out-of-range entry). `homogeneity_item` is ignored
// for routing, whose element 7 is a field. An item index of -1 means no item chosen.
VectorBuild BuildParamVector(TaskGroup group, std::span<const double> field_checks,
                             int homogeneity_item, int criterion_item);

// What the group's controls show for a vector, or for none: field values (nullopt: empty text) in
// the group's field order, and the item index of each combo (-1: no item).
struct VectorShow {
    std::vector<std::optional<double>> fields;
    int homogeneity_item = -1;  // stays -1 for routing
    int criterion_item = -1;
};

VectorShow ShowParamVector(TaskGroup group, const ParamVector* vector);

// Item index from a stored code: code / step - 1 truncated toward zero, and -1 when that is not an
// item of a three-item combo.
int ItemFromCode(double code, int step);

}  // namespace algselect
