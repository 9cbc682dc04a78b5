#pragma once
// Shared by the window tests: a folder made the current directory for the report, the program
// started as at run time, and the message boxes the modal driver saw.

#include <QPointer>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/modal_driver.h"
#include "uncertainty/ui/main_form.h"
#include "uncertainty/ui/program.h"

namespace uncertainty::testing {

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

// One design solution (of Nx elements along X) and one combination, as the entry forms would
// leave them.
inline void EnterOneEach(UncertaintyState& state, float Nx) {
    XSet& x = state.XSet;
    x.nX = 1;
    const float solution[] = {Nx, 1, 18, 25, 10.5f, 14.5f};
    for (int p = X_Nx; p <= X_Lsry; ++p) {
        x.value(p, 1) = solution[p - 1];
    }
    YSet& y = state.YSet;
    y.nY = 1;
    const float combination[] = {2, 7, 1, 1, 3, 3, 1.25f, 2.5f, 0.75f};
    for (int f = Y_B; f <= Y_r; ++f) {
        y.value(f, 1) = combination[f - 1];
    }
}

// The message boxes among the windows the modal driver saw, as the tests compare them.
inline std::vector<SeenBox> SeenBoxes(const platform::testing::ModalScript& script) {
    std::vector<SeenBox> boxes;
    for (const platform::testing::SeenWindow& seen : script.seen()) {
        boxes.push_back({seen.title, seen.text, seen.error_icon});
    }
    return boxes;
}

// A step form that was closed: hidden, or already released.
template <typename F>
bool Closed(const QPointer<F>& form) {
    return form.isNull() || !form->isVisible();
}

// The program as main() starts it, with a comma as the decimal separator, and the end of the
// program recorded instead of done.
struct StartedProgram {
    explicit StartedProgram(std::string separator = ",") : program(std::move(separator)) {
        program.terminate = [this] { ++terminations; };
        main = StartProgram(program);
        main->show();
    }

    Program program;
    TForm1* main = nullptr;
    int terminations = 0;
};

}  // namespace uncertainty::testing
