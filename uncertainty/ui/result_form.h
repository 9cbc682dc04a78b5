#pragma once
// The result form: created by the experts' step it runs the whole decision, shows the base design
// solution and writes the report; the one made at start does nothing.

#include <QLabel>
#include <map>

#include "platform/forms/form.h"
#include "platform/forms/panel.h"
#include "uncertainty/ui/program.h"

class QFrame;
class QPushButton;

namespace uncertainty {

class TResultF : public platform::Form {
    Q_OBJECT
  public:
    // `run_decision` is false for the form made at program start.
    TResultF(Program& program, QWidget* owner, bool run_decision = false);

    void FormCreate();
    void Button1Click();
    void Button2Click();

    // LabelN of the result panel.
    QLabel* Label(int number) const { return labels_.at(number); }

    platform::Panel* Panel1 = nullptr;
    platform::Panel* Panel2 = nullptr;
    QFrame* Bevel29 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

  private:
    QLabel* Add(int number, const QString& text, int x, int y);

    Program& program_;
    bool run_decision_;
    std::map<int, QLabel*> labels_;
};

}  // namespace uncertainty
