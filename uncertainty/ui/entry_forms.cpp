/*
 * Takes in the module settings, then the design solutions and the combinations of uncertain
 * factors, one set of values per press. The settings form edits a private copy and hands it to the
 * shared state when accepted; the other two pass their raw texts to XEntryPress or YEntryPress,
 * which work on program_.state and on the form's own entry_. The returned outcome tells the form
 * whether to lock the count, which step to follow and which field to focus. Field tables drive the
 * layout, and the position of a row in its table is also its index in Values, in the texts and in
 * refused_field.
 */
#include "uncertainty/ui/entry_forms.h"

#include <QLabel>
#include <QPushButton>

#include "platform/app/refused_control.h"
#include "uncertainty/ui/controls.h"

namespace uncertainty {

namespace {

// One labelled input: the object name, the text beside it, the edit mask and the text it starts
// with. The pointers refer to string literals, so a row owns nothing.
struct FieldRow {
    const char* name;
    const char* label;
    const char* mask;
    const char* initial;
};

constexpr FieldRow kXCountRow = {
    "MaskEdit1", "Число анализируемых проектных решений  (не более 6):", "9;1;_", "6"};
// Position matters more than name here: row 2 (Tx) fills Values[2], is sent as texts.values[2] and
// is focused when refused_field is 2. The ranges in the labels are plain text, so changing one
// does not change what XEntryPress accepts.
constexpr std::array<FieldRow, 6> kXRows = {{
    {"MaskEdit2", "Nx - количество элементов расположенных по оси 0Х:", "999;1;_", "001"},
    {"MaskEdit3", "Ny - количество элементов расположенных по оси 0Y:", "999;1;_", "001"},
    {"MaskEdit4", "Tx - шаг размещения элементов по оси 0Х [18;28]:", "99;1;_", "18"},
    {"MaskEdit5", "Ty - шаг размещения элементов по оси 0Y [25;33]:", "99;1;_", "25"},
    {"MaskEdit6", "Lср.х - средняя длина межэлементных связей  по оси 0Х:", "99,9;1;_", "10,5"},
    {"MaskEdit7", "Lср.у - средняя длина межэлементных связей по оси 0Y:", "99,9;1;_", "14,5"},
}};

constexpr FieldRow kYCountRow = {
    "MaskEdit1",
    "Сколько сочетаний неопределенных факторов будет рассматриваться (не более 7):", "9;1;_", "7"};
// The first row is MaskEdit22 and the second MaskEdit2, so a value's index cannot be worked out
// from the number in its name. As above, the order is what YEntryPress receives.
constexpr std::array<FieldRow, 9> kYRows = {{
    {"MaskEdit22", "B[2;96] - коэффициент связности элементов:", "99;1;_", "02"},
    {"MaskEdit2", "C[7;14] - среднее количество активных выводов элемента:", "99;1;_", "07"},
    {"MaskEdit3",
     "Hx[1;3] - количество соединений, блокируемых внешним выводом элемента по Х:", "9;1;_", "1"},
    {"MaskEdit4",
     "Hy[1;3] - количество соединений, блокируемых внешним выводом элемента по Y:", "9;1;_", "1"},
    {"MaskEdit5",
     "Bz[3;5] - количество каналов трассировки, блокируемых шинами \"Земля\":", "9;1;_", "3"},
    {"MaskEdit6",
     "Bp[3;5] - количество каналов трассировки, блокируемых шинами \"Питание\":", "9;1;_", "3"},
    {"MaskEdit7", "tr[1,25;2,5] - шаг сетки трассировки сигнальных соединений:", "9,99;1;_",
     "1,25"},
    {"MaskEdit8", "n[2,3;3] - средний размер цепи активных выводов элементов", "9,99;1;_", "2,30"},
    {"MaskEdit9", "r[0,57,0,75] - постоянная Рента:", "9,99;1;_", "0,70"},
}};

// Height of a label, with room for two lines of text. The Y form also uses it as the distance
// between rows, while the X form spaces its rows by 30.
constexpr int kRowHeight = 28;

// The label fills the room left of its field and wraps onto a second line there, so a long
// label never runs under the field.
platform::MaskEdit* MakeField(QWidget* form, const FieldRow& row, int label_x, int field_x, int y) {
    // The label ends 8 pixels before the field: 300 - 8 - 8 = 284 wide in the X form and 440 - 8 -
    // 8 = 424 in the Y form.
    QLabel* label =
        MakeLabel(form, QString(), row.label, label_x, y, field_x - label_x - 8, kRowHeight);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* field = new platform::MaskEdit(row.name, row.mask, form);
    // Centres the 21 pixel field on the 28 pixel label: (28 - 21) / 2 gives 3 in whole numbers, so
    // a row at y = 60 has its field at 63.
    field->setGeometry(field_x, y + (kRowHeight - 21) / 2, 44, 21);
    field->SetText(row.initial);
    return field;
}

// After a refused press the field to correct takes the focus: the count, or the first value
// outside its range.
template <std::size_t N>
void FocusRefusedField(const StepOutcome& outcome, platform::MaskEdit* count,
                       const std::array<platform::MaskEdit*, N>& values) {
    // The count wins when both are reported. A negative refused_field means that no value was
    // refused, and it must be ruled out before the cast, which would turn it into a huge index.
    if (outcome.count_refused) {
        platform::FocusRefusedControl(count);
    } else if (outcome.refused_field >= 0) {
        platform::FocusRefusedControl(values[static_cast<std::size_t>(outcome.refused_field)]);
    }
}

}  // namespace

// Module settings.

TInputF::TInputF(Program& program, QWidget* owner)
    : platform::Form("InputF", "Ввод исходных данных", 531, 417, owner), program_(program) {
    // The order of the items is part of the data: the handlers below store an item's index as the
    // setting, so items may not be rearranged freely.
    RadioGroup3 = new platform::RadioGroup(
        "RadioGroup3", "Прогностическая оценка метрических и топологических параметров модулей:",
        {"модули 1-го уровня - интгральные микросхемы", "модули 2-го уровня - печатные платы"},
        this);
    RadioGroup3->setGeometry(8, 8, 515, 80);
    RadioGroup1 = new platform::RadioGroup(
        "RadioGroup1", "Расположение внешних выводов модуля:",
        {"Область внешних выводов расположена по одной стороне модуля",
         "Область внешних выводов расположена по двум противоположным сторонам модуля",
         "Внешние выводы расположены равномерно по периметру коммутационного поля модуля"},
        this);
    RadioGroup1->setGeometry(8, 96, 515, 110);
    RadioGroup2 = new platform::RadioGroup(
        "RadioGroup2", "По какому критерию производится размещение элементов?:",
        {"По критерию минимальной суммарной длины сигнальных соединений",
         "Связанные между собой элементы располагаются случайным образом"},
        this);
    RadioGroup2->setGeometry(8, 214, 515, 90);
    // The handlers go through RunGuarded here because on_click is set directly, without the
    // OnClick helper that the buttons use.
    RadioGroup3->on_click = [this] { RunGuarded(this, [this] { RadioGroup3Click(); }); };
    RadioGroup1->on_click = [this] { RunGuarded(this, [this] { RadioGroup1Click(); }); };
    RadioGroup2->on_click = [this] { RunGuarded(this, [this] { RadioGroup2Click(); }); };

    Button1 = MakeButton(this, "Button1", "ОК", 140, 330);
    Button2 = MakeButton(this, "Button2", "Cancel", 280, 330);
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });

    RunGuarded(this, [this] { FormCreate(); });
}

