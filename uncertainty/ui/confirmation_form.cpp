/*
 * Lays out two grids of read-only labels, one for the design solutions and one for the
 * combinations of uncertain factors, and lets the user go on or enter either set again. Constant
 * tables give the control numbers, row names and cell widths; MakeGrid builds either grid from
 * them and keeps the label pointers, and FillGrid then writes the numbers from program_.state into
 * those labels. Building must therefore come before filling, which the constructor ensures by
 * running FormCreate last. The buttons leave through OpenStep, and the two that go back first
 * record the choice in the shared state.
 */
#include "uncertainty/ui/confirmation_form.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "uncertainty/core/number_text.h"
#include "uncertainty/ui/controls.h"
#include "uncertainty/ui/criteria_forms.h"
#include "uncertainty/ui/entry_forms.h"

namespace uncertainty {

namespace {

// The numbers become object names: frame 3 is "Bevel3" and number 10 is "Label10". The X columns
// give six of the nine cells; the other three are zero and go unread, because MakeGrid stops at
// the row count of its layout.
struct GridColumn {
    int frame;
    int number;
    std::array<int, 9> cells;  // value labels, by row
};

// Index 0 is solution 1. Row 3 (Tx) of solution 2 is cells[2] of the second entry, so its label is
// named "Label24".
constexpr std::array<GridColumn, kMaxSolutions> kXColumns = {{
    {3, 10, {16, 17, 18, 19, 20, 21}},
    {4, 11, {22, 23, 24, 25, 26, 27}},
    {5, 12, {28, 29, 30, 31, 32, 33}},
    {6, 13, {34, 35, 36, 37, 38, 39}},
    {7, 14, {40, 41, 42, 43, 44, 45}},
    {15, 126, {127, 128, 129, 130, 131, 132}},
}};

// The numbers cannot be computed from row and column: the first column runs 58 to 63 and then 53
// to 55, and the fourth jumps from 87 to 91. Keep them as a table.
constexpr std::array<GridColumn, kMaxCombinations> kYColumns = {{
    {8, 52, {58, 59, 60, 61, 62, 63, 53, 54, 55}},
    {9, 56, {64, 65, 66, 67, 68, 69, 70, 71, 72}},
    {10, 73, {74, 75, 76, 77, 78, 79, 80, 81, 82}},
    {11, 83, {84, 85, 86, 87, 91, 92, 93, 94, 95}},
    {12, 96, {97, 98, 99, 100, 101, 102, 103, 104, 105}},
    {13, 106, {107, 108, 109, 110, 111, 112, 113, 114, 115}},
    {14, 116, {117, 118, 119, 120, 121, 122, 123, 124, 125}},
}};

// design_text stays visible until FillGrid replaces it. The width is in pixels and fixed, so it
// must leave room for the longest number that the row can show.
struct GridRow {
    const char* name;
    const char* design_text;
    int width;
};

constexpr std::array<GridRow, 6> kXRows = {{
    {"Nx", "999", 18},
    {"Ny", "999", 18},
    {"Tx", "99", 12},
    {"Ty", "99", 12},
    {"Lср.х", "99,9", 21},
    {"Lср.у", "99,9", 21},
}};

constexpr std::array<GridRow, 9> kYRows = {{
    {"B", "99", 12},
    {"C", "99", 12},
    {"Hx", "9", 6},
    {"Hy", "9", 6},
    {"Bz", "9", 6},
    {"Bp", "9", 6},
    {"tr", "9,99", 21},
    {"n", "9,99", 21},
    {"r", "9,99", 21},
}};

QString LabelName(int number) {
    return "Label" + QString::number(number);
}

// This is the y position of the "Номер" row. Value row r, counted from 1, sits at 70 + 18 * r, so
// Tx in row 3 is at 124.
constexpr int kGridTop = 70;
constexpr int kRowStep = 18;
constexpr int kColumnWidth = 27;
// Room for the row names and the header cell "Параметр" left of the value columns.
constexpr int kNameWidth = 56;

// What tells one grid from the other.
template <std::size_t Rows, std::size_t Columns>
struct GridLayout {
    int left;
    const char* caption_name;
    const char* caption;
    const char* header;  // over the value columns
    // These are references, so a layout copies no table; the tables it names must outlive it, as
    // the namespace constants do.
    const std::array<GridRow, Rows>& rows;
    const std::array<GridColumn, Columns>& columns;
};

constexpr GridLayout<6, kMaxSolutions> kXGrid{
    8, "Label2", "Х - множество проектных решений:", "Проектное решение", kXRows, kXColumns};
constexpr GridLayout<9, kMaxCombinations> kYGrid{
    266,    "Label3", "Y - множество неопределенных факторов:", "Неопределенный фактор",
    kYRows, kYColumns};

// The caption, the outer frame with the header cells and the row names, and a framed column of
// fixed value cells per solution or combination, showing their design-time texts.
template <std::size_t Rows, std::size_t Columns, typename Grid>
void MakeGrid(QWidget* form, const GridLayout<Rows, Columns>& layout, Grid& grid) {
    const int left = layout.left;
    const int values = left + kNameWidth;
    const int rows = static_cast<int>(Rows);
    MakeLabel(form, layout.caption_name, layout.caption, left, 30);
    // The outer frame grows with the table. For X it is 56 + 6 * 27 + 4 = 222 wide and ends at x =
    // 230, left of the Y grid at 266; for Y it is 22 + 10 * 18 + 8 = 210 high and ends at y = 258,
    // above the buttons at 290.
    MakeBevel(form, QString(), left, kGridTop - 22,
              values - left + static_cast<int>(Columns) * kColumnWidth + 4,
              22 + (rows + 1) * kRowStep + 8);
    MakeLabel(form, QString(), "Параметр", left + 2, kGridTop - 20);
    MakeLabel(form, QString(), layout.header, values + 4, kGridTop - 20);
    SetTextColor(MakeLabel(form, QString(), "Номер", left + 2, kGridTop), kPurple);
    for (std::size_t r = 0; r < Rows; ++r) {
        MakeLabel(form, QString(), layout.rows[r].name, left + 2,
                  kGridTop + kRowStep * static_cast<int>(r + 1));
    }
    for (std::size_t c = 0; c < Columns; ++c) {
        const GridColumn& column = layout.columns[c];
        const int x = values + kColumnWidth * static_cast<int>(c);
        // The frame is created before the labels of its column, so Qt stacks it beneath them.
        grid.frames[c] = MakeBevel(form, "Bevel" + QString::number(column.frame), x, kGridTop - 2,
                                   kColumnWidth, (rows + 1) * kRowStep + 6);
        grid.numbers[c] =
            MakeLabel(form, LabelName(column.number), QString::number(c + 1), x + 3, kGridTop);
        SetTextColor(grid.numbers[c], kPurple);
        for (std::size_t r = 0; r < Rows; ++r) {
            grid.cells[c][r] =
                MakeLabel(form, LabelName(column.cells[r]), layout.rows[r].design_text, x + 3,
                          kGridTop + kRowStep * static_cast<int>(r + 1), layout.rows[r].width, 13);
        }
    }
}

// With `count` columns entered (1..), the others are hidden and each entered cell gets the text
// of `value`(row, column), both counted from 1; with none entered the grid keeps its design look.
template <typename Grid, typename Value>
void FillGrid(Grid& grid, int count, const Value& value) {
    // A count of zero must return here, or the loop below would hide all the columns.
    if (count < 1) {
        return;
    }
    // With a count of 2 in the X grid, columns 1 and 2 get their texts and 3 to 6 are hidden.
    // Nothing here shows a hidden column again, so a larger count needs a newly built grid.
    for (std::size_t c = 0; c < grid.frames.size(); ++c) {
        const int column = static_cast<int>(c) + 1;
        if (column > count) {
            grid.frames[c]->hide();
            grid.numbers[c]->hide();
            for (QLabel* cell : grid.cells[c]) {
                cell->hide();
            }
            continue;
        }
        for (std::size_t r = 0; r < grid.cells[c].size(); ++r) {
            // The storage is [column][row] from 0, while the callback takes (row, column) from 1;
            // swapping them would transpose the grid.
            grid.cells[c][r]->setText(value(static_cast<int>(r) + 1, column));
        }
    }
}

}  // namespace

TreqF::TreqF(Program& program, QWidget* owner)
    : platform::Form("reqF", "Подтверждение значений", 583, 342, owner), program_(program) {
    Label1 = MakeLabel(
        this, "Label1",
        "Оставить для расчета базового консруктивного решения эти входные параметры?", 8, 8);
    SetTextColor(Label1, kNavy);

    MakeGrid(this, kXGrid, x_grid_);
    MakeGrid(this, kYGrid, y_grid_);

    Button1 = MakeButton(this, "Button1", "Да", 90, 290);
    Button2 = MakeButton(this, "Button2", "Изменить Х", 236, 290);
    Button3 = MakeButton(this, "Button3", "Изменить Y", 382, 290);
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });
    OnClick(Button3, this, [this] { Button3Click(); });

    RunGuarded(this, [this] { FormCreate(); });
}

void TreqF::FormCreate() {
    const XSet& x = program_.state.XSet;
    // The lambda captures locals by reference, which holds because FillGrid calls it before
    // returning and does not keep it.
    FillGrid(x_grid_, x.nX, [&](int p, int s) {
        return Utf8(TypedNumberText(x.value(p, s), program_.separator));
    });
    const YSet& y = program_.state.YSet;
    FillGrid(y_grid_, y.nY, [&](int f, int c) {
        return Utf8(TypedNumberText(y.value(f, c), program_.separator));
    });
}

void TreqF::Button1Click() {
    OpenStep(program_, this, &kChooseCriteria, this, program_.MatrSelF);
}

void TreqF::Button2Click() {
    // The state changes before the form opens, because the constructor of TInputxF reads it
    // through InputXFormCreated.
    ReenterXChosen(program_.state);
    OpenStep(program_, this, nullptr, this, program_.InputxF);
}

void TreqF::Button3Click() {
    // The same order holds for Y, where TInputy2F reads the state through InputYFormCreated while
    // it is being built.
    ReenterYChosen(program_.state);
    OpenStep(program_, this, nullptr, this, program_.Inputy2F);
}

}  // namespace uncertainty
