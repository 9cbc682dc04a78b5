// The baseline of the start-up benchmark: a program that links only Qt Widgets and shows one main
// window with one menu, the least any of the suite's programs could do to show a window.

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("TARVO2_CAD");
    window.resize(796, 612);
    window.menuBar()->addMenu("Файл")->addAction("Выход");
    window.show();
    return QApplication::exec();
}