void TInputF::FormCreate() {
    // The form shows the settings as they are, the defaults before any were chosen.
    chosen_ = program_.state.ModuleSettings;
    // ModuleKind counts from 0 like the items, but the other two settings count from 1. A
    // PinLayout of 3 therefore selects item 2, and the click handlers add the 1 back.
    RadioGroup3->SetItemIndex(chosen_.ModuleKind);
    RadioGroup1->SetItemIndex(chosen_.PinLayout - 1);
    RadioGroup2->SetItemIndex(chosen_.PlacementCriterion - 1);
}

void TInputF::RadioGroup3Click() {
    const int item = RadioGroup3->ItemIndex();
    // An index below 0 means that no item is selected. It is skipped, as the cast would turn -1
    // into 255, and the earlier choice stays.
    if (item >= 0) {
        chosen_.ModuleKind = static_cast<std::uint8_t>(item);
    }
}

void TInputF::RadioGroup1Click() {
    const int item = RadioGroup1->ItemIndex();
    if (item >= 0) {
        // The click changes just the copy in chosen_, so leaving by "Cancel" keeps program_.state
        // as it was.
        chosen_.PinLayout = static_cast<std::uint8_t>(item + 1);
    }
}

void TInputF::RadioGroup2Click() {
    const int item = RadioGroup2->ItemIndex();
    if (item >= 0) {
        chosen_.PlacementCriterion = static_cast<std::uint8_t>(item + 1);
    }
}

void TInputF::Button1Click() {
    // The settings are stored first, so that the form opened last is built on the new state.
    // Closing comes before opening; otherwise the new entry form would already be open while the
    // forms of earlier settings are being closed.
    SettingsAccepted(program_.state, chosen_);
    CloseFormsOfEarlierSettings(program_);
    OpenStep(program_, this, nullptr, this, program_.InputxF);
}

