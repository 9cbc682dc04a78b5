#include "algselect/ui/task_choice_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace algselect {

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setObjectName("Form3");
    setWindowTitle("Выберите нужные алгоритмы:");

    auto* column = new QVBoxLayout(this);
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
    CheckBox1 = box("CheckBox1", "Алгоритм компоновки");
    CheckBox3 = box("CheckBox3", "Алгоритм размещения");
    CheckBox2 = box("CheckBox2", "Алгоритм трассировки");
    column->addWidget(GroupBox1);

    Panel1 = new platform::Panel("Panel1", this);
    auto* row = new QHBoxLayout(Panel1);
    Button1 = new QPushButton("OK", Panel1);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    row->addStretch(1);
    row->addWidget(Button1);
    row->addStretch(1);
    column->addWidget(Panel1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm3::Button1Click() {
    close();
}

}  // namespace algselect
