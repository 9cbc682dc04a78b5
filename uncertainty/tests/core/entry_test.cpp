/*
 * Checks the step logic behind the entry forms without opening a window. Texts as the input masks
 * deliver them are passed to a press function, and the returned StepOutcome tells whether the form
 * closes, which field was refused, which message appears and what opens next. X and Y entries work
 * on a copy of the stored set and replace it when the last item is accepted, whereas the criteria
 * and expert presses change the state directly.
 */
#include "uncertainty/core/entry.h"

#include <gtest/gtest.h>

#include <string>

namespace uncertainty {
namespace {

// Admitted texts for one solution, with the leading zeros and the comma of the masks. The tests
// overwrite single fields, so that a refusal can be traced to the field they changed.
XEntryTexts XTexts(std::string count = "6") {
    return {std::move(count), {"001", "001", "18", "25", "10,5", "14,5"}};
}

// The order is B, C, Hx, Hy, Bz, Bp, tr, n, r, the same as the field numbers in the factor cases.
YEntryTexts YTexts(std::string count = "7") {
    return {std::move(count), {"02", "07", "1", "1", "3", "3", "1,25", "2,30", "0,70"}};
}

// A missing message counts as a mismatch, so EXPECT_FALSE on this helper holds both for no message
// and for a different one.
bool SameMessage(const std::optional<StepMessage>& actual, const StepMessage& expected) {
    return actual && std::string(actual->caption) == expected.caption &&
           std::string(actual->text) == expected.text;
}

// The limits differ by kind: up to 6 solutions, 7 combinations and 5 experts, with at least one of
// each. The loop takes the values just outside the solution range and a negative one.
TEST(EntryChecks, Counts) {
    for (int count : {0, 7, 8, 9, -1}) {
        EXPECT_FALSE(SolutionCountAdmitted(count)) << count;
    }
    for (int count = 1; count <= 6; ++count) {
        EXPECT_TRUE(SolutionCountAdmitted(count));
    }
    EXPECT_TRUE(CombinationCountAdmitted(7));
    EXPECT_FALSE(CombinationCountAdmitted(8));
    EXPECT_FALSE(CombinationCountAdmitted(0));
    EXPECT_TRUE(ExpertCountAdmitted(5));
    EXPECT_FALSE(ExpertCountAdmitted(6));
    EXPECT_FALSE(ExpertCountAdmitted(0));
}

// An entry form's presses on its copy of the stored set.
struct XForm {
    // The form keeps a reference to the state and its own copy of the set, so the state has to
    // outlive it. Dropping the object is the same as cancelling the form.
    explicit XForm(UncertaintyState& s) : state(s), entry(InputXFormCreated(s)) {}
    StepOutcome Press(const XEntryTexts& texts, std::string_view separator = ",") {
        return XEntryPress(state, entry, texts, separator);
    }
    UncertaintyState& state;
    XSet entry;
};

struct YForm {
    // Works as XForm does, with the combinations in place of the solutions.
    explicit YForm(UncertaintyState& s) : state(s), entry(InputYFormCreated(s)) {}
    StepOutcome Press(const YEntryTexts& texts, std::string_view separator = ",") {
        return YEntryPress(state, entry, texts, separator);
    }
    UncertaintyState& state;
    YSet entry;
};

// The cases sit on the edges: Tx is admitted from 18 to 28 and Ty from 25 to 33, while 999 is
// still accepted for Nx and Ny. In the case with Ny 0 and Tx 17 two fields are wrong, and the
// earlier one is reported.
TEST(EntryChecks, ParametersOfADesignSolution) {
    struct Case {
        const char *Nx, *Ny, *Tx, *Ty;
        int refused_field;  // -1 when admitted
    };
    // Nx and Ny below 1 are refused here: the model would divide by them later.
    const Case cases[] = {{"001", "001", "17", "25", 2},  {"001", "001", "29", "25", 2},
                          {"001", "001", "18", "24", 3},  {"001", "001", "18", "34", 3},
                          {"000", "001", "18", "25", 0},  {"001", "000", "17", "25", 1},
                          {"001", "001", "18", "25", -1}, {"999", "999", "28", "33", -1}};
    for (const auto& c : cases) {
        UncertaintyState state;
        XForm form(state);
        // With a count of 1, an admitted press is also the last one, so close_form and the stored
        // nX show acceptance directly.
        XEntryTexts texts = XTexts("1");
        texts.values[0] = c.Nx;
        texts.values[1] = c.Ny;
        texts.values[2] = c.Tx;
        texts.values[3] = c.Ty;
        const StepOutcome outcome = form.Press(texts);
        const bool admitted = c.refused_field < 0;
        EXPECT_EQ(outcome.close_form, admitted)
            << c.Nx << " " << c.Ny << " " << c.Tx << " " << c.Ty;
        // An admitted press carries a message as well, the one asking for combinations, so the
        // check compares the text and not its mere presence.
        EXPECT_EQ(SameMessage(outcome.message, kBadParameters), !admitted);
        EXPECT_EQ(outcome.refused_field, c.refused_field);
        EXPECT_EQ(state.XSet.nX, admitted ? 1 : 0);
    }
}

TEST(EntryChecks, FactorsOfACombination) {
    struct Case {
        int field;  // 0-based, in the order B, C, Hx, Hy, Bz, Bp, tr, n, r
        const char* text;
        bool admitted;
    };
    // Pairs of neighbours fix the limits, for example 1,24 admitted and 1,23 refused for tr. 2,30
    // must pass although its float lies slightly below 2.3, so a plain comparison of the float
    // with a more precise 2.3 would refuse it.
    const Case cases[] = {
        {0, "01", false},   {0, "97", false},   {0, "02", true},    {0, "96", true},
        {1, "06", false},   {1, "15", false},   {2, "0", false},    {2, "4", false},
        {4, "2", false},    {4, "6", false},    {6, "1,24", true},  {6, "2,51", true},
        {6, "1,23", false}, {6, "2,52", false}, {7, "2,29", false}, {7, "2,30", true},
        {7, "3,01", true},  {7, "3,02", false}, {8, "0,56", true},  {8, "0,76", true},
        {8, "0,55", false}, {8, "0,77", false},
    };
    for (const auto& c : cases) {
        UncertaintyState state;
        YForm form(state);
        YEntryTexts texts = YTexts("1");
        texts.values[c.field] = c.text;
        const StepOutcome outcome = form.Press(texts);
        EXPECT_EQ(outcome.close_form, c.admitted) << c.field << " " << c.text;
        EXPECT_EQ(outcome.refused_field, c.admitted ? -1 : c.field);
        // The index names the item to be entered next, from 1. Acceptance moves it to 2 even
        // though the set has one item; a refusal leaves it at 1.
        EXPECT_EQ(form.entry.YEntryIndex, c.admitted ? 2 : 1);
        EXPECT_EQ(state.YSet.nY, c.admitted ? 1 : 0);
    }
}

TEST(XEntry, RefusedCountChangesNothing) {
    UncertaintyState state;
    XForm form(state);
    for (const char* count : {"0", "7", "9"}) {
        const StepOutcome outcome = form.Press(XTexts(count));
        EXPECT_TRUE(SameMessage(outcome.message, kBadSolutionCount));
        // The count field stays open after a refusal, so the user can correct it, and neither the
        // form's copy nor the stored set takes the number.
        EXPECT_FALSE(outcome.count_locked);
        EXPECT_FALSE(outcome.close_form);
    }
    EXPECT_EQ(form.entry.nX, 0);
    EXPECT_EQ(state.XSet.nX, 0);
}

TEST(XEntry, TheSetIsStoredWhenItsLastItemIsAccepted) {
    UncertaintyState state;
    XForm form(state);
    XEntryTexts texts = XTexts("2");
    StepOutcome outcome = form.Press(texts);
    // The first accepted item locks the count, because the number of presses still to come depends
    // on it.
    EXPECT_TRUE(outcome.count_locked);
    EXPECT_FALSE(outcome.close_form);
    EXPECT_FALSE(outcome.message);
    EXPECT_EQ(form.entry.XEntryIndex, 2);
    // One of two items is in, so the stored set still shows nothing: neither the count nor the
    // values of solution 1.
    EXPECT_EQ(state.XSet.nX, 0);
    EXPECT_EQ(state.XSet.value(X_Tx, 1), 0.0f);
    // A refused item does not advance; the next press overwrites it.
    texts.values[2] = "29";
    outcome = form.Press(texts);
    EXPECT_TRUE(SameMessage(outcome.message, kBadParameters));
    EXPECT_EQ(form.entry.XEntryIndex, 2);
    texts.values[2] = "20";
    texts.values[0] = "100";
    // The index was still 2, so this press fills solution 2 again, with Nx 100 and Tx 20, and
    // completes the set.
    outcome = form.Press(texts);
    EXPECT_TRUE(outcome.close_form);
    EXPECT_TRUE(SameMessage(outcome.message, kEnterCombinations));
    EXPECT_EQ(outcome.next, NextStep::OpenInputY);
    EXPECT_EQ(state.XSet.nX, 2);
    EXPECT_EQ(state.XSet.value(X_Nx, 2), 100.0f);
    EXPECT_EQ(state.XSet.value(X_Tx, 2), 20.0f);
    // Solution 1 comes from the first press, which shows that the whole copy is stored and not
    // just the last item.
    EXPECT_EQ(state.XSet.value(X_Lsrx, 1), 10.5f);
}

TEST(XEntry, AnEntryLeftUnfinishedLeavesTheStoredSetAsItWas) {
    UncertaintyState state;
    XForm first(state);
    XEntryTexts texts = XTexts("3");
    texts.values[2] = "22";
    for (int s = 1; s <= 3; ++s) {
        first.Press(texts);
    }
    // The starting set must really be complete; otherwise the comparison below would pass on an
    // empty one.
    ASSERT_EQ(state.XSet.nX, 3);
    const UncertaintyState stored = state;

    // The count raised to 6, two solutions entered, a refused third, then the form cancelled.
    XForm second(state);
    texts = XTexts("6");
    second.Press(texts);
    second.Press(texts);
    // 40 is above the upper limit of 33 for Ty, so the third press is refused after two accepted
    // ones.
    texts.values[3] = "40";
    second.Press(texts);
    EXPECT_EQ(state.XSet.nX, 3);
    // The loop runs over the capacity, not over nX, so values slipping into the unused solutions 4
    // to 6 would show as well.
    for (int s = 1; s <= kMaxSolutions; ++s) {
        for (int p = X_Nx; p <= X_Lsry; ++p) {
            EXPECT_EQ(state.XSet.value(p, s), stored.XSet.value(p, s)) << p << " " << s;
        }
    }
}

TEST(XEntry, ReentryWithFewerSolutionsKeepsTheOthers) {
    UncertaintyState state;
    XForm first(state);
    for (int s = 1; s <= 6; ++s) {
        first.Press(XTexts("6"));
    }
    // Marks the entry as a correction. It changes where the last press leads: to the confirmation
    // and without a message, instead of on to the combinations.
    ReenterXChosen(state);
    XForm again(state);
    XEntryTexts texts = XTexts("3");
    texts.values[2] = "22";
    StepOutcome outcome;
    for (int s = 1; s <= 3; ++s) {
        outcome = again.Press(texts);
    }
    EXPECT_TRUE(outcome.close_form);
    EXPECT_FALSE(outcome.message);
    EXPECT_EQ(outcome.next, NextStep::OpenConfirmation);
    // The mark is used up by the completed entry, so a later one leads forward again.
    EXPECT_EQ(state.ReenterX, 0);
    EXPECT_EQ(state.XSet.nX, 3);
    EXPECT_EQ(state.XSet.value(X_Tx, 3), 22.0f);
    // The copy began with six stored solutions and three were overwritten, so solution 4 keeps its
    // old Tx of 18 although nX is now 3.
    EXPECT_EQ(state.XSet.value(X_Tx, 4), 18.0f);
}

TEST(XEntry, TheMasksCommaAndAPointAreReadWhateverTheSeparator) {
    // The four pairings show that reading accepts both signs. 12.5 is exact as a float, so
    // equality can be used.
    for (const char* separator : {",", "."}) {
        for (const char* text : {"12,5", "12.5"}) {
            UncertaintyState state;
            XForm form(state);
            XEntryTexts texts = XTexts("1");
            texts.values[4] = text;
            const StepOutcome outcome = form.Press(texts, separator);
            EXPECT_TRUE(outcome.close_form) << separator << " " << text;
            EXPECT_EQ(state.XSet.value(X_Lsrx, 1), 12.5f);
        }
    }
}

TEST(XEntry, TextThatDoesNotConvertEndsThePressAtItsField) {
    UncertaintyState state;
    XForm form(state);
    XEntryTexts texts = XTexts("1");
    texts.values[1] = "007";
    texts.values[4] = "1 ,5";  // an empty position before the comma
    const StepOutcome outcome = form.Press(texts);
    EXPECT_EQ(outcome.failure, "'1 ,5' is not a valid floating point value");
    // The count is checked before the values are converted, so it is already locked when the
    // conversion fails. The item itself is not accepted, and the index stays at 1.
    EXPECT_TRUE(outcome.count_locked);
    EXPECT_FALSE(outcome.close_form);
    EXPECT_EQ(form.entry.XEntryIndex, 1);
    EXPECT_EQ(state.XSet.nX, 0);
    // An empty count position.
    EXPECT_EQ(form.Press(XTexts(" ")).failure, "' ' is not a valid integer value");
}

TEST(YEntry, FirstEntryEnablesTheStudyAndReentryReturns) {
    UncertaintyState state;
    YForm first(state);
    StepOutcome outcome = first.Press(YTexts("1"));
    EXPECT_TRUE(SameMessage(outcome.message, kStudyInterrelation));
    EXPECT_EQ(outcome.next, NextStep::EnableInterrelation);
    // The text 2,30 has to give the same float as the literal; the limit check must not alter the
    // value.
    EXPECT_EQ(state.YSet.value(Y_n, 1), 2.3f);
    ReenterYChosen(state);
    YForm again(state);
    EXPECT_TRUE(SameMessage(again.Press(YTexts("8")).message, kBadCombinationCount));
    // The refused count of 8 did not spoil the form: the same object takes the next press and
    // finishes the correction.
    outcome = again.Press(YTexts("1"));
    EXPECT_FALSE(outcome.message);
    EXPECT_EQ(outcome.next, NextStep::OpenConfirmation);
    EXPECT_EQ(state.ReenterY, 0);
}

TEST(Settings, TakenOnlyOnAcceptanceWhichSendsTheNextEntryForward) {
    UncertaintyState state;
    // Both marks are set beforehand so that the test can see them cleared. The three settings
    // differ from one another, which would expose swapped fields.
    state.ReenterX = 1;
    state.ReenterY = 1;
    SettingsAccepted(state, ModuleSettings{1, 3, 2});
    EXPECT_EQ(state.ModuleSettings.ModuleKind, 1);
    EXPECT_EQ(state.ModuleSettings.PinLayout, 3);
    EXPECT_EQ(state.ModuleSettings.PlacementCriterion, 2);
    EXPECT_EQ(state.ReenterX, 0);
    EXPECT_EQ(state.ReenterY, 0);
}

TEST(Criteria, AtLeastOneBoxAndOnlyPrintedBoardsOfferQ) {
    UncertaintyState state;
    std::array<bool, kOutputCount> ticked{};
    EXPECT_TRUE(SameMessage(CriteriaPress(state, ticked).message, kNoCriteria));
    // The box array counts from 0 and the outputs from 1, hence the - 1; CriterionFlags is indexed
    // by the output itself.
    ticked[OUT_V - 1] = ticked[OUT_Ox - 1] = true;
    const StepOutcome outcome = CriteriaPress(state, ticked);
    EXPECT_TRUE(SameMessage(outcome.message, kAskExperts));
    EXPECT_EQ(outcome.next, NextStep::OpenExpert);
    EXPECT_EQ(state.TickedCount, 2);
    EXPECT_EQ(state.CriterionFlags[OUT_V], 1);
    EXPECT_EQ(state.CriterionFlags[OUT_Lsrx], 0);
    // A later choice replaces all nine flags; a refused one changes nothing.
    ticked = {};
    ticked[OUT_Q - 1] = true;
    CriteriaPress(state, ticked);
    EXPECT_EQ(state.CriterionFlags[OUT_V], 0);
    EXPECT_EQ(state.CriterionFlags[OUT_Q], 1);
    // An empty choice is refused before anything is written: the flag of Q and the count of 1
    // survive from the press before.
    EXPECT_TRUE(SameMessage(CriteriaPress(state, {}).message, kNoCriteria));
    EXPECT_EQ(state.CriterionFlags[OUT_Q], 1);
    EXPECT_EQ(state.TickedCount, 1);
    EXPECT_FALSE(QCriterionOffered(ModuleSettings{}));
    EXPECT_TRUE(QCriterionOffered(ModuleSettings{1, 1, 1}));
}

TEST(Experts, PicksFillTheFirstSlotsAndPagingStopsAtTheEnds) {
    UncertaintyState state;
    state.XSet.nX = 2;
    state.YSet.nY = 3;
    state.XSet.value(X_Nx, 2) = 100;
    state.YSet.value(Y_r, 1) = 0.7f;
    // Puts both lists on their first page, so the first press without paging names the pair (1,1).
    ExpertFormCreated(state);
    // A step beyond either end returns false and leaves the page where it is, so the pairs
    // recorded below stay within the two solutions and three combinations.
    EXPECT_FALSE(PageShownX(state, -1));
    EXPECT_TRUE(SameMessage(ExpertPress(state, "6").message, kBadExpertCount));
    StepOutcome outcome = ExpertPress(state, "2");
    EXPECT_TRUE(outcome.count_locked);
    EXPECT_FALSE(outcome.close_form);
    EXPECT_TRUE(PageShownX(state, +1));
    EXPECT_FALSE(PageShownX(state, +1));
    EXPECT_TRUE(PageShownY(state, +1));
    EXPECT_TRUE(PageShownY(state, +1));
    EXPECT_FALSE(PageShownY(state, +1));
    // The press takes the pages now shown, (2,3). It is the second of two experts, so the form
    // closes and the result opens.
    outcome = ExpertPress(state, "2");
    EXPECT_TRUE(outcome.close_form);
    EXPECT_TRUE(SameMessage(outcome.message, kDecisionTaken));
    EXPECT_EQ(outcome.next, NextStep::OpenResult);
    EXPECT_EQ(state.OpinionSlots[1], (OpinionSlot{1, 1, 0}));
    EXPECT_EQ(state.OpinionSlots[2], (OpinionSlot{2, 3, 0}));
    // The next free slot is 3, where the decision run will append the rule opinions.
    EXPECT_EQ(state.SlotCount, 3);
    EXPECT_EQ(SolutionListTexts(state.XSet, 2, ",")[0], "100");
    // Values held as floats are listed as typed: 0,70 and 2,30 stay 0,7 and 2,3.
    state.YSet.value(Y_n, 1) = 2.3f;
    EXPECT_EQ(CombinationListTexts(state.YSet, 1, ",")[8], "0,7");
    EXPECT_EQ(CombinationListTexts(state.YSet, 1, ".")[7], "2.3");
}

}  // namespace
}  // namespace uncertainty
