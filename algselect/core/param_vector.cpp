/*
 * Maps a tab's entries to the nine numbers of a parameter vector and maps stored vectors back to
 * what the controls show. BuildParamVector stops at the first bad entry and names it, and ok turns
 * true after the last check. ShowParamVector undoes the combo codes through ItemFromCode, so a
 * changed formula on one side needs the same change on the other.
 */
#include "algselect/core/param_vector.h"

#include <cmath>

namespace algselect {

namespace {

constexpr int kComboItems = 3;

}  // namespace

int ItemFromCode(double code, int step) {
    // Code 14 with step 7 gives 14 / 7 - 1 = 1, the second item. Code 0 gives -1 and is refused,
    // as is NaN, which fails both comparisons of the test below.
    double item = std::trunc(code / step - 1);
    // Checked before the conversion: a stray code in a file must not become an out-of-range int.
    if (!(item >= 0 && item < kComboItems)) {
        return -1;
    }
    return static_cast<int>(item);
}

VectorBuild BuildParamVector(TaskGroup group, std::span<const double> field_checks,
                             int homogeneity_item, int criterion_item) {
    const TaskGroupInfo& info = GroupInfo(group);
    VectorBuild build;
    for (int k = 0; k < info.field_count; ++k) {
        double value = static_cast<std::size_t>(k) < field_checks.size()
                           ? field_checks[static_cast<std::size_t>(k)]
                           : -1;
        if (value < 0) {
            build.failure = {BuildFailure::Entry::Field, info.first_field + k};
            return build;
        }
        build.vector.data[static_cast<std::size_t>(k)] = value;
    }
    if (info.homogeneity_combo != nullptr) {
        // Items 0, 1 and 2 give 7, 14 and 21; no item (-1) gives 0 and is caught below.
        double code = homogeneity_item * 7.0 + 7;
        if (code < 1) {
            build.failure = {BuildFailure::Entry::Homogeneity, -1};
            return build;
        }
        build.vector.data[7] = code;
    }
    double code = criterion_item * 5.0 + 5;
    if (code < 1) {
        build.failure = {BuildFailure::Entry::Criterion, -1};
        return build;
    }
    build.vector.data[8] = code;
    build.ok = true;
    return build;
}

VectorShow ShowParamVector(TaskGroup group, const ParamVector* vector) {
    const TaskGroupInfo& info = GroupInfo(group);
    VectorShow show;
    // Sized before the vector is checked, so a missing one still yields an empty text per field.
    show.fields.assign(static_cast<std::size_t>(info.field_count), std::nullopt);
    if (vector == nullptr || vector->data.size() < 9) {
        return show;
    }
    for (int k = 0; k < info.field_count; ++k) {
        show.fields[static_cast<std::size_t>(k)] = vector->data[static_cast<std::size_t>(k)];
    }
    if (info.homogeneity_combo != nullptr) {
        show.homogeneity_item = ItemFromCode(vector->data[7], 7);
    }
    show.criterion_item = ItemFromCode(vector->data[8], 5);
    return show;
}

}  // namespace algselect
