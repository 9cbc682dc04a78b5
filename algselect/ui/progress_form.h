#pragma once
// The progress window of the learning: a bar that advances once per class determinant and once per
// cofactor of each inverse, shown without a modal loop and painted at every step.

#include <QWidget>

class QProgressBar;
class QPushButton;

namespace algselect {

class TForm5 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm5(QWidget* parent = nullptr);

    // Shows the window and paints it at once.
    void ShowNow();
    // Advances the bar by one and paints it. Throws Failure(112) once the cancel button has been
    // pressed, so the learning stops inside its own handler rather than in the event loop.
    void StepIt();

    QProgressBar* ProgressBar1;
    QPushButton* Button1;  // "Отмена": never shown

  private:
    bool cancelled_ = false;
};

}  // namespace algselect
