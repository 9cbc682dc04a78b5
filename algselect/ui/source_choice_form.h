#pragma once
// The dialog that asks which result file of the other two programs to take the module's
// parameters from.

#include <QString>
#include <vector>

#include "algselect/ui/choice_dialog.h"
#include "platform/forms/memo.h"
#include "platform/forms/radio_group.h"

namespace algselect {

class TForm4 : public ChoiceDialog {
    Q_OBJECT
  public:
    // The radio items in order and the one chosen when the dialog opens.
    TForm4(const std::vector<QString>& items, int preset, QWidget* parent = nullptr);

    // The chosen item; closing the window keeps the current choice.
    int ItemIndex() const;

    platform::Memo* Memo1 = nullptr;
    platform::RadioGroup* RadioGroup1 = nullptr;
};

}  // namespace algselect
