// Every dialog of the program is readable: each text shows whole in its control, inside its frame
// and clear of the other controls, with the widest texts the routines write into it.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <string>
#include <vector>

#include "forecast/core/add_variants.h"
#include "forecast/core/ranking_fields.h"
#include "forecast/core/solution_page.h"
#include "forecast/tests/ui/program_fixture.h"
#include "forecast/ui/add_solutions.h"
#include "forecast/ui/input_dialogs.h"
#include "forecast/ui/ranking_dialogs.h"
#include "platform/dialogs/dialog.h"
#include "platform/testing/layout_check.h"
#include "platform/testing/qt_application.h"

namespace forecast::ui {
namespace {

// A printed board with the widest value texts the fields admit: lengths near the F10.2 width.
RankedSolution WidestSolution() {
    RankedSolution s;
    s.B = 96;
    s.tx = 28;
    s.ty = 38;
    s.nx = 100000;
    s.ny = 100000;
    s.C = 14;
    s.Hx = s.Hy = 3;
    s.Bz = s.Bp = 5;
    s.t = 2.5f;
    s.n = 2.3f;
    s.Lsrx = s.Lsry = 999999.9f;
    s.V = 2000000000;
    s.Lsum = s.Psum = s.Ssum = 9999999.0f;
    s.Qx = s.Qy = 999999.9f;
    s.Q = 2000000000;
    s.RoutingProbability = 0.84f;
    return s;
}

// Empty value labels get the widest text of their kind.
void FillValueLabels(platform::Dialog& dialog, const std::string& widest) {
    for (QLabel* label : dialog.widget()->findChildren<QLabel*>()) {
        bool numbered = false;
        const int id = label->objectName().toInt(&numbered);
        if (numbered && label->text().isEmpty()) {
            dialog.set_text(id, widest);
        }
    }
}

class DialogLayout : public testing::ProgramTest {
  protected:
    // Value labels left empty get `widest`: a length of five digits unless the dialog shows less.
    ::testing::AssertionResult Readable(platform::Dialog& dialog,
                                        const std::string& widest = "99999.99") {
        FillValueLabels(dialog, widest);
        platform::testing::settle(dialog.widget());
        ::testing::AssertionResult result = platform::testing::readable(dialog.widget());
        dialog.widget()->hide();
        return result;
    }
};

TEST_F(DialogLayout, InputDialogsShowEveryTextWhole) {
    {
        platform::Dialog d(context.dialogs, kSettingsDialog);
        for (int i = 0; i < 7; ++i) {
            d.set_text(kKindMicrocircuit + i, kSettingsCaptions[static_cast<std::size_t>(i)]);
        }
        EXPECT_TRUE(Readable(d));
    }
    for (const int number : {kBaseValuesDialog, kConfirmDialog}) {
        platform::Dialog d(context.dialogs, number);
        EXPECT_TRUE(Readable(d)) << number;
    }
    {
        // The base values beside the further ones: t and n with two decimals at most.
        platform::Dialog d(context.dialogs, kVariationsDialog);
        EXPECT_TRUE(Readable(d, "2.30"));
    }
    {
        platform::Dialog d(context.dialogs, kVariedInputDialog);
        d.set_text(kVariedHeadingId, kVariedHeading);
        for (int k = 0; k < kInputCount; ++k) {
            d.set_text(kVariedFirstRadioId + k, kVariedCaptions[static_cast<std::size_t>(k)]);
        }
        EXPECT_TRUE(Readable(d));
    }
    {
        context.dialogs.add(add_solutions_dialog());
        platform::Dialog d(context.dialogs, ADD_DIALOG);
        for (int varied = 1; varied <= kInputCount; ++varied) {
            const AddDialogTexts texts = add_dialog_texts(state().ParamValues, varied);
            for (int k = 2; k <= VALUE_COUNT; ++k) {
                d.set_text(ADD_FIRST_BOX_ID + k - 2,
                           texts.box_captions[static_cast<std::size_t>(k - 2)]);
            }
            d.set_text(ADD_FIXED_LINE1_ID, texts.fixed_line1);
            d.set_text(ADD_FIXED_LINE2_ID, texts.fixed_line2);
            EXPECT_TRUE(Readable(d)) << "varied input " << varied;
        }
    }
}

TEST_F(DialogLayout, RankingDialogsAndViewersShowEveryTextWhole) {
    const ModuleSettings board{2, 3, 2};
    for (const int number : {kInitialValuesDialog, kRankedViewerDialog, kListViewerDialog}) {
        platform::Dialog d(context.dialogs, number);
        for (const auto& [id, text] : solution_page_texts(WidestSolution(), board)) {
            d.set_text(id, text);
        }
        d.set_text(kViewerHeader, number == kListViewerDialog ? list_viewer_header(66, 66)
                                                              : ranked_viewer_header(66, 66));
        EXPECT_TRUE(Readable(d)) << number;
    }
    {
        platform::Dialog d(context.dialogs, kRankingDialog);
        EXPECT_TRUE(Readable(d));
    }
    {
        platform::Dialog d(context.dialogs, kSettingChoiceDialog);
        d.set_text(kSettingChoiceText, setting_choice_text(66));
        EXPECT_TRUE(Readable(d));
    }
}

}  // namespace
}  // namespace forecast::ui
