/*
 * Builds a modal-style question from top to bottom, an explanatory memo, then the radio items,
 * then the OK panel, and reads the answer straight from the radio group.
 */
#include "algselect/ui/source_choice_form.h"

#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

namespace algselect {

TForm4::TForm4(const std::vector<QString>& items, int preset, QWidget* parent)
    : ChoiceDialog("Form4", "Выбор считываемого файла", parent) {
    Memo1 = new platform::Memo("Memo1", this);
    Memo1->SetText(
        "        Система определила, что ранее были расчитаны результаты с \r\n"
        "помощью других модулей системы.  Выберите необходимый файл \r\n"
        "для чтения результатов (или пункт никакой), затем нажмите 'OK'.");
    // Wide and high enough for its three lines, so that nothing of them needs scrolling.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The size below counts only the text's own line breaks; wrapping could add rows that the
    // fixed height has no room for.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    int columns = 0;
    const QStringList lines = platform::DisplayedText(Memo1->Text()).split('\n');
    for (const QString& line : lines) {
        // Length is counted in characters, leading spaces included, so the indented first line
        // counts in full.
        columns = std::max(columns, static_cast<int>(line.size()));
    }
    Memo1->setFixedSize(Memo1->SizeFor(columns, static_cast<int>(lines.size())));
    Column()->addWidget(Memo1);

    RadioGroup1 = new platform::RadioGroup("RadioGroup1", "Окно выбора",
                                           QStringList(items.begin(), items.end()), this);
    RadioGroup1->SetItemIndex(preset);
    Column()->addWidget(RadioGroup1);
    AddOkPanel();
}

// No copy of the choice is kept, so read it while the dialog still exists.
int TForm4::ItemIndex() const {
    return RadioGroup1->ItemIndex();
}

}  // namespace algselect
