/*
 * Shows how far a long calculation has come while it keeps the event loop waiting. The caller
 * calls ShowNow once and then StepIt for each step; both paint directly, and StepIt also turns the
 * cancel flag into an exception.
 */
#include "algselect/ui/progress_form.h"

#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "algselect/core/failure.h"
#include "algselect/core/learning.h"
#include "platform/window/caption_room.h"

namespace algselect {

TForm5::TForm5(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("TForm5");
    setWindowTitle(QString::fromUtf8("Подождите, идет процесс расчета..."));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    // One StepIt call adds 1, so the bar is full after kLearningSteps calls.
    ProgressBar1->setRange(0, kLearningSteps);
    ProgressBar1->setValue(0);
    layout->addWidget(ProgressBar1);
    Button1 = new QPushButton(QString::fromUtf8("Отмена"), this);
    Button1->setObjectName("Button1");
    Button1->hide();
    connect(Button1, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    layout->addWidget(Button1);
    resize(360, 60);
    platform::KeepCaptionWhole(*this);
}

void TForm5::ShowNow() {
    show();
    // repaint() draws at once, while update() would wait for an event loop that the calculation is
    // holding up.
    repaint();
}

void TForm5::StepIt() {
    // The flag is tested before the bar moves, so a cancelled step is not counted.
    if (cancelled_) {
        throw Failure(kStreamFailed);
    }
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    ProgressBar1->repaint();
}

}  // namespace algselect
