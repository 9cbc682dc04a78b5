// The confirmation's two grids: one column per entered solution or combination, the others
// hidden with their frame and number, each cell the control its table names.

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>

#include "uncertainty/tests/ui/ui_test_support.h"
#include "uncertainty/ui/confirmation_form.h"

namespace uncertainty {
namespace {

class ConfirmationGrid : public ::testing::Test {
  protected:
    TreqF* Open() { return OpenStep(program, nullptr, nullptr, run.main, program.reqF); }
    bool Shown(const TreqF* form, const char* name) {
        const auto* control = form->findChild<QWidget*>(name);
        return control != nullptr && !control->isHidden();
    }

    testing::RunFolder folder;
    platform::testing::ModalScript none;
    testing::StartedProgram run;
    Program& program = run.program;
};

TEST_F(ConfirmationGrid, ThreeSolutionsAndSevenCombinations) {
    XSet& x = program.state.XSet;
    x.nX = 3;
    for (int s = 1; s <= 3; ++s) {
        for (int p = X_Nx; p <= X_Lsry; ++p) {
            x.value(p, s) = static_cast<float>(10 * s + p);
        }
    }
    x.value(X_Lsrx, 2) = 10.5f;
    YSet& y = program.state.YSet;
    y.nY = 7;
    for (int c = 1; c <= 7; ++c) {
        for (int f = Y_B; f <= Y_r; ++f) {
            y.value(f, c) = static_cast<float>(f);
        }
    }
    y.value(Y_tr, 1) = 1.25f;
    const TreqF* form = Open();

    // X: columns 1 to 3 with their frames and numbers, 4 to 6 hidden.
    for (const char* shown : {"Bevel3", "Label10", "Bevel5", "Label12", "Label16", "Label33"}) {
        EXPECT_TRUE(Shown(form, shown)) << shown;
    }
    for (const char* hidden : {"Bevel6", "Label13", "Label34", "Bevel15", "Label126", "Label132"}) {
        EXPECT_FALSE(Shown(form, hidden)) << hidden;
    }
    EXPECT_EQ(form->XCell(X_Nx, 1)->objectName(), "Label16");
    EXPECT_EQ(form->XCell(X_Lsry, 3)->objectName(), "Label33");
    EXPECT_EQ(form->XCell(X_Ny, 2)->text(), "22");
    EXPECT_EQ(form->XCell(X_Lsrx, 2)->text(), "10,5");
    EXPECT_EQ(form->XCell(X_Lsry, 6)->text(), "99,9");  // a hidden cell keeps its design text

    // Y: all seven columns; the first column's last rows and the fourth's middle ones are the
    // labels out of sequence.
    for (const char* shown : {"Bevel8", "Label52", "Bevel14", "Label116", "Label125"}) {
        EXPECT_TRUE(Shown(form, shown)) << shown;
    }
    EXPECT_EQ(form->YCell(Y_tr, 1)->objectName(), "Label53");
    EXPECT_EQ(form->YCell(Y_r, 1)->objectName(), "Label55");
    EXPECT_EQ(form->YCell(Y_Hy, 4)->objectName(), "Label87");
    EXPECT_EQ(form->YCell(Y_Bz, 4)->objectName(), "Label91");
    EXPECT_EQ(form->YCell(Y_tr, 1)->text(), "1,25");
    EXPECT_EQ(form->YCell(Y_Hx, 7)->text(), "3");
}

TEST_F(ConfirmationGrid, NothingEnteredKeepsTheDesignTimeLook) {
    const TreqF* form = Open();
    for (const char* shown : {"Bevel15", "Label126", "Label132", "Bevel14", "Label125"}) {
        EXPECT_TRUE(Shown(form, shown)) << shown;
    }
    EXPECT_EQ(form->XCell(X_Nx, 6)->text(), "999");
    EXPECT_EQ(form->XCell(X_Tx, 1)->text(), "99");
    EXPECT_EQ(form->YCell(Y_Bp, 7)->text(), "9");
    EXPECT_EQ(form->YCell(Y_n, 3)->text(), "9,99");
}

}  // namespace
}  // namespace uncertainty