void TInputF::Button2Click() {
    close();
}

// Design solutions.

TInputxF::TInputxF(Program& program, QWidget* owner)
    : platform::Form("InputxF", "Ввод параметров Х:", 356, 320, owner), program_(program) {
    MaskEdit1 = MakeField(this, kXCountRow, 8, 300, 4);
    Label8 = MakeLabel(this, "Label8", "Проектное решение N", 8, 42);
    Label9 = MakeLabel(this, "Label9", "1", Label8->geometry().right() + 4, 42, 30, 13);
    // Six rows at a step of 30 put the last one at y = 210, ending at 238, above the buttons at
    // 250.
    for (std::size_t i = 0; i < kXRows.size(); ++i) {
        Values[i] = MakeField(this, kXRows[i], 8, 300, 60 + 30 * static_cast<int>(i));
    }
    Button1 = MakeButton(this, "Button1", "Ввод проектного решения", 20, 250, 160);
    Button2 = MakeButton(this, "Button2", "Отмена", 200, 250);
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });

    RunGuarded(this, [this] { FormCreate(); });
}

void TInputxF::FormCreate() {
    // entry_ lives as long as the form and carries the progress of the entry from one press to the
    // next.
    entry_ = InputXFormCreated(program_.state);
}

void TInputxF::Button1Click() {
    XEntryTexts texts;
    // The count is sent with every press, even after its field is locked, and all values go as
    // text: conversion, with the program's decimal separator, is left to XEntryPress.
    texts.count = Std(MaskEdit1->Text());
    for (std::size_t i = 0; i < Values.size(); ++i) {
        texts.values[i] = Std(Values[i]->Text());
    }
    const StepOutcome outcome = XEntryPress(program_.state, entry_, texts, program_.separator);
    if (outcome.count_locked) {
        MaskEdit1->SetReadOnly(true);
    }
    // XEntryPress has updated entry_ by now, so the label shows the number of the solution
    // expected next, or the same one if the index did not move.
    Label9->setText(QString::number(entry_.XEntryIndex));
    FollowStep(program_, this, outcome);
    // The focus is set last, and for an outcome that refuses nothing this call does nothing.
    FocusRefusedField(outcome, MaskEdit1, Values);
}

void TInputxF::Button2Click() {
    close();
}

// Combinations of uncertain factors.

TInputy2F::TInputy2F(Program& program, QWidget* owner)
    : platform::Form("Inputy2F", "Ввод параметров Y:", 500, 408, owner), program_(program) {
    MaskEdit1 = MakeField(this, kYCountRow, 8, 440, 4);
    Label11 = MakeLabel(this, "Label11", "Сочетание неопределенных факторов N", 8, 42);
    Label20 = MakeLabel(this, "Label20", "1", Label11->geometry().right() + 4, 42, 30, 13);
    // Nine rows at a step of 28 put the last one at y = 60 + 28 * 8 = 284, ending at 312, above
    // the buttons at 330.
    for (std::size_t i = 0; i < kYRows.size(); ++i) {
        Values[i] = MakeField(this, kYRows[i], 8, 440, 60 + kRowHeight * static_cast<int>(i));
    }
    Button2 = MakeButton(this, "Button2", "Ввод сочетания", 120, 330);
    Button3 = MakeButton(this, "Button3", "Отмена", 260, 330);
    OnClick(Button2, this, [this] { Button2Click(); });
    OnClick(Button3, this, [this] { Button3Click(); });

    RunGuarded(this, [this] { FormCreate(); });
}

void TInputy2F::FormCreate() {
    entry_ = InputYFormCreated(program_.state);
}

// Follows the same sequence as TInputxF::Button1Click, with nine values; in this form Button2
// enters and Button3 cancels.
void TInputy2F::Button2Click() {
    YEntryTexts texts;
    texts.count = Std(MaskEdit1->Text());
    for (std::size_t i = 0; i < Values.size(); ++i) {
        texts.values[i] = Std(Values[i]->Text());
    }
    const StepOutcome outcome = YEntryPress(program_.state, entry_, texts, program_.separator);
    if (outcome.count_locked) {
        MaskEdit1->SetReadOnly(true);
    }
    Label20->setText(QString::number(entry_.YEntryIndex));
    FollowStep(program_, this, outcome);
    // The index follows kYRows, so a refused_field of 0 focuses MaskEdit22, the field for B.
    FocusRefusedField(outcome, MaskEdit1, Values);
}

void TInputy2F::Button3Click() {
    close();
}

}  // namespace uncertainty
