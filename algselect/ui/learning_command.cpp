// Learning the class parameters from the case base in memory, with the progress window, the
// message of the outcome and the calculation log.

#include <QAction>
#include <memory>

#include "algselect/core/learning.h"
#include "algselect/ui/main_window.h"
#include "algselect/ui/progress_form.h"
#include "algselect/ui/text_viewer_form.h"
#include "platform/forms/message_box.h"

namespace algselect {

void TForm1::Teach_calcClick() {
    auto progress = std::make_unique<TForm5>();
    progress->ShowNow();
    LearningOutcome outcome = LearnClassParameters(Cases, [&progress] { progress->StepIt(); });
    progress->close();
    const bool logged = WriteLearningLog(ProgramFile("log.txt"), outcome.log).ok();

    switch (outcome.status) {
        case LearningStatus::SingularInverse:
            ShowError(QString::fromStdString(SingularInverseMessage(outcome.failing_class)));
            break;
        case LearningStatus::Interrupted:
            ShowError("Прервано пользователем.");
            break;
        default:
            break;
    }
    if (outcome.status == LearningStatus::Done) {
        // All 18 classes at once: a run that stops anywhere leaves the parameters in use.
        Tables = std::move(outcome.tables);
        Teach_SaveParam->setEnabled(true);
        platform::ShowMessage(this, "Расчет выполнен!", "OK");
    } else {
        ShowError("Расчет не выполнен!");
    }

    progress.reset();

    // Without a log written now, the viewer keeps its warning rather than show an older log.
    TForm2 viewer;
    if (logged) {
        viewer.LoadTextFile(ProgramFile("log.txt"));
    }
    viewer.exec();
}

}  // namespace algselect
