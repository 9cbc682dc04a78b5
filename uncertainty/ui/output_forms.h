#pragma once
// The report on the screen and the about text.

#include "platform/forms/form.h"
#include "platform/forms/memo.h"
#include "uncertainty/ui/program.h"

class QPushButton;

namespace uncertainty {

class TScreenF : public platform::Form {
    Q_OBJECT
  public:
    TScreenF(Program& program, QWidget* owner);

    void FormCreate();
    void Button1Click();

    platform::Memo* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;

  private:
    // The box as wide as `columns` characters of the report need, the form and button around it.
    void PlaceControls(int columns);

    // Kept because FormCreate reads report_path through it after the base form is built; the
    // Program must outlive the form.
    Program& program_;
};

class TAboutF : public platform::Form {
    Q_OBJECT
  public:
    TAboutF(Program& program, QWidget* owner);

    void FormCreate();
    void Button1Click();

    platform::Memo* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
};

}  // namespace uncertainty
