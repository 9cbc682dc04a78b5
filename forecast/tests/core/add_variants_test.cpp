#include "forecast/core/add_variants.h"

#include <gtest/gtest.h>

namespace forecast {
namespace {

// A base solution at the start values in slot 1, graphs drawn for the varied input.
ForecastState listed_base(int varied) {
    ForecastState s;
    set_slot_inputs(s.SolutionList, 1, initial_inputs());
    s.SolutionCount = 1;
    s.ValuesEntered = 8;
    s.VariedInput = varied;
    s.GraphWindowsOpen = 1;
    return s;
}

void tick(ForecastState& s, std::initializer_list<int> values) {
    clear_add_selection(s);
    for (const int k : values) {
        s.AddSelection[k] = true;
    }
}

TEST(AddVariants, AppendsTheBaseWithOneInputChanged) {
    ForecastState s = listed_base(IN_B);
    s.ParamValues.B[3] = 5;
    s.ParamValues.B[4] = 20;
    s.ParamValues.tx[3] = 27;  // a further value of another input plays no part
    tick(s, {3, 4});
    const AddOutcome out = add_selected_variants(s);
    EXPECT_EQ(out.added, 2);
    EXPECT_FALSE(out.list_full);
    ASSERT_EQ(s.SolutionCount, 3);
    ModuleInputs expected = initial_inputs();
    expected.B = 5;
    EXPECT_EQ(slot_inputs(s.SolutionList, 2), expected);
    expected.B = 20;
    EXPECT_EQ(slot_inputs(s.SolutionList, 3), expected);
}

TEST(AddVariants, DuplicatesAreSkipped) {
    ForecastState s = listed_base(IN_B);
    s.ParamValues.B[3] = 20;
    s.ParamValues.B[5] = 20;  // the same value twice: the first is added
    s.ParamValues.B[6] = 7;
    tick(s, {2, 3, 5, 6});  // value 2 equals the base value
    EXPECT_EQ(add_selected_variants(s).added, 2);
    EXPECT_EQ(s.SolutionCount, 3);
    EXPECT_EQ(s.SolutionList.B[2], 20);
    EXPECT_EQ(s.SolutionList.B[3], 7);

    // The same values again: nothing; no box ticked: nothing.
    EXPECT_EQ(add_selected_variants(s).added, 0);
    tick(s, {});
    EXPECT_EQ(add_selected_variants(s).added, 0);
    EXPECT_EQ(s.SolutionCount, 3);

    // Another varied input whose value equals its base: the base solution holds it already.
    s.VariedInput = IN_TX;
    s.ParamValues.tx[4] = 18;
    s.ParamValues.tx[5] = 19;
    tick(s, {4, 5});
    EXPECT_EQ(add_selected_variants(s).added, 1);
    EXPECT_EQ(s.SolutionList.tx[4], 19);
    EXPECT_EQ(s.SolutionList.B[4], 2);
}

TEST(AddVariants, RealInputsCompareAs32BitReals) {
    ForecastState s = listed_base(IN_N);
    s.ParamValues.n[2] = 2.3f;  // the base value
    s.ParamValues.n[3] = 2.4f;
    tick(s, {2, 3});
    EXPECT_EQ(add_selected_variants(s).added, 1);
    EXPECT_EQ(s.SolutionList.n[2], 2.4f);
}

TEST(AddVariants, AFullListTakesNothingAndLosesNothing) {
    ForecastState s = listed_base(IN_NX);
    for (int k = 2; k <= 8; ++k) {
        s.ParamValues.nx[k] = 1000 + k;
    }
    // 60 listed: seven new values make 67 without a message.
    s.SolutionCount = 60;
    tick(s, {2, 3, 4, 5, 6, 7, 8});
    AddOutcome out = add_selected_variants(s);
    EXPECT_EQ(out.added, 7);
    EXPECT_FALSE(out.list_full);
    EXPECT_EQ(s.SolutionCount, 67);

    // 65 listed: four appends fill the list, the message is due, and the rest is not looked at.
    s.SolutionCount = 65;
    for (int k = 2; k <= 8; ++k) {
        s.ParamValues.nx[k] = 2000 + k;
    }
    out = add_selected_variants(s);
    EXPECT_EQ(out.added, 4);
    EXPECT_TRUE(out.list_full);
    EXPECT_EQ(s.SolutionCount, MAX_SOLUTIONS);
    EXPECT_EQ(s.SolutionList.nx[65], 1006);
    EXPECT_EQ(s.SolutionList.nx[66], 2002);
    EXPECT_EQ(s.SolutionList.nx[69], 2005);

    // Full: a new value brings the message and changes nothing.
    s.ParamValues.nx[8] = 5000;
    tick(s, {8});
    out = add_selected_variants(s);
    EXPECT_EQ(out.added, 0);
    EXPECT_TRUE(out.list_full);
    EXPECT_EQ(s.SolutionCount, MAX_SOLUTIONS);
    EXPECT_EQ(s.SolutionList.nx[69], 2005);
    // A value the full list already holds is skipped without a message.
    s.ParamValues.nx[8] = 2005;
    EXPECT_FALSE(add_selected_variants(s).list_full);
}

TEST(AddDialog, CaptionsOfEveryInput) {
    struct Case {
        int input;
        double value;
        const char* caption;
    } cases[] = {
        {IN_B, 5, "B = 5"},      {IN_B, 12, "B =12"},
        {IN_TX, 20, "tx =20"},   {IN_TY, 25, "ty =25"},
        {IN_NX, 8, "nx = 8"},    {IN_NX, 16, "nx =16"},
        {IN_NY, 4, "ny = 4"},    {IN_C, 7, "C = 7"},
        {IN_HX, 2, "Hx = 2"},    {IN_HY, 3, "Hy = 3"},
        {IN_BZ, 4, "Bz = 4"},    {IN_BP, 4, "Bp 4"},
        {IN_T, 1.25, "t =1.25"}, {IN_N, 2.4, "n =2.40"},
        {IN_NX, 100, "nx =100"},  // shown whole, not as asterisks
    };
    for (const Case& c : cases) {
        ParamValues values = initial_param_values();
        if (is_real_input(c.input)) {
            real_values(values, c.input)[5] = static_cast<float>(c.value);
        } else {
            int_values(values, c.input)[5] = static_cast<std::int32_t>(c.value);
        }
        const AddDialogTexts texts = add_dialog_texts(values, c.input);
        EXPECT_EQ(texts.box_captions[3], c.caption);  // value 5 has the fourth box
    }
}

TEST(AddDialog, FixedLines) {
    struct Case {
        int input;
        const char* line1;
        const char* line2;
    } cases[] = {
        {IN_B, "tx = 18; ty = 25; nx =  1; ny =  1; C =  7; Hx =  1; Hy =  1",
         "Bz =  3; Bp =  3; t = 1.25; n = 2.30"},
        {IN_NY, "B =  2; tx = 18; ty = 25; nx =  1; C =  7; Hx =  1; Hy =  1",
         "Bz =  3; Bp =  3; t = 1.25; n = 2.30"},
        {IN_HY, "B =  2; tx = 18; ty = 25; nx =  1; ny =  1; C =  7; Hx =  1",
         "Bz =  3; Bp =  3; t = 1.25; n = 2.30"},
        {IN_BZ, "B =  2; tx = 18; ty = 25; nx =  1; ny =  1; C =  7; Hx =  1; Hy =  1",
         "Bp =  3; t = 1.25; n = 2.30"},
        {IN_BP, "B =  2; tx = 18; ty = 25; nx =  1; ny =  1; C =  7; Hx =  1; Hy =  1",
         "Bz =  3; t = 1.25; n = 2.30"},
        {IN_T, "B =  2; tx = 18; ty = 25; nx =  1; ny =  1; C =  7; Hx =  1; Hy =  1",
         "Bz =  3; Bp =  3; n = 2.30"},
        {IN_N, "B =  2; tx = 18; ty = 25; nx =  1; ny =  1; C =  7; Hx =  1; Hy =  1",
         "Bz =  3; Bp =  3; t = 1.25"},
    };
    for (const Case& c : cases) {
        const AddDialogTexts texts = add_dialog_texts(initial_param_values(), c.input);
        EXPECT_EQ(texts.fixed_line1, c.line1) << INPUT_NAMES[c.input];
        EXPECT_EQ(texts.fixed_line2, c.line2) << INPUT_NAMES[c.input];
    }
    ParamValues wide = initial_param_values();
    wide.nx[1] = 250;
    EXPECT_EQ(add_dialog_texts(wide, IN_B).fixed_line1,
              "tx = 18; ty = 25; nx = 250; ny =  1; C =  7; Hx =  1; Hy =  1");
}

}  // namespace
}  // namespace forecast
