/*
 * Shows the entered X and Y sets side by side in two grids whose labels all exist from the start.
 * The constructor lays out every column at full capacity from the tables below, then FormCreate
 * hides the columns beyond the stored counts and writes the stored numbers into the rest. The
 * three buttons either go on to the criteria or mark X or Y for re-entry in the shared state and
 * open the matching input form. Columns and rows count from 1 in the methods and from 0 in the
 * arrays.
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

// The numbers that complete the object names of one column's controls: frame gives Bevel<n>,
// number and cells give Label<n>.
struct GridColumn {
    int frame;
    int number;
    std::array<int, 9> cells;  // value labels, by row
};

// The names follow no formula (the sixth column jumps to Bevel15 and Label126), hence a table. X
// has six rows, so the last three cells of each entry are zero and are not read.
constexpr std::array<GridColumn, kMaxSolutions> kXColumns = {{
    {3, 10, {16, 17, 18, 19, 20, 21}},
    {4, 11, {22, 23, 24, 25, 26, 27}},
    {5, 12, {28, 29, 30, 31, 32, 33}},
    {6, 13, {34, 35, 36, 37, 38, 39}},
    {7, 14, {40, 41, 42, 43, 44, 45}},
    {15, 126, {127, 128, 129, 130, 131, 132}},
}};

// Cells are listed from top to bottom, not by number: the first column runs 58 to 63 and then 53
// to 55.
constexpr std::array<GridColumn, kMaxCombinations> kYColumns = {{
    {8, 52, {58, 59, 60, 61, 62, 63, 53, 54, 55}},
    {9, 56, {64, 65, 66, 67, 68, 69, 70, 71, 72}},
    {10, 73, {74, 75, 76, 77, 78, 79, 80, 81, 82}},
    {11, 83, {84, 85, 86, 87, 91, 92, 93, 94, 95}},
    {12, 96, {97, 98, 99, 100, 101, 102, 103, 104, 105}},
    {13, 106, {107, 108, 109, 110, 111, 112, 113, 114, 115}},
    {14, 116, {117, 118, 119, 120, 121, 122, 123, 124, 125}},
}};

// Row caption, the text a cell holds until FormCreate replaces it, and the cell's fixed width in
// pixels.
struct GridRow {
    const char* name;
    const char* design_text;
    int width;
};

// Order must match the parameter numbers X_Nx to X_Lsry, because FormCreate addresses the cells by
// those numbers and not by caption.
constexpr std::array<GridRow, 6> kXRows = {{
    {"Nx", "999", 18},
    {"Ny", "999", 18},
    {"Tx", "99", 12},
    {"Ty", "99", 12},
    {"Lср.х", "99,9", 21},
    {"Lср.у", "99,9", 21},
}};

// Same rule for the factors Y_B to Y_r. The widest cells take 21 pixels and start 3 inside a
// 27-pixel column, which leaves 3 free.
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

// Top of the row of column numbers. Value row p lies kRowStep * p below it, so the first is at 70
// + 18 = 88; the header cells stand 20 pixels above.
constexpr int kGridTop = 70;
constexpr int kRowStep = 18;
constexpr int kColumnWidth = 27;
// Room for the row names and the header cell "Параметр" left of the value columns.
constexpr int kNameWidth = 56;

}  // namespace

TreqF::TreqF(Program& program, QWidget* owner)
    : platform::Form("reqF", "Подтверждение значений", 583, 342, owner), program_(program) {
    Label1 = MakeLabel(
        this, "Label1",
        "Оставить для расчета базового консруктивного решения эти входные параметры?", 8, 8);
    SetTextColor(Label1, kNavy);

    // X grid at the left.
    MakeLabel(this, "Label2", "Х - множество проектных решений:", 8, 30);
    const int x_left = 8;
    const int x_values = x_left + kNameWidth;
    // The outer frame spans the names and six columns: 56 + 6 * 27 + 4 = 222 pixels wide. Its
    // height covers the header, the number row and six value rows. The literal 6 and 7 must follow
    // kMaxSolutions and kXRows if those change.
    MakeBevel(this, QString(), x_left, kGridTop - 22, x_values - x_left + 6 * kColumnWidth + 4,
              22 + 7 * kRowStep + 8);
    MakeLabel(this, QString(), "Параметр", x_left + 2, kGridTop - 20);
    MakeLabel(this, QString(), "Проектное решение", x_values + 4, kGridTop - 20);
    SetTextColor(MakeLabel(this, QString(), "Номер", x_left + 2, kGridTop), kPurple);
    for (std::size_t p = 0; p < kXRows.size(); ++p) {
        MakeLabel(this, QString(), kXRows[p].name, x_left + 2,
                  kGridTop + kRowStep * static_cast<int>(p + 1));
    }
    for (std::size_t s = 0; s < kXColumns.size(); ++s) {
        const GridColumn& column = kXColumns[s];
        const int x = x_values + kColumnWidth * static_cast<int>(s);
        x_frames_[s] = MakeBevel(this, "Bevel" + QString::number(column.frame), x, kGridTop - 2,
                                 kColumnWidth, 7 * kRowStep + 6);
        x_numbers_[s] =
            MakeLabel(this, LabelName(column.number), QString::number(s + 1), x + 3, kGridTop);
        SetTextColor(x_numbers_[s], kPurple);
        for (std::size_t p = 0; p < kXRows.size(); ++p) {
            x_cells_[s][p] =
                MakeLabel(this, LabelName(column.cells[p]), kXRows[p].design_text, x + 3,
                          kGridTop + kRowStep * static_cast<int>(p + 1), kXRows[p].width, 13);
        }
    }

    // Y grid at the right.
    const int y_left = 266;
    MakeLabel(this, "Label3", "Y - множество неопределенных факторов:", y_left, 30);
    const int y_values = y_left + kNameWidth;
    // As for X, but with seven columns and ten rows, the number row plus nine factors: 22 + 10 *
    // 18 + 8 = 210 pixels high, ending at y = 258, above the buttons at 290.
    MakeBevel(this, QString(), y_left, kGridTop - 22, y_values - y_left + 7 * kColumnWidth + 4,
              22 + 10 * kRowStep + 8);
    MakeLabel(this, QString(), "Параметр", y_left + 2, kGridTop - 20);
    MakeLabel(this, QString(), "Неопределенный фактор", y_values + 4, kGridTop - 20);
    SetTextColor(MakeLabel(this, QString(), "Номер", y_left + 2, kGridTop), kPurple);
    for (std::size_t f = 0; f < kYRows.size(); ++f) {
        MakeLabel(this, QString(), kYRows[f].name, y_left + 2,
                  kGridTop + kRowStep * static_cast<int>(f + 1));
    }
    for (std::size_t c = 0; c < kYColumns.size(); ++c) {
        const GridColumn& column = kYColumns[c];
        const int x = y_values + kColumnWidth * static_cast<int>(c);
        y_frames_[c] = MakeBevel(this, "Bevel" + QString::number(column.frame), x, kGridTop - 2,
                                 kColumnWidth, 10 * kRowStep + 6);
        y_numbers_[c] =
            MakeLabel(this, LabelName(column.number), QString::number(c + 1), x + 3, kGridTop);
        SetTextColor(y_numbers_[c], kPurple);
        for (std::size_t f = 0; f < kYRows.size(); ++f) {
            y_cells_[c][f] =
                MakeLabel(this, LabelName(column.cells[f]), kYRows[f].design_text, x + 3,
                          kGridTop + kRowStep * static_cast<int>(f + 1), kYRows[f].width, 13);
        }
    }

    Button1 = MakeButton(this, "Button1", "Да", 90, 290);
    Button2 = MakeButton(this, "Button2", "Изменить Х", 236, 290);
    Button3 = MakeButton(this, "Button3", "Изменить Y", 382, 290);
    OnClick(Button1, this, [this] { Button1Click(); });
    OnClick(Button2, this, [this] { Button2Click(); });
    OnClick(Button3, this, [this] { Button3Click(); });

    // Runs last, because it hides and fills controls that the loops above have stored in the
    // arrays.
    RunGuarded(this, [this] { FormCreate(); });
}

// Takes s from 1. The frame, the number and the cells are siblings on the form, not children of
// the frame, so each has to be hidden separately.
void TreqF::HideXColumn(int s) {
    x_frames_[s - 1]->hide();
    x_numbers_[s - 1]->hide();
    for (QLabel* cell : x_cells_[s - 1]) {
        cell->hide();
    }
}

void TreqF::HideYColumn(int c) {
    y_frames_[c - 1]->hide();
    y_numbers_[c - 1]->hide();
    for (QLabel* cell : y_cells_[c - 1]) {
        cell->hide();
    }
}

// With nX = 2, columns 3 to 6 are hidden and columns 1 and 2 receive their values. The counts must
// not exceed kMaxSolutions and kMaxCombinations, since the cell accessors do no range check.
// Columns are only hidden here, never shown again.
void TreqF::FormCreate() {
    const XSet& x = program_.state.XSet;
    // With a count below 1 the grid is left as built: all columns visible, with their design
    // texts.
    if (x.nX >= 1) {
        for (int s = x.nX + 1; s <= kMaxSolutions; ++s) {
            HideXColumn(s);
        }
        for (int s = 1; s <= x.nX; ++s) {
            for (int p = X_Nx; p <= X_Lsry; ++p) {
                // Parameter comes first in both XCell and value, although the array behind XCell
                // is indexed by column first.
                XCell(p, s)->setText(Utf8(TypedNumberText(x.value(p, s), program_.separator)));
            }
        }
    }
    const YSet& y = program_.state.YSet;
    if (y.nY >= 1) {
        for (int c = y.nY + 1; c <= kMaxCombinations; ++c) {
            HideYColumn(c);
        }
        for (int c = 1; c <= y.nY; ++c) {
            for (int f = Y_B; f <= Y_r; ++f) {
                YCell(f, c)->setText(Utf8(TypedNumberText(y.value(f, c), program_.separator)));
            }
        }
    }
}

void TreqF::Button1Click() {
    OpenStep(program_, this, &kChooseCriteria, this, program_.MatrSelF);
}

void TreqF::Button2Click() {
    // The state is told of the re-entry before the input form is opened; Button3Click keeps the
    // same order for Y.
    ReenterXChosen(program_.state);
    OpenStep(program_, this, nullptr, this, program_.InputxF);
}

void TreqF::Button3Click() {
    ReenterYChosen(program_.state);
    OpenStep(program_, this, nullptr, this, program_.Inputy2F);
}

}  // namespace uncertainty
