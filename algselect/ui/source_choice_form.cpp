#include "algselect/ui/source_choice_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace algselect {

TForm4::TForm4(const std::vector<QString>& items, int preset, QWidget* parent) : QDialog(parent) {
    setObjectName("Form4");
    setWindowTitle("Выбор считываемого файла");

    auto* column = new QVBoxLayout(this);
    Memo1 = new platform::Memo("Memo1", this);
    Memo1->SetText(
        "        Система определила, что ранее были расчитаны результаты с \r\n"
        "помощью других модулей системы.  Выберите необходимый файл \r\n"
        "для чтения результатов (или пункт никакой), затем нажмите 'OK'.");
    Memo1->setMaximumHeight(Memo1->fontMetrics().lineSpacing() * 5);
    column->addWidget(Memo1);

    RadioGroup1 = new QGroupBox("Окно выбора", this);
    RadioGroup1->setObjectName("RadioGroup1");
    auto* radio_column = new QVBoxLayout(RadioGroup1);
    for (const QString& text : items) {
        auto* item = new QRadioButton(text, RadioGroup1);
        radio_column->addWidget(item);
        Items.push_back(item);
    }
    if (preset >= 0 && preset < static_cast<int>(Items.size())) {
        Items[static_cast<std::size_t>(preset)]->setChecked(true);
    }
    column->addWidget(RadioGroup1);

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

int TForm4::ItemIndex() const {
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (Items[i]->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TForm4::Button1Click() {
    close();
}

}  // namespace algselect
