/*
 * Moves one task group's parameters between the controls of its tab and a ParamVector. GroupInfo
 * gives the run of fields a group owns, and the two combo functions give its selections. Building
 * passes field checks and item indices to BuildParamVector and turns a failure into a tab change
 * and a focus move; showing takes texts and items from ShowParamVector.
 */
#include "algselect/ui/param_vector_controls.h"

#include <vector>

#include "algselect/core/number_text.h"
#include "algselect/core/param_vector.h"
#include "algselect/ui/main_window.h"
#include "platform/app/refused_control.h"

namespace algselect {

// Routing has no such combo and yields null, so callers must test the result before using it.
platform::ComboBox* HomogeneityCombo(const TForm1& form, TaskGroup group) {
    switch (group) {
        case TaskGroup::Partitioning:
            return form.ComboBox2;
        case TaskGroup::Placement:
            return form.ComboBox4;
        case TaskGroup::Routing:
            break;
    }
    return nullptr;
}

platform::ComboBox* CriterionCombo(const TForm1& form, TaskGroup group) {
    switch (group) {
        case TaskGroup::Partitioning:
            return form.ComboBox3;
        case TaskGroup::Placement:
            return form.ComboBox7;
        case TaskGroup::Routing:
            break;
    }
    // This is routing's own combo, not just a fallback, so the result is never null for want of a
    // case.
    return form.ComboBox5;
}

bool BuildGroupVector(TForm1& form, TaskGroup group, ParamVector& target) {
    const TaskGroupInfo& info = GroupInfo(group);
    std::vector<double> checks;
    for (int k = 0; k < info.field_count; ++k) {
        checks.push_back(form.CheckFieldRange(info.first_field + k));
    }
    platform::ComboBox* homogeneity = HomogeneityCombo(form, group);
    platform::ComboBox* criterion = CriterionCombo(form, group);
    // The checks are in field order, entry k belonging to field first_field + k. Routing passes -1
    // for the homogeneity combo it does not have.
    const VectorBuild build =
        BuildParamVector(group, checks, homogeneity != nullptr ? homogeneity->ItemIndex() : -1,
                         criterion->ItemIndex());
    if (build.ok) {
        target = build.vector;
        return true;
    }
    // The tab is switched before the focus moves, since a control on a page that is not showing
    // cannot take the focus.
    form.PageControl1->SetActivePage(form.TabOf(group));
    QWidget* bad = nullptr;
    switch (build.failure.entry) {
        case BuildFailure::Entry::Field:
            bad = form.FieldEdit(build.failure.field_index);
            break;
        case BuildFailure::Entry::Homogeneity:
            bad = homogeneity;
            break;
        case BuildFailure::Entry::Criterion:
            bad = criterion;
            break;
    }
    platform::FocusRefusedControl(bad);
    return false;
}

void ShowGroupVector(TForm1& form, TaskGroup group, const ParamVector* vector,
                     int algorithm_index) {
    const TaskGroupInfo& info = GroupInfo(group);
    const VectorShow show = ShowParamVector(group, vector);
    for (int k = 0; k < info.field_count; ++k) {
        const auto& value = show.fields[static_cast<std::size_t>(k)];
        // A value that is absent becomes an empty text, which is how a null vector empties the
        // fields.
        const std::string text = value ? NumberToFieldText(*value, form.DecSep) : std::string();
        if (platform::Edit* edit = form.FieldEdit(info.first_field + k)) {
            edit->setText(QString::fromStdString(text));
        }
    }
    if (platform::ComboBox* homogeneity = HomogeneityCombo(form, group)) {
        homogeneity->SetItemIndex(show.homogeneity_item);
    }
    CriterionCombo(form, group)->SetItemIndex(show.criterion_item);
    // An index of -2 fails the first test, while -1 and 0 pass it. With the panel hidden, as in
    // decision mode, the combo keeps its item whatever the index.
    if (algorithm_index >= -1 && !form.AlgorithmPanel(group)->isHidden()) {
        form.AlgorithmCombo(group)->SetItemIndex(algorithm_index);
    }
}

}  // namespace algselect
