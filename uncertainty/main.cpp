// TARVO2_CAD: chooses a module's base design solution under uncertainty.

#include <QApplication>

#include "platform/app/application.h"
#include "platform/app/user_locale.h"
#include "uncertainty/ui/main_form.h"
#include "uncertainty/ui/program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::SetUpProgram();
    QApplication::setApplicationName("TARVO2_CAD");
    // The decimal separator of the user's setting, read once for the whole run.
    uncertainty::Program program(platform::UserLocale().decimalPoint().toStdString());
    program.terminate = [] { QCoreApplication::quit(); };
    uncertainty::TForm1* main_form = uncertainty::StartProgram(program);
    main_form->show();
    return QApplication::exec();
}
