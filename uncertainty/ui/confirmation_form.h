#pragma once
// The confirmation of the values: the design solutions X and the combinations Y as two grids of
// fixed cells, kept with "Да" or entered again.

#include <array>

#include "platform/forms/form.h"
#include "uncertainty/core/state.h"
#include "uncertainty/ui/program.h"

class QFrame;
class QLabel;
class QPushButton;

namespace uncertainty {

class TreqF : public platform::Form {
    Q_OBJECT
  public:
    TreqF(Program& program, QWidget* owner);

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    // The value cell of X parameter p (1..6) in column s (1..6), and of Y factor f (1..9) in
    // column c (1..7).
    QLabel* XCell(int p, int s) const { return x_grid_.cells[s - 1][p - 1]; }
    QLabel* YCell(int f, int c) const { return y_grid_.cells[c - 1][f - 1]; }

    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

  private:
    // The controls of one grid: per column its frame, its number and its value cells by row.
    template <std::size_t Rows, std::size_t Columns>
    struct Grid {
        std::array<QFrame*, Columns> frames{};
        std::array<QLabel*, Columns> numbers{};
        std::array<std::array<QLabel*, Rows>, Columns> cells{};
    };

    Program& program_;
    Grid<6, kMaxSolutions> x_grid_;
    Grid<9, kMaxCombinations> y_grid_;
};

}  // namespace uncertainty
