#pragma once
// The interrelation study: seven values of every input, the choice of the input whose influence
// is charted, and the nine dependency charts.

#include <array>

#include "platform/forms/chart.h"
#include "platform/forms/form.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/panel.h"
#include "platform/forms/radio_group.h"
#include "uncertainty/core/state.h"
#include "uncertainty/ui/program.h"

class QLabel;
class QPushButton;

namespace uncertainty {

class TInpgrfF : public platform::Form {
    Q_OBJECT
  public:
    TInpgrfF(Program& program, QWidget* owner);

    void Button1Click();
    void Button2Click();

    // The field of input k (1..12), value p (1..7): MaskEdit<k><p>.
    platform::MaskEdit* Field(int k, int p) const { return fields_[k - 1][p - 1]; }

    // The control pointers are null only until the constructor body assigns them. Labels and
    // buttons belong to their Qt parents, so nobody may delete them through these members.
    platform::Panel* Panel1 = nullptr;
    platform::Panel* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

  private:
    // Held by reference, so the Program has to outlive the form.
    Program& program_;
    // Indexed by input, then value, both from 0: input 12, value 7 is fields_[11][6]. Field does
    // no range check.
    std::array<std::array<platform::MaskEdit*, kSweepColumns>, kSweepInputCount> fields_{};
};

class TSelGrfF : public platform::Form {
    Q_OBJECT
  public:
    // `item` is the input chosen when the form opens: a form that the charts go back to keeps the
    // input they were made for.
    TSelGrfF(Program& program, QWidget* owner, int item = 0);

    // Called by the constructor as its last step.
    void FormCreate();
    void RadioGroup1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    platform::Panel* Panel1 = nullptr;
    platform::Panel* Panel2 = nullptr;
    platform::RadioGroup* RadioGroup1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

  private:
    Program& program_;
};

class TGrafF : public platform::Form {
    Q_OBJECT
  public:
    TGrafF(Program& program, QWidget* owner);

    void FormCreate();
    void Button1Click();
    void Button2Click();

    // VtChart1..VtChart9, chart c showing output c.
    platform::Chart* VtChart(int c) const { return charts_[c - 1]; }

    platform::Panel* Panel1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

  private:
    Program& program_;
    std::array<platform::Chart*, kOutputCount> charts_{};
    int charted_input_ = 1;  // the SweepParam the charts were made for
};

// A study was refused or failed: its selection and chart forms still open were made for an earlier
// study and close, so that only charts of an admitted study lead on to the decision.
void CloseFormsOfTheStudy(Program& program);

}  // namespace uncertainty
