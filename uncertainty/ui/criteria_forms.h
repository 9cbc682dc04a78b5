#pragma once
// The preparation of the decision: the outputs that get a payoff matrix, and one pick of a design
// solution and a combination per expert.

#include <array>

#include "platform/forms/form.h"
#include "platform/forms/list_box.h"
#include "platform/forms/mask_edit.h"
#include "uncertainty/core/state.h"
#include "uncertainty/ui/program.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace uncertainty {

class TMatrSelF : public platform::Form {
    Q_OBJECT
  public:
    TMatrSelF(Program& program, QWidget* owner);

    void FormCreate();
    void Button1Click();
    void Button2Click();

    // CheckBox1..CheckBox9, box k for output k.
    QCheckBox* CheckBox(int k) const { return boxes_[k - 1]; }

    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

  private:
    Program& program_;
    std::array<QCheckBox*, kOutputCount> boxes_{};
};

class TExpertF : public platform::Form {
    Q_OBJECT
  public:
    TExpertF(Program& program, QWidget* owner);

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button5Click();
    void Button6Click();
    void Button3Click();
    void Button4Click();

    platform::MaskEdit* MaskEdit1 = nullptr;
    QLabel* Label9 = nullptr;
    platform::ListBox* ListBox1 = nullptr;
    platform::ListBox* ListBox2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;

  private:
    void FillX();
    void FillY();

    Program& program_;
};

}  // namespace uncertainty
