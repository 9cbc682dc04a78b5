#include "uncertainty/core/entry.h"

#include <gtest/gtest.h>

#include <string>

namespace uncertainty {
namespace {

XEntryTexts XTexts(std::string count = "6") {
    return {std::move(count), {"001", "001", "18", "25", "10,5", "14,5"}};
}

YEntryTexts YTexts(std::string count = "7") {
    return {std::move(count), {"02", "07", "1", "1", "3", "3", "1,25", "2,30", "0,70"}};
}

bool SameMessage(const std::optional<StepMessage>& actual, const StepMessage& expected) {
    return actual && std::string(actual->caption) == expected.caption &&
           std::string(actual->text) == expected.text;
}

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

TEST(EntryChecks, PitchesOfADesignSolution) {
    struct Case {
        const char *Tx, *Ty;
        bool admitted;
    };
    const Case cases[] = {{"17", "25", false}, {"29", "25", false}, {"18", "24", false},
                          {"18", "34", false}, {"18", "25", true},  {"28", "33", true}};
    for (const auto& c : cases) {
        UncertaintyState state;
        XEntryTexts texts = XTexts("1");
        texts.values[2] = c.Tx;
        texts.values[3] = c.Ty;
        const StepOutcome outcome = XEntryPress(state, texts, ",");
        EXPECT_EQ(outcome.close_form, c.admitted) << c.Tx << " " << c.Ty;
        EXPECT_EQ(SameMessage(outcome.message, kBadParameters), !c.admitted);
    }
}

TEST(EntryChecks, FactorsOfACombination) {
    struct Case {
        int field;  // 0-based, in the order B, C, Hx, Hy, Bz, Bp, tr, n, r
        const char* text;
        bool admitted;
    };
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
        YEntryTexts texts = YTexts("1");
        texts.values[c.field] = c.text;
        const StepOutcome outcome = YEntryPress(state, texts, ",");
        EXPECT_EQ(outcome.close_form, c.admitted) << c.field << " " << c.text;
        EXPECT_EQ(state.YSet.YEntryIndex, c.admitted ? 2 : 1);
    }
}

TEST(XEntry, RefusedCountChangesNothing) {
    UncertaintyState state;
    for (const char* count : {"0", "7", "9"}) {
        const StepOutcome outcome = XEntryPress(state, XTexts(count), ",");
        EXPECT_TRUE(SameMessage(outcome.message, kBadSolutionCount));
        EXPECT_FALSE(outcome.count_locked);
        EXPECT_FALSE(outcome.close_form);
    }
    EXPECT_EQ(state.XSet.nX, 0);
    EXPECT_EQ(state.XSet.value(X_Tx, 1), 0.0f);
}

TEST(XEntry, ItemsAdvanceUntilTheEntryIsComplete) {
    UncertaintyState state;
    XEntryTexts texts = XTexts("2");
    StepOutcome outcome = XEntryPress(state, texts, ",");
    EXPECT_TRUE(outcome.count_locked);
    EXPECT_FALSE(outcome.close_form);
    EXPECT_FALSE(outcome.message);
    EXPECT_EQ(state.XSet.XEntryIndex, 2);
    // A refused item stays stored but the index does not advance; the next press overwrites it.
    texts.values[2] = "29";
    outcome = XEntryPress(state, texts, ",");
    EXPECT_TRUE(SameMessage(outcome.message, kBadParameters));
    EXPECT_EQ(state.XSet.value(X_Tx, 2), 29.0f);
    EXPECT_EQ(state.XSet.XEntryIndex, 2);
    texts.values[2] = "20";
    texts.values[0] = "100";
    outcome = XEntryPress(state, texts, ",");
    EXPECT_TRUE(outcome.close_form);
    EXPECT_TRUE(SameMessage(outcome.message, kEnterCombinations));
    EXPECT_EQ(outcome.next, NextStep::OpenInputY);
    EXPECT_EQ(state.XSet.nX, 2);
    EXPECT_EQ(state.XSet.value(X_Nx, 2), 100.0f);
    EXPECT_EQ(state.XSet.value(X_Lsrx, 1), 10.5f);
}

TEST(XEntry, ReentryWithFewerSolutionsKeepsTheOthers) {
    UncertaintyState state;
    for (int s = 1; s <= 6; ++s) {
        XEntryPress(state, XTexts("6"), ",");
    }
    ReenterXChosen(state);
    InputXFormCreated(state);
    XEntryTexts texts = XTexts("3");
    texts.values[2] = "22";
    StepOutcome outcome;
    for (int s = 1; s <= 3; ++s) {
        outcome = XEntryPress(state, texts, ",");
    }
    EXPECT_TRUE(outcome.close_form);
    EXPECT_FALSE(outcome.message);
    EXPECT_EQ(outcome.next, NextStep::OpenConfirmation);
    EXPECT_EQ(state.ReenterX, 0);
    EXPECT_EQ(state.XSet.nX, 3);
    EXPECT_EQ(state.XSet.value(X_Tx, 3), 22.0f);
    EXPECT_EQ(state.XSet.value(X_Tx, 4), 18.0f);
}

TEST(XEntry, TextThatDoesNotConvertEndsThePressAtItsField) {
    UncertaintyState state;
    XEntryTexts texts = XTexts("1");
    texts.values[1] = "007";
    texts.values[4] = "10.5";  // a point where the user's separator is a comma
    const StepOutcome outcome = XEntryPress(state, texts, ",");
    EXPECT_EQ(outcome.failure, "'10.5' is not a valid floating point value");
    EXPECT_TRUE(outcome.count_locked);
    EXPECT_FALSE(outcome.close_form);
    EXPECT_EQ(state.XSet.nX, 1);
    EXPECT_EQ(state.XSet.value(X_Ny, 1), 7.0f);
    EXPECT_EQ(state.XSet.value(X_Lsrx, 1), 0.0f);
    EXPECT_EQ(state.XSet.XEntryIndex, 1);
    // An empty count position.
    EXPECT_EQ(XEntryPress(state, XTexts(" "), ",").failure, "' ' is not a valid integer value");
}

TEST(YEntry, FirstEntryEnablesTheStudyAndReentryReturns) {
    UncertaintyState state;
    StepOutcome outcome = YEntryPress(state, YTexts("1"), ",");
    EXPECT_TRUE(SameMessage(outcome.message, kStudyInterrelation));
    EXPECT_EQ(outcome.next, NextStep::EnableInterrelation);
    EXPECT_EQ(state.YSet.value(Y_n, 1), 2.3f);
    EXPECT_TRUE(SameMessage(YEntryPress(state, YTexts("8"), ",").message, kBadCombinationCount));
    ReenterYChosen(state);
    InputYFormCreated(state);
    outcome = YEntryPress(state, YTexts("1"), ",");
    EXPECT_FALSE(outcome.message);
    EXPECT_EQ(outcome.next, NextStep::OpenConfirmation);
    EXPECT_EQ(state.ReenterY, 0);
}

TEST(Criteria, AtLeastOneBoxAndOnlyPrintedBoardsOfferQ) {
    UncertaintyState state;
    CriteriaFormCreated(state);
    std::array<bool, kOutputCount> ticked{};
    EXPECT_TRUE(SameMessage(CriteriaPress(state, ticked).message, kNoCriteria));
    ticked[OUT_V - 1] = ticked[OUT_Ox - 1] = true;
    const StepOutcome outcome = CriteriaPress(state, ticked);
    EXPECT_TRUE(SameMessage(outcome.message, kAskExperts));
    EXPECT_EQ(outcome.next, NextStep::OpenExpert);
    EXPECT_EQ(state.TickedCount, 2);
    EXPECT_EQ(state.CriterionFlags[OUT_V], 1);
    EXPECT_EQ(state.CriterionFlags[OUT_Lsrx], 0);
    EXPECT_FALSE(QCriterionOffered(ModuleSettings{}));
    EXPECT_TRUE(QCriterionOffered(ModuleSettings{1, 1, 1}));
}

TEST(Experts, PicksFillTheFirstSlotsAndPagingStopsAtTheEnds) {
    UncertaintyState state;
    state.XSet.nX = 2;
    state.YSet.nY = 3;
    state.XSet.value(X_Nx, 2) = 100;
    state.YSet.value(Y_r, 1) = 0.7f;
    ExpertFormCreated(state);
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
    outcome = ExpertPress(state, "2");
    EXPECT_TRUE(outcome.close_form);
    EXPECT_TRUE(SameMessage(outcome.message, kDecisionTaken));
    EXPECT_EQ(outcome.next, NextStep::OpenResult);
    EXPECT_EQ(state.OpinionSlots[1], (OpinionSlot{1, 1, 0}));
    EXPECT_EQ(state.OpinionSlots[2], (OpinionSlot{2, 3, 0}));
    EXPECT_EQ(state.SlotCount, 3);
    EXPECT_EQ(SolutionListTexts(state.XSet, 2, ",")[0], "100");
    EXPECT_EQ(CombinationListTexts(state.YSet, 1, ",")[8], "0,69");
}

}  // namespace
}  // namespace uncertainty
