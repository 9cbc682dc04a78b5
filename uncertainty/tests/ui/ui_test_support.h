#pragma once
// Shared by the window tests: one application object, a folder made the current directory for the
// report, the program started as at run time, and a hand on the message boxes a handler opens.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "uncertainty/ui/main_form.h"
#include "uncertainty/ui/program.h"

namespace uncertainty::testing {

inline QApplication& UiApp() {
    static int argc = 1;
    static char name[] = "uncertainty_ui_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        new QApplication(argc, argv);
    }
    return *qApp;
}

// A fresh folder as the current directory while it lives.
class RunFolder {
  public:
    RunFolder() : saved_(std::filesystem::current_path()) { std::filesystem::current_path(path()); }
    ~RunFolder() {
        std::error_code error;
        std::filesystem::current_path(saved_, error);
    }
    std::filesystem::path path() const { return dir_.path().toStdString(); }

  private:
    QTemporaryDir dir_;
    std::filesystem::path saved_;
};

struct SeenBox {
    QString caption;
    QString text;
    bool error_icon = false;
    bool operator==(const SeenBox&) const = default;
};

// Presses OK on every message box that comes up while it lives and records it.
class MessageBoxes {
  public:
    // The timer needs the application object, so it is made first.
    MessageBoxes() {
        UiApp();
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    const std::vector<SeenBox>& seen() const { return seen_; }
    // The window each box stood over and the box's centre, in the order of seen().
    const std::vector<QPointer<QWidget>>& over() const { return over_; }
    const std::vector<QPoint>& centres() const { return centres_; }
    void clear() {
        seen_.clear();
        over_.clear();
        centres_.clear();
    }

  private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == last_) {
            return;
        }
        last_ = box;
        seen_.push_back({box->windowTitle(), box->text(), box->icon() == QMessageBox::Critical});
        over_.emplace_back(box->parentWidget() != nullptr ? box->parentWidget()->window()
                                                          : nullptr);
        centres_.push_back(box->frameGeometry().center());
        box->button(QMessageBox::Ok)->click();
    }

    std::vector<SeenBox> seen_;
    std::vector<QPointer<QWidget>> over_;
    std::vector<QPoint> centres_;
    QPointer<QMessageBox> last_;
    QTimer timer_;
};

// The program as main() starts it, with a comma as the decimal separator, and the end of the
// program recorded instead of done.
struct StartedProgram {
    explicit StartedProgram(std::string separator = ",") : program(std::move(separator)) {
        UiApp();
        program.terminate = [this] { ++terminations; };
        main = StartProgram(program);
        main->show();
    }

    Program program;
    TForm1* main = nullptr;
    int terminations = 0;
};

}  // namespace uncertainty::testing
