/*
 * Builds the main window and its menu, and sends each command to a step form, to the report
 * printing or to the end of the program. The menu carries the order of the steps: the entries
 * after the data input start disabled, and code outside this class enables them through the public
 * action pointers, FollowStep doing so for N7 and DecideAndShowResult for the output menu.
 * Handlers connected to the menu run inside RunGuarded, so an exception from a step ends in the
 * error box instead of reaching Qt's event loop.
 */
#include "uncertainty/ui/main_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/window/caption_room.h"
#include "uncertainty/ui/chart_forms.h"
#include "uncertainty/ui/confirmation_form.h"
#include "uncertainty/ui/entry_forms.h"
#include "uncertainty/ui/output_forms.h"
#include "uncertainty/ui/report_printing.h"

namespace uncertainty {

TForm1::TForm1(Program& program) : program_(program) {
    setObjectName("Form1");
    setWindowTitle("TARVO2_CAD");
    setFont(platform::FormFont());
    resize(796, 612);
    platform::WidenForCaption(*this);
    // Centring needs the final size, so it follows resize and WidenForCaption. Without a primary
    // screen the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    MainMenu1->setNativeMenuBar(false);
    // The returned closure holds copies of `this` and the member pointer, so it stays valid after
    // the constructor's locals are gone.
    const auto guarded = [this](void (TForm1::*handler)()) {
        return [this, handler] { RunGuarded(this, [this, handler] { (this->*handler)(); }); };
    };
    File1 = platform::AddMenu(MainMenu1, "File1", "Файл");
    N4 = platform::AddMenuItem(File1, "N4", "О программе...", {}, true, guarded(&TForm1::N4Click));
    N5 = platform::AddMenuSeparator(File1, "N5");
    N6 = platform::AddMenuItem(File1, "N6", "Выход", {}, true, guarded(&TForm1::N6Click));
    N1 = platform::AddMenu(MainMenu1, "N1", "Ввод данных");
    N2 = platform::AddMenuItem(N1, "N2", "Ввод исходных данных", {}, true,
                               guarded(&TForm1::N2Click));
    N7 = platform::AddMenuBarItem(MainMenu1, "N7", "Оценка взаимосвязи", false,
                                  guarded(&TForm1::N7Click));
    N3 = platform::AddMenuBarItem(MainMenu1, "N3", "Принятие проектного решения", false,
                                  guarded(&TForm1::N3Click));
    N8 = platform::AddMenu(MainMenu1, "N8", "Вывод результатов");
    // A QMenu is greyed through its menuAction. N9 and N10 are disabled separately, so all three
    // must be enabled before the output commands can be used.
    N8->menuAction()->setEnabled(false);
    N9 = platform::AddMenuItem(N8, "N9", "Вывод на экран", {}, false, guarded(&TForm1::N9Click));
    N10 =
        platform::AddMenuItem(N8, "N10", "Вывод на печать", {}, false, guarded(&TForm1::N10Click));

    RunGuarded(this, [this] { FormCreate(); });
}

void TForm1::FormCreate() {
    program_.state.ResultReady = 0;
}

void TForm1::N2Click() {
    ShowStep(program_, this, program_.InputF);
}

void TForm1::N7Click() {
    ShowStep(program_, this, program_.InpgrfF);
}

void TForm1::N3Click() {
    // A new confirmation, so that it shows the sets as they are stored now.
    OpenStep(program_, nullptr, nullptr, this, program_.reqF);
}

void TForm1::N4Click() {
    ShowStep(program_, this, program_.AboutF);
}

void TForm1::N9Click() {
    // A new screen, so that it shows the report as it is now.
    OpenStep(program_, nullptr, nullptr, this, program_.ScreenF);
}

void TForm1::N10Click() {
    PrintReport(this, program_.report_path);
}

void TForm1::N6Click() {
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (program_.terminate) {
        program_.terminate();
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, whatever step forms are open.
    event->accept();
    if (program_.terminate) {
        program_.terminate();
    }
}

}  // namespace uncertainty
