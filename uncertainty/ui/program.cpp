#include "uncertainty/ui/program.h"

#include <QAction>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <utility>
#include <vector>

#include "platform/forms/message_box.h"
#include "uncertainty/core/failure.h"
#include "uncertainty/ui/confirmation_form.h"
#include "uncertainty/ui/criteria_forms.h"
#include "uncertainty/ui/entry_forms.h"
#include "uncertainty/ui/main_form.h"
#include "uncertainty/ui/result_form.h"

namespace uncertainty {

Program::~Program() {
    // The main form owns every step form still alive.
    main_form.reset();
}

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Std(const QString& text) {
    return text.toStdString();
}

void ShowStepMessage(QWidget* owner, const StepMessage& message) {
    platform::ShowMessage(owner, Utf8(message.text), Utf8(message.caption));
}

void ShowFailure(QWidget* owner, std::string_view message) {
    platform::ShowErrorMessage(owner, Utf8(ErrorBoxText(message)), Utf8(kErrorBoxCaption));
}

namespace {

// Handlers now running, the outermost first: a form closed by one of them may still be used by it.
int g_running_handlers = 0;
// Step forms closed while a handler runs, released when the outermost one ends.
std::vector<QPointer<QWidget>> g_closed_forms;

void ReleaseClosedForms() {
    for (const QPointer<QWidget>& form : std::exchange(g_closed_forms, {})) {
        // Deferred: the press that closed the form is still being delivered to its button.
        if (form != nullptr && !form->isVisible()) {
            form->deleteLater();
        }
    }
}

// Notes the hiding of a step form, by a close from a handler or by its close box.
class ReleaseOnHide : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* form = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Hide && !form->isVisible()) {
            g_closed_forms.emplace_back(form);
            if (g_running_handlers == 0) {
                ReleaseClosedForms();
            }
        }
        return false;
    }
};

}  // namespace

void ReleaseWhenClosed(QWidget* form) {
    static ReleaseOnHide filter;
    form->installEventFilter(&filter);
}

void RunGuarded(QWidget* owner, const std::function<void()>& handler) {
    struct Running {
        Running() { ++g_running_handlers; }
        ~Running() {
            if (--g_running_handlers == 0) {
                ReleaseClosedForms();
            }
        }
    } running;
    std::string message;
    try {
        handler();
        return;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "Unknown failure";
    }
    ShowFailure(owner, message);
}

namespace {

// An entry of X or Y has just replaced the stored set: a confirmation form still open shows the
// old one, and its "Да" would go on with values the designer never saw; an experts' form still open
// would pick from solutions or combinations that may no longer be counted.
void CloseFormsOfTheOldSets(Program& program) {
    if (program.reqF != nullptr) {
        program.reqF->close();
    }
    if (program.ExpertF != nullptr) {
        program.ExpertF->close();
    }
}

}  // namespace

void CloseFormsOfEarlierSettings(Program& program) {
    CloseFormsOfTheOldSets(program);
    if (program.MatrSelF != nullptr) {
        program.MatrSelF->close();
    }
}

void FollowStep(Program& program, QWidget* form, const StepOutcome& outcome) {
    if (!outcome.failure.empty()) {
        ShowFailure(form, outcome.failure);
        return;
    }
    if (!outcome.close_form) {
        if (outcome.message) {
            ShowStepMessage(form, *outcome.message);
        }
        return;
    }
    const StepMessage* message = outcome.message ? &*outcome.message : nullptr;
    switch (outcome.next) {
        case NextStep::None:
            form->close();
            if (message != nullptr) {
                ShowStepMessage(form, *message);
            }
            break;
        case NextStep::EnableInterrelation:
            form->close();
            CloseFormsOfTheOldSets(program);
            if (message != nullptr) {
                ShowStepMessage(form, *message);
            }
            program.Form1->N7->setEnabled(true);
            break;
        case NextStep::OpenInputY:
            CloseFormsOfTheOldSets(program);
            OpenStep(program, form, message, form, program.Inputy2F);
            break;
        case NextStep::OpenConfirmation:
            CloseFormsOfTheOldSets(program);
            OpenStep(program, form, message, form, program.reqF);
            break;
        case NextStep::OpenExpert:
            OpenStep(program, form, message, form, program.ExpertF);
            break;
        case NextStep::OpenResult:
            DecideAndShowResult(program, form, message);
            break;
    }
}

}  // namespace uncertainty
