#pragma once
// The first step: the module settings, the design solutions X and the combinations Y of
// uncertain factors, each entered item by item and range-checked.

#include <array>

#include "platform/forms/form.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/radio_group.h"
#include "uncertainty/ui/program.h"

class QLabel;
class QPushButton;

namespace uncertainty {

class TInputF : public platform::Form {
    Q_OBJECT
  public:
    TInputF(Program& program, QWidget* owner);

    void FormCreate();
    void RadioGroup3Click();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void Button1Click();
    void Button2Click();

    platform::RadioGroup* RadioGroup3 = nullptr;
    platform::RadioGroup* RadioGroup1 = nullptr;
    platform::RadioGroup* RadioGroup2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

  private:
    Program& program_;
    // The settings as chosen on this form; they become the module's on "ОК".
    ModuleSettings chosen_;
};

class TInputxF : public platform::Form {
    Q_OBJECT
  public:
    TInputxF(Program& program, QWidget* owner);

    void FormCreate();
    void Button1Click();
    void Button2Click();

    platform::MaskEdit* MaskEdit1 = nullptr;
    // MaskEdit2..MaskEdit7: Nx, Ny, Tx, Ty, Lsrx, Lsry.
    std::array<platform::MaskEdit*, 6> Values{};
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

  private:
    Program& program_;
    XSet entry_;  // stored only when its last solution is accepted
};

class TInputy2F : public platform::Form {
    Q_OBJECT
  public:
    TInputy2F(Program& program, QWidget* owner);

    void FormCreate();
    void Button2Click();
    void Button3Click();

    platform::MaskEdit* MaskEdit1 = nullptr;
    // MaskEdit22, MaskEdit2..MaskEdit9: B, C, Hx, Hy, Bz, Bp, tr, n, r.
    std::array<platform::MaskEdit*, 9> Values{};
    QLabel* Label11 = nullptr;
    QLabel* Label20 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

  private:
    Program& program_;
    YSet entry_;  // stored only when its last combination is accepted
};

}  // namespace uncertainty
