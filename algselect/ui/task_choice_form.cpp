/*
 * Lays out three task check boxes, all ticked at first, above the OK panel; the boxes themselves
 * hold the choice.
 */
#include "algselect/ui/task_choice_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace algselect {

TForm3::TForm3(QWidget* parent) : ChoiceDialog("Form3", "Выберите нужные алгоритмы:", parent) {
    GroupBox1 = new QGroupBox("Алгоритмы:", this);
    GroupBox1->setObjectName("GroupBox1");
    auto* boxes = new QVBoxLayout(GroupBox1);
    auto box = [&](const char* name, const char* text) {
        auto* check = new QCheckBox(text, GroupBox1);
        check->setObjectName(name);
        check->setChecked(true);
        boxes->addWidget(check);
        return check;
    };
    // The order of these calls is the order on the screen, so CheckBox3 stands above CheckBox2
    // whatever the numbers suggest.
    CheckBox1 = box("CheckBox1", "Алгоритм компоновки");
    CheckBox3 = box("CheckBox3", "Алгоритм размещения");
    CheckBox2 = box("CheckBox2", "Алгоритм трассировки");
    Column()->addWidget(GroupBox1);
    AddOkPanel();
}

}  // namespace algselect
