#pragma once
// The dialog that asks which result file of the other two programs to take the module's
// parameters from.

#include <QDialog>
#include <QString>
#include <vector>

#include "platform/forms/memo.h"
#include "platform/forms/panel.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace algselect {

class TForm4 : public QDialog {
    Q_OBJECT
  public:
    // The radio items in order and the one chosen when the dialog opens.
    TForm4(const std::vector<QString>& items, int preset, QWidget* parent = nullptr);

    // The chosen item; closing the window keeps the current choice.
    int ItemIndex() const;
    void Button1Click();

    platform::Memo* Memo1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    std::vector<QRadioButton*> Items;
    platform::Panel* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
};

}  // namespace algselect
