#pragma once
// The running program: its program-wide records, the decimal separator read at start, the newest
// form of each class, and the one way every step opens the next.

#include <QPointer>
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

    // The newest instance of every form class; null until the step is first used and again once
    // that form is closed and released. Only the main form is made at start: what the other forms'
    // creation would leave at start is held in `state` from the beginning.
    TForm1* Form1 = nullptr;
    QPointer<TInputF> InputF;
    QPointer<TInputxF> InputxF;
    QPointer<TInputy2F> Inputy2F;
    QPointer<TInpgrfF> InpgrfF;
    QPointer<TSelGrfF> SelGrfF;
    QPointer<TGrafF> GrafF;
    QPointer<TExpertF> ExpertF;
    QPointer<TMatrSelF> MatrSelF;
    QPointer<TreqF> reqF;
    QPointer<TResultF> ResultF;
    QPointer<TAboutF> AboutF;
    QPointer<TScreenF> ScreenF;

    // The main form, owned by the program itself.
    std::unique_ptr<QWidget> main_form;
};

// Creates the main form, running its creation handler, and returns it, not yet shown.
TForm1* StartProgram(Program& program);

QString Utf8(std::string_view text);
std::string Std(const QString& text);

// The message box of a step or a refused entry.
void ShowStepMessage(QWidget* owner, const StepMessage& message);
// The program's error box for a failure's message.
void ShowFailure(QWidget* owner, std::string_view message);
// Runs a handler to its end; a failure it lets out ends it with the program's error box.
void RunGuarded(QWidget* owner, const std::function<void()>& handler);

// A step form is released once it is closed (its buttons, the close box, or a newer form of its
// step): at the end of the handler that closed it, which may still show a box over it.
void ReleaseWhenClosed(QWidget* form);

// Opening a step: `closing` (the pressed step form, or nullptr for a menu command) is hidden, the
// step's message shown, a new F created (its creation handler runs), made the class's newest
// instance and shown. The new form belongs to the main form, not to `owner` (the form it is
// opened from, used only without a main form): a step form is released when it closes, and its
// successor must outlive it. One form of a step is live at a time: the step's earlier form, if
// still open, is closed first, so no two forms write the step's records.
template <typename F, typename... Args>
F* OpenStep(Program& program, QWidget* closing, const StepMessage* message, QWidget* owner,
            QPointer<F>& newest, Args&&... args) {
    if (closing != nullptr) {
        closing->close();
    }
    if (newest != nullptr && newest->isVisible()) {
        newest->close();
    }
    if (message != nullptr) {
        ShowStepMessage(closing != nullptr ? closing : owner, *message);
    }
    QWidget* parent = program.main_form != nullptr ? program.main_form.get() : owner;
    auto* form = new F(program, parent, std::forward<Args>(args)...);
    ReleaseWhenClosed(form);
    newest = form;
    form->ShowModeless();
    return form;
}

// A menu command's step: the step's form, if it is open, is brought forward with what the
// designer typed there; otherwise a new one opens.
template <typename F>
F* ShowStep(Program& program, QWidget* owner, QPointer<F>& newest) {
    if (newest != nullptr && newest->isVisible()) {
        newest->ShowModeless();
        return newest;
    }
    return OpenStep(program, nullptr, nullptr, owner, newest);
}

// What a step form does after its press: the error box of a failure, the refusal's message, or the
// form closed, the step's message and the next step.
void FollowStep(Program& program, QWidget* form, const StepOutcome& outcome);

// The module settings were accepted: the confirmation, criteria and experts' forms still open were
// made for the earlier ones (a criteria form may offer Q to a microcircuit), so they close.
void CloseFormsOfEarlierSettings(Program& program);

}  // namespace uncertainty
