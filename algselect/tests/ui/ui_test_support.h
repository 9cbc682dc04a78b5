#pragma once
// Shared by the window tests: one application object, a temporary program folder, and ways to
// act on the modal windows a handler opens.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLocale>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/cp1251.h"
#include "platform/app/user_locale.h"

namespace algselect::testing {

inline QApplication& UiApp() {
    static int argc = 1;
    static char name[] = "algselect_ui_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        new QApplication(argc, argv);
    }
    return *qApp;
}

// A folder that stands for the program's own, and the current directory put back afterwards.
class ProgramFolder {
  public:
    ProgramFolder() : saved_(std::filesystem::current_path()) {}
    ~ProgramFolder() {
        std::error_code error;
        std::filesystem::current_path(saved_, error);
    }

    std::filesystem::path path() const { return dir_.path().toStdString(); }

    // Writes the UTF-8 text as code page 1251 bytes.
    void WriteText(const std::string& name, const std::string& utf8) const {
        WriteBytes(name, common::to_cp1251(utf8));
    }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(path() / name, std::ios::binary) << bytes;
    }

  private:
    QTemporaryDir dir_;
    std::filesystem::path saved_;
};

// Acts on every modal window that comes up while it lives, in order: each action gets the window
// and must close it. A window with no action left is recorded and rejected.
class ModalScript {
  public:
    using Action = std::function<void(QWidget*)>;

    explicit ModalScript(std::vector<Action> actions = {}) : actions_(std::move(actions)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    // Titles of the modal windows seen, in order.
    const std::vector<QString>& seen() const { return seen_; }

  private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == last_) {
            return;
        }
        last_ = modal;
        seen_.push_back(modal->windowTitle());
        if (next_ < actions_.size()) {
            actions_[next_++](modal);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

    std::vector<Action> actions_;
    std::size_t next_ = 0;
    QPointer<QWidget> last_;
    std::vector<QString> seen_;
    QTimer timer_;
};

// A Russian user whatever the system's locale; Qt's own locale is Russian as in the program.
inline void UseRussianLocale() {
    platform::SetUserLocale(QLocale(QLocale::Russian, QLocale::Russia));
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

}  // namespace algselect::testing
