#pragma once
// The result form: the base design solution of a decision that succeeded. The experts' step runs
// the decision first and opens the form only when the decision and its report succeeded.

#include <QLabel>
#include <array>
#include <map>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/panel.h"
#include "uncertainty/core/decision.h"
#include "uncertainty/ui/program.h"

class QFrame;
class QPushButton;

namespace uncertainty {

class TResultF : public platform::Form {
    Q_OBJECT
  public:
    TResultF(Program& program, QWidget* owner, const ResultTexts& texts);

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

    // Caption label and value label of each input or output row.
    struct ValueRow {
        int caption;
        const char* text;
        int value;
    };

  private:
    QLabel* Add(int number, const QString& text, int x, int y);
    // Widens the value cells and frames of a column to its widest value text.
    template <std::size_t N>
    void FitColumn(const std::array<ValueRow, N>& rows, const std::vector<QFrame*>& bevels);
    // Widens the form to frames that grew past its edge.
    void FitToFrames();

    Program& program_;
    ResultTexts texts_;
    std::map<int, QLabel*> labels_;
    std::vector<QFrame*> input_bevels_;
    std::vector<QFrame*> output_bevels_;
};

// The experts' last pick on `experts`: the decision run and its report; when both succeed the
// experts' form closes, then the step's message (`message`), the output commands of the main menu
// and a new result form. A failure is shown over the main form and nothing else changes: the
// experts' form stays open with every opinion entered, in front and active again once the box is
// closed, so its press runs the decision again once the fault is put right (a full disk, a folder
// without the right to write).
void DecideAndShowResult(Program& program, QWidget* experts, const StepMessage* message);

}  // namespace uncertainty
