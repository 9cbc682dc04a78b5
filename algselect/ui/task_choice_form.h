#pragma once
// The dialog that asks which design tasks to decide.

#include "algselect/ui/choice_dialog.h"

class QCheckBox;
class QGroupBox;

namespace algselect {

class TForm3 : public ChoiceDialog {
    Q_OBJECT
  public:
    explicit TForm3(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // partitioning
    QCheckBox* CheckBox3 = nullptr;  // placement
    QCheckBox* CheckBox2 = nullptr;  // routing
};

}  // namespace algselect
