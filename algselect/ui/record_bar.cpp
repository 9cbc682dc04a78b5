// The record bar of the browse mode: paging through the active task's cases, and changing,
// deleting and adding them.

#include <QString>

#include "algselect/core/record_browser.h"
#include "algselect/ui/main_window.h"
#include "algselect/ui/param_vector_controls.h"

namespace algselect {

namespace {

// The browse position is kept here only as Edit16's text, so it must be set before ShowRecord is
// called.
std::string RecordText(const TForm1& form) {
    return form.Edit16->text().toStdString();
}

// "Добавить", or "Изменить" when a record is to be replaced.
void AddOrChange(TForm1& form, const std::optional<RecordLocation>& replaced) {
    const TaskGroup group = form.ActiveGroup();
    // A reference into the form: once the vector is built it stays stored there, even if the
    // algorithm check or AddRecord then fails.
    ParamVector& work = form.WorkVectors[static_cast<std::size_t>(group)];
    const int algorithm = form.AlgorithmCombo(group)->ItemIndex();
    // The build runs first, so a bad field gets the focus even when no algorithm is chosen either.
    if (!BuildGroupVector(form, group, work) || algorithm < 0) {
        form.ShowError("Неверный параметр!");
        return;
    }
    const std::optional<std::string> number =
        AddRecord(form.Cases, group, work, algorithm, replaced);
    if (!number) {
        form.ShowError("Неверный параметр!");
        return;
    }
    // ShowRecord reads the number back from Edit16, so it goes in first.
    form.Edit16->setText(QString::fromStdString(*number));
    form.ShowRecord();
    form.FocusFirstField();
}

}  // namespace

void TForm1::ShowRecord() {
    const TaskGroup group = ActiveGroup();
    // The qualifier picks the namespace's function; the bare name would find this member.
    const RecordShown shown = algselect::ShowRecord(Cases, group, RecordText(*this));
    Edit16->setText(QString::fromStdString(shown.record_text));
    if (shown.record) {
        // A record is addressed in two steps: the list of its algorithm class, then its position
        // in that list.
        const ParamVector& v = Cases.lists[static_cast<std::size_t>(shown.record->algorithm_class)]
                                          [shown.record->position];
        ShowGroupVector(*this, group, &v, shown.algorithm_item);
    } else {
        // With no record the null vector empties the fields, and -1 leaves the algorithm combo
        // without a choice.
        ShowGroupVector(*this, group, nullptr, -1);
    }
}

void TForm1::Button2Click() {
    // No number means there is nowhere to move: field, record and focus stay as they are.
    if (const auto number = RecordBack(RecordText(*this))) {
        Edit16->setText(QString::fromStdString(*number));
        ShowRecord();
        FocusFirstField();
    }
}

void TForm1::Button3Click() {
    if (const auto number = RecordForward(RecordText(*this))) {
        Edit16->setText(QString::fromStdString(*number));
        ShowRecord();
        FocusFirstField();
    }
}

void TForm1::Button4Click() {
    // The location found is passed on as the record to replace; when nothing is found, nothing is
    // changed or added.
    if (const auto at = LocateRecord(Cases, ActiveGroup(), RecordText(*this))) {
        AddOrChange(*this, at);
    }
}

void TForm1::Button5Click() {
    if (DeleteRecord(Cases, ActiveGroup(), RecordText(*this))) {
        // Edit16 still holds the same number, which is now looked up again in the changed lists.
        ShowRecord();
        FocusFirstField();
    }
}

void TForm1::Button6Click() {
    AddOrChange(*this, std::nullopt);
}

}  // namespace algselect
