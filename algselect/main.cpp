// TARVO3_CAD: recommends the partitioning, placement and routing algorithms for a module.

#include <QApplication>
#include <QFile>

#include "algselect/ui/main_window.h"
#include "platform/app/application.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::SetUpProgram();
    QApplication::setApplicationName("Программа принятия проектного решения - by ZOK");
    const std::filesystem::path folder =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    algselect::TForm1 form(folder);
    form.show();
    QApplication::exec();
    return 0;
}
