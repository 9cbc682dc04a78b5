#pragma once
// The main form: the main menu from which the designer walks the steps, each step enabling the
// next entry; the printing of the report.

#include <QMainWindow>

#include "uncertainty/ui/program.h"

class QAction;
class QMenu;
class QMenuBar;

namespace uncertainty {

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(Program& program);

    void FormCreate();
    void N2Click();
    void N7Click();
    void N3Click();
    void N4Click();
    void N9Click();
    void N10Click();
    void N6Click();

    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QMenu* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N7 = nullptr;
    QAction* N3 = nullptr;
    QMenu* N8 = nullptr;
    QAction* N9 = nullptr;
    QAction* N10 = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    Program& program_;
};

}  // namespace uncertainty
