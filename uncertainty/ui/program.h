#pragma once
// The running program: its program-wide records, the decimal separator read at start, the newest
// form of each class, and the one way every step opens the next.

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "uncertainty/core/entry.h"
#include "uncertainty/core/messages.h"
#include "uncertainty/core/report.h"
#include "uncertainty/core/state.h"

namespace uncertainty {

class TForm1;
class TInputF;
class TInputxF;
class TInputy2F;
class TInpgrfF;
class TSelGrfF;
class TGrafF;
class TExpertF;
class TMatrSelF;
class TreqF;
class TResultF;
class TAboutF;
class TScreenF;

struct Program {
    explicit Program(std::string decimal_separator) : separator(std::move(decimal_separator)) {}
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    UncertaintyState state;
    std::string separator;
    // The report lies in the current directory.
    std::filesystem::path report_path{kReportFileName};
    // Ends the application; the windows of a test replace it.
    std::function<void()> terminate;

    // The newest instance of every form class.
    TForm1* Form1 = nullptr;
    TInputF* InputF = nullptr;
    TInputxF* InputxF = nullptr;
    TInputy2F* Inputy2F = nullptr;
    TInpgrfF* InpgrfF = nullptr;
    TSelGrfF* SelGrfF = nullptr;
    TGrafF* GrafF = nullptr;
    TExpertF* ExpertF = nullptr;
    TMatrSelF* MatrSelF = nullptr;
    TreqF* reqF = nullptr;
    TResultF* ResultF = nullptr;
    TAboutF* AboutF = nullptr;
    TScreenF* ScreenF = nullptr;

    // The forms made at start, owned by the program itself.
    std::vector<std::unique_ptr<QWidget>> start_forms;
};

// Creates the thirteen forms in their order, each running its creation handler, and returns the
// main form, not yet shown.
TForm1* StartProgram(Program& program);

QString Utf8(std::string_view text);
std::string Std(const QString& text);

// The message box of a step or a refused entry.
void ShowStepMessage(QWidget* owner, const StepMessage& message);
// The program's error box for a failure's message.
void ShowFailure(QWidget* owner, std::string_view message);
// Runs a handler to its end; a failure it lets out ends it with the program's error box.
void RunGuarded(QWidget* owner, const std::function<void()>& handler);

// Opening a step: `closing` (the pressed step form, or nullptr for a menu command) is hidden, the
// step's message shown, a new F owned by `owner` created (its creation handler runs), made the
// class's newest instance and shown.
template <typename F, typename... Args>
F* OpenStep(Program& program, QWidget* closing, const StepMessage* message, QWidget* owner,
            F*& newest, Args&&... args) {
    if (closing != nullptr) {
        closing->close();
    }
    if (message != nullptr) {
        ShowStepMessage(closing != nullptr ? closing : owner, *message);
    }
    auto* form = new F(program, owner, std::forward<Args>(args)...);
    newest = form;
    form->ShowModeless();
    return form;
}

// What a step form does after its press: the error box of a failure, the refusal's message, or the
// form closed, the step's message and the next step.
void FollowStep(Program& program, QWidget* form, const StepOutcome& outcome);

}  // namespace uncertainty
