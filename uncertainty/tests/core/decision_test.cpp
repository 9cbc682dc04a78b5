/*
 * Runs the decision from hand-filled records to the bytes of the report and holds the results
 * against values worked out by hand. A builder such as SmallDecision fills an UncertaintyState;
 * ComputeDecision adds the opinions of the choice rules to it, counts the votes and stores the
 * outcome in the same state. ReportLines and ResultFormTexts turn that state into text, so the
 * tests that call them directly run the decision first. RunDecision covers the whole road, writing
 * included, and when it fails both the state and an earlier report must stay as they were. The
 * tests on files share the fixture ReportFile.
 */
#include "uncertainty/core/decision.h"

#include <gtest/gtest.h>

#include "uncertainty/tests/small_decision_report.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/cp1251.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/temp_folder.h"
#include "common/text_file.h"
#include "uncertainty/core/report.h"

namespace uncertainty {
namespace {

namespace fs = std::filesystem;

// Fills column s of the solution table from six values in the order Nx, Ny, Tx, Ty, Lsrx, Lsry.
// Parameter numbers start at 1 and the array at 0, hence p - 1. The count nX is left alone, so the
// caller has to set it.
void SetSolution(UncertaintyState& state, int s, std::array<float, 6> values) {
    for (int p = X_Nx; p <= X_Lsry; ++p) {
        state.XSet.value(p, s) = values[p - 1];
    }
}

// The nine values stand in the order B, C, Hx, Hy, Bz, Bp, tr, n, r, with the same shift by one.
// Setting nY is again the caller's part.
void SetCombination(UncertaintyState& state, int c, std::array<float, 9> values) {
    for (int f = Y_B; f <= Y_r; ++f) {
        state.YSet.value(f, c) = values[f - 1];
    }
}

// Takes the next free slot. SlotCount is the one-based index of the slot to fill, not the number
// of filled ones: two experts in a new state take slots 1 and 2 and leave it at 3. The slot has to
// be written before the count goes up. The rule opinions are appended behind the experts, so
// experts are added before the decision runs.
void AddExpert(UncertaintyState& state, int X, int Y) {
    state.OpinionSlots[state.SlotCount] = {static_cast<std::uint8_t>(X),
                                           static_cast<std::uint8_t>(Y), 0};
    ++state.SlotCount;
    ++state.ExpertCount;
}

// Two single-element solutions that differ in Tx, two combinations that differ in Hx; Lsrx and Ox
// ticked, on a printed board with pins on two opposite sides. Every value of the report follows
// from l = 3, V = C = 7 and Ox = (48 Hx + Bz + Bp) tr for one element.
UncertaintyState SmallDecision() {
    UncertaintyState state;
    // In this order: a printed board, pins on two opposite sides, placement by the least total
    // length of signal connections. ResultFormTexts spells the three out.
    state.ModuleSettings = {1, 2, 1};
    state.XSet.nX = 2;
    state.YSet.nY = 2;
    SetSolution(state, 1, {1, 1, 18, 25, 10.5f, 14.5f});
    SetSolution(state, 2, {1, 1, 21, 25, 12.5f, 14.5f});
    SetCombination(state, 1, {2, 7, 1, 1, 3, 3, 1.25f, 2.5f, 0.75f});
    // Hx = 2 gives Ox = (96 + 3 + 3) · 1.25 = 127.5, against (48 + 3 + 3) · 1.25 = 67.5 for the
    // first combination. The r of 0.625 is one character too long for a four-character text, so
    // the cut to 0,62 shows in the results.
    SetCombination(state, 2, {2, 7, 2, 1, 3, 3, 1.25f, 2.5f, 0.625f});
    state.CriterionFlags[OUT_Lsrx] = 1;
    state.CriterionFlags[OUT_Ox] = 1;
    // Both experts name X2 while the rules will name X1, so a decision for X1 shows that the rule
    // opinions were counted.
    AddExpert(state, 2, 1);
    AddExpert(state, 2, 2);
    return state;
}

// Each ticked output adds its opinions in the order Wald, Laplace, Savage, Hurwicz. For Ox both
// rows are 67.5 and 127.5. Wald takes the largest cost, in column 2. The mean is 97.5, 30 away
// from either cell, so Laplace takes column 1. The regrets are all 0, so Savage takes the last
// column, 2. Hurwicz names combination 1. Lsrx, equal in both columns of row 1, leads to the same
// four pairs.
TEST(Decision, RulesAppendFourOpinionsPerOutputAndTheVoteChooses) {
    UncertaintyState state = SmallDecision();
    ComputeDecision(state);
    // Lsrx: row 1 is cheaper everywhere; Ox: equal rows, row 1 by the tie rule.
    const std::vector<OpinionSlot> expected = {{2, 1, 1}, {2, 2, 1}, {1, 2, 4}, {1, 1, 4},
                                               {1, 2, 4}, {1, 1, 4}, {1, 2, 4}, {1, 1, 4},
                                               {1, 2, 4}, {1, 1, 4}};
    // Slots that name the same pair are not merged: each of them carries the full count. (1,2)
    // stands in slots 3, 5, 7 and 9, and all four show 4 votes.
    for (int p = 1; p <= 10; ++p) {
        EXPECT_EQ(state.OpinionSlots[p], expected[p - 1]) << p;
    }
    // Two experts and eight rule opinions end at slot 10; the next slot must still be empty, and
    // SlotCount points at it.
    EXPECT_EQ(state.OpinionSlots[11], OpinionSlot{});
    EXPECT_EQ(state.SlotCount, 11);
    // (1,2) and (1,1) both have four votes; (1,2) was named first.
    EXPECT_EQ(state.ChosenX, 1);
    EXPECT_EQ(state.ChosenY, 2);
    EXPECT_EQ(state.ResultReady, 1);
    EXPECT_EQ(state.ChosenValues[OUT_Ox][RULE_Wald], 127.5L);
    EXPECT_EQ(state.ChosenValues[OUT_Ox][RULE_Laplace], 67.5L);
    EXPECT_EQ(state.ChosenValues[OUT_Ox][RULE_Savage], 127.5L);
    EXPECT_EQ(state.ChosenValues[OUT_Ox][RULE_Hurwicz], 67.5L);
    // Lsry is not ticked, so no rule ran on it and its chosen values keep their zeros.
    EXPECT_EQ(state.ChosenValues[OUT_Lsry][RULE_Wald], 0.0L);
    // Pair outputs cut V and Q to whole numbers; Q of (1,2) is 0.624...
    EXPECT_EQ(state.PairOutputs[OUT_Q][1][2], 0.0L);
    // Pair values are also stored for solutions that lose the vote. X2 has the same Ox as X1
    // because Tx, the parameter that differs, has no part in it.
    EXPECT_EQ(state.PairOutputs[OUT_Ox][2][2], 127.5L);
}

// With no output ticked the experts decide alone. The first state holds (2,1), (2,2), (1,2),
// (2,2): the second slot counts itself and the fourth, and its 2 votes win. The second state holds
// (2,1), (2,2), (1,1) with one vote each, and the tie goes to the pair named first, (2,1).
TEST(Decision, VoteWithoutRuleOpinions) {
    UncertaintyState state = SmallDecision();
    state.CriterionFlags.fill(0);
    AddExpert(state, 1, 2);
    AddExpert(state, 2, 2);
    ComputeDecision(state);
    EXPECT_EQ(state.OpinionSlots[2].Votes, 2);
    EXPECT_EQ(state.ChosenX, 2);
    EXPECT_EQ(state.ChosenY, 2);

    UncertaintyState different = SmallDecision();
    different.CriterionFlags.fill(0);
    AddExpert(different, 1, 1);
    ComputeDecision(different);
    EXPECT_EQ(different.ChosenX, 2);
    EXPECT_EQ(different.ChosenY, 1);
}

// V = 10 · 24^0.625 is about 72.88. The pair output keeps the whole number 72, the matrix cell the
// fraction. Lsum is computed from V, so it also differs between the two places, and one evaluation
// of the model cannot serve both.
TEST(Decision, MatrixCellsKeepTheFractionalCounts) {
    UncertaintyState state;
    state.XSet.nX = 1;
    state.YSet.nY = 1;
    SetSolution(state, 1, {4, 6, 20, 30, 10, 10});
    SetCombination(state, 1, {10, 10, 2, 1, 3, 4, 1.5f, 2.5f, 0.7f});
    state.CriterionFlags[OUT_V] = 1;
    state.CriterionFlags[OUT_Lsum] = 1;
    AddExpert(state, 1, 1);
    ComputeDecision(state);
    const ModelInputs in = PairInputs(state.XSet, state.YSet, 1, 1);
    EXPECT_EQ(state.PairOutputs[OUT_V][1][1], 72.0L);
    EXPECT_EQ(state.PayoffMatrices[OUT_V](1, 1), CalcV(10, 4, 6));
    const ModelOutputs fractional = EvaluateModel(in, 1, false);
    EXPECT_EQ(state.PayoffMatrices[OUT_Lsum](1, 1), fractional.Lsum);
    // Without this check the test would also pass if the cut V had no effect on Lsum and the two
    // evaluations gave the same value.
    EXPECT_NE(state.PairOutputs[OUT_Lsum][1][1], fractional.Lsum);
}

// The texts belong to the chosen pair (1,2), which is why Hx reads 2 and Ox 127,5. Numbers are cut
// to their width and not rounded: r = 0.625 becomes 0,62.
TEST(Decision, ResultFormShowsTheWinningPair) {
    UncertaintyState state = SmallDecision();
    ComputeDecision(state);
    const ResultTexts texts = ResultFormTexts(state, ",");
    EXPECT_EQ(texts.ModuleKindText, "печатная плата");
    EXPECT_EQ(texts.PinLayoutText, "по двум противоположным сторонам модуля");
    EXPECT_EQ(texts.PlacementCriterionText, "минимальная суммарная длина сигнальных соединений");
    const std::array<std::string, 13> inputs = {"1", "1", "18", "25",   "2",   "7",   "2",
                                                "1", "3", "3",  "1,25", "2,5", "0,62"};
    EXPECT_EQ(texts.inputs, inputs);
    const std::array<std::string, 8> outputs = {"10,39", "14,43", "7",     "322,7",
                                                "417,0", "7560",  "127,5", "67,5"};
    EXPECT_EQ(texts.outputs, outputs);
    // Q was cut from 0.624 to 0 when the pair outputs were stored, so the form shows a plain 0.
    // The row is shown because the module is a printed board.
    EXPECT_EQ(texts.Q, "0");
    EXPECT_TRUE(texts.QRowShown);
}

// The report of SmallDecision, derived by hand.
std::vector<std::string> ExpectedReport() {
    // The two arguments are r = 0.625 as the report shows it: cut to four characters, and whole in
    // a table cell padded to seven.
    return testing::SmallDecisionReport("0,62", "0,625  ");
}

// The members are initialised in the order of their declaration: the folder must exist before its
// path is taken, and the report path is built from that. googletest makes a new fixture object for
// each test, so no test finds the report of another.
class ReportFile : public ::testing::Test {
  protected:
    common::testing::TempFolder run_{"ucore_report"};
    const fs::path folder_ = run_.path();
    const fs::path path_ = folder_ / kReportFileName;
};

TEST_F(ReportFile, BytesOfASmallDecision) {
    UncertaintyState state = SmallDecision();
    const DecisionOutcome outcome = RunDecision(state, path_, ",");
    EXPECT_TRUE(outcome.failure.empty()) << outcome.failure;
    EXPECT_TRUE(outcome.computed);
    EXPECT_TRUE(outcome.menu_enabled);
    const auto bytes = common::read_file(path_);
    ASSERT_TRUE(bytes);
    // The comparison covers the encoding and the line ends as well as the words: the expected
    // lines are joined with CRLF first and then converted to code page 1251.
    EXPECT_EQ(*bytes, common::to_cp1251(common::join_crlf_lines(ExpectedReport())));
    // Code page 1251, one byte a character: "Н" is CD; the file ends with a hyphen line.
    EXPECT_EQ(bytes->substr(0, 21), std::string(19, ' ') + "\xCD\xE0");
    EXPECT_EQ(bytes->substr(bytes->size() - 3), "-\r\n");
    // Line lengths the layout fixes for two combinations.
    const auto lines = ReportLines(state, ",");
    // The heading is 7 characters for the row names, 7 for each combination, three statistics of 7
    // and an unpadded Rmax of 4: 7 + 21 + 4 = 32 besides the combinations. In the rows below, Rmax
    // is padded to 7 too, which makes 35. The Rsmin line has no statistics, so only its 7
    // characters of name remain. These lines are plain ASCII, so size() counts characters.
    EXPECT_EQ(lines[32].size(), 32u + 7 * 2);
    EXPECT_EQ(lines[33].size(), 35u + 7 * 2);
    EXPECT_EQ(lines[35].size(), 7u + 7 * 2);
    EXPECT_EQ(lines[36].size(), 83u);
}

TEST_F(ReportFile, PointSeparatorAndIntegratedCircuit) {
    UncertaintyState state = SmallDecision();
    // ModuleKind 0 is the integrated circuit. The kind is changed before the decision runs, so the
    // model and the texts work with the same one.
    state.ModuleSettings.ModuleKind = 0;
    ComputeDecision(state);
    const auto lines = ReportLines(state, ".");
    EXPECT_EQ(lines[1], "Модуль ЭВА - интегральная микросхема");
    EXPECT_EQ(lines[14], "Шаг сетки трассировки сигнальных соединений tr: 1.25");
    // The probability line keeps its comma although the separator passed in is a point.
    EXPECT_EQ(lines[25], "Вероятность успешной трассировки: 1,00");
    // No Q line: the empty line before the underscore line follows at once.
    EXPECT_EQ(lines[26], "");
    EXPECT_EQ(lines[27], testing::kUnderscores);
    EXPECT_FALSE(ResultFormTexts(state, ".").QRowShown);
}

TEST_F(ReportFile, SevenCombinationsWidenTheTable) {
    UncertaintyState state = SmallDecision();
    state.YSet.nY = 7;
    // nY = 7 brings combinations 3 to 7 into the run, so their columns are filled before
    // ComputeDecision.
    for (int c = 3; c <= 7; ++c) {
        SetCombination(state, c, {2, 7, 1, 1, 3, 3, 1.25f, 2.5f, 0.75f});
    }
    ComputeDecision(state);
    const auto section = WritePayoffMatrix(state.PayoffMatrices[OUT_Lsrx], "Lsrx", 2, 7, ",");
    // 32 + 7 · 7 = 81 for the heading and 35 + 7 · 7 = 84 for a row. The section starts with its
    // title and an empty line, so the heading has index 2.
    EXPECT_EQ(section[2].size(), 81u);
    EXPECT_EQ(section[3].size(), 84u);
}

// Values of 10^15 and more, as 999 x 999 elements give, are scientific texts of three significant
// digits, rounded, in the head lines, the matrices and the criteria lines, and on the result form;
// their columns widen to eight characters as for long whole parts.
TEST_F(ReportFile, ScientificValuesKeepThreeDigitsAndWidenTheirColumns) {
    UncertaintyState state = SmallDecision();
    ComputeDecision(state);
    // The large values are put in after the decision, so only the making of the texts is tested.
    // The indices [1][2] are the chosen pair, whose outputs the head lines and the form show.
    state.PairOutputs[OUT_Ssum][1][2] = 1.884e15L;
    state.PairOutputs[OUT_Lsum][1][2] = 2.786e15L;
    PayoffMatrix& m = state.PayoffMatrices[OUT_Ox];
    // With two combinations a solution row has six cells: Y1, Y2, Kmax, Kmin, Ksred, Rmax. Row 3
    // holds the column minima Rsmin and has no statistics, hence the bound of 2 in the loop below.
    const long double cells[3][6] = {
        {1.9e15L, 2.1e15L, 2.1e15L, 1.9e15L, 2e15L, 0},
        {2.786e15L, 2.786e15L, 2.786e15L, 2.786e15L, 2.786e15L, 886000000000000.0L},
        {1.9e15L, 2.1e15L}};
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= (i == 3 ? 2 : 6); ++j) {
            m(i, j) = cells[i - 1][j - 1];
        }
    }
    state.ChosenValues[OUT_Ox][RULE_Wald] = 2.1e15L;
    state.ChosenValues[OUT_Ox][RULE_Laplace] = 2.786e15L;
    state.ChosenValues[OUT_Ox][RULE_Savage] = 1.884e15L;
    state.ChosenValues[OUT_Ox][RULE_Hurwicz] = 1.9e15L;

    const std::vector<std::string> lines = ReportLines(state, ",");
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_EQ(lines[20], "Суммарная длина межэлементных связей Lsum: 2,79E15");
    EXPECT_EQ(lines[22], "Суммарная площадь зон реализации цепей Ssum: 1,88E15");
    EXPECT_TRUE(has("Xs\\Yi  Y1      Y2      Kmax    Kmin    Ksred   Rmax"));
    // Each column has its own width: the longest text in it plus one blank, and at least 7.
    // 2,79E15 has seven characters and gives 8. 886000000000000 is below 10^15, so it stays a
    // fixed text of fifteen digits and gives 16, and the 0 above it is padded to the same width.
    EXPECT_TRUE(has("X1     1,9E15  2,1E15  2,1E15  1,9E15  2E15    0               "));
    EXPECT_TRUE(has("X2     2,79E15 2,79E15 2,79E15 2,79E15 2,79E15 886000000000000 "));
    EXPECT_TRUE(has("Rsmin  1,9E15  2,1E15  "));
    EXPECT_TRUE(has("По критерию Вальда=2,1E15"));
    EXPECT_TRUE(has("По критерию Лапласа=2,79E15"));
    EXPECT_TRUE(has("По критерию Сэвиджа=1,88E15"));
    EXPECT_TRUE(has("По критерию Гурвица=1,9E15"));

    const ResultTexts texts = ResultFormTexts(state, ",");
    EXPECT_EQ(texts.outputs[3], "2,79E15");
    EXPECT_EQ(texts.outputs[5], "1,88E15");
}

TEST_F(ReportFile, ThePointSeparatorRunsTheSameRoad) {
    UncertaintyState state = SmallDecision();
    ASSERT_TRUE(RunDecision(state, path_, ".").computed);
    const auto expected = testing::SmallDecisionReport("0,62", "0,625  ", ".");
    // Checks the expected text itself: the comparison of the bytes below proves something about
    // the separator only if the helper really put the point in.
    EXPECT_EQ(expected[23], "Габаритные размеры коммутационного поля по оси X Ox: 127.5");
    EXPECT_EQ(*common::read_file(path_), common::to_cp1251(common::join_crlf_lines(expected)));
}

TEST_F(ReportFile, TypedValuesAreWrittenAsTyped) {
    UncertaintyState state = SmallDecision();
    // n typed 2,30 and r 0,70: held as floats a little below, written as typed.
    state.YSet.value(Y_n, 2) = 2.3f;
    state.YSet.value(Y_r, 2) = 0.7f;
    ComputeDecision(state);
    const auto lines = ReportLines(state, ",");
    EXPECT_EQ(lines[15], "Средний размер цепи активных выводов элементов n: 2,3");
    EXPECT_EQ(lines[16], "Постоянная Рента r: 0,7");
    // Counted from the end: six lines of the framed result and the empty line before them follow
    // the last table row, so that row is eighth from the end.
    EXPECT_EQ(lines.end()[-8],
              "Y2     2      7      2      1      3      3      1,25   2,3    0,7    ");
    const ResultTexts texts = ResultFormTexts(state, ",");
    EXPECT_EQ(texts.inputs[11], "2,3");
    EXPECT_EQ(texts.inputs[12], "0,7");
}

// Fields of the records a failed run must leave alone.
void ExpectUnchanged(const UncertaintyState& before, const UncertaintyState& after) {
    EXPECT_EQ(after.ChosenX, before.ChosenX);
    EXPECT_EQ(after.ChosenY, before.ChosenY);
    EXPECT_EQ(after.ResultReady, before.ResultReady);
    EXPECT_EQ(after.SlotCount, before.SlotCount);
    // Runs to the capacity and not to SlotCount, so an opinion left behind in a slot past the
    // count is found too.
    for (int p = 1; p <= kSlotCapacity; ++p) {
        EXPECT_EQ(after.OpinionSlots[p], before.OpinionSlots[p]) << p;
    }
    for (int k = 1; k <= kOutputCount; ++k) {
        for (int i = 1; i <= kMaxSolutions; ++i) {
            for (int j = 1; j <= kMaxCombinations; ++j) {
                EXPECT_EQ(after.PairOutputs[k][i][j], before.PairOutputs[k][i][j]);
            }
        }
        for (int r = 1; r <= kRuleCount; ++r) {
            EXPECT_EQ(after.ChosenValues[k][r], before.ChosenValues[k][r]);
        }
        // The bounds are those of the whole matrix, so cells outside the current nX and nY and the
        // statistics are compared as well.
        for (int i = 1; i <= PayoffMatrix::rows; ++i) {
            for (int j = 1; j <= PayoffMatrix::columns; ++j) {
                EXPECT_EQ(after.PayoffMatrices[k](i, j), before.PayoffMatrices[k](i, j));
            }
        }
    }
}

TEST_F(ReportFile, ModelFailureChangesNeitherTheRecordsNorTheReport) {
    ASSERT_TRUE(common::write_file_atomic(path_, "old").ok());
    UncertaintyState state = SmallDecision();
    // Nx = 0 in the second solution makes the model divide by zero, while the first solution alone
    // could be computed. The run must not leave such partial results behind.
    state.XSet.value(X_Nx, 2) = 0;
    // With two solutions no run can choose 3, so this mark is lost if a failing run resets or
    // overwrites the choice.
    state.ChosenX = 3;
    const UncertaintyState before = state;
    const DecisionOutcome outcome = RunDecision(state, path_, ",");
    EXPECT_EQ(outcome.failure, "Floating point division by zero");
    EXPECT_FALSE(outcome.computed);
    EXPECT_FALSE(outcome.menu_enabled);
    ExpectUnchanged(before, state);
    EXPECT_EQ(*common::read_file(path_), "old");
}

TEST_F(ReportFile, FailedWriteIsReportedAndChangesNothing) {
    ASSERT_TRUE(common::write_file_atomic(path_, "old").ok());
    UncertaintyState state = SmallDecision();
    const UncertaintyState before = state;
    DecisionOutcome outcome;
    {
        // Sixteen bytes are more than the three of the old file and far fewer than a report needs,
        // so the write fails for its size. The limit lives only in this block and does not reach
        // the checks after it.
        common::testing::FileSizeLimit limit(16);
        outcome = RunDecision(state, path_, ",");
    }
    EXPECT_EQ(outcome.failure, "Не удалось записать файл «" + path_.string() +
                                   "».\nПричина: файл больше, чем система позволяет записать."
                                   "\nПрежний файл оставлен без изменений.");
    EXPECT_FALSE(outcome.computed);
    EXPECT_FALSE(outcome.menu_enabled);
    ExpectUnchanged(before, state);
    EXPECT_EQ(*common::read_file(path_), "old");

    UncertaintyState again = SmallDecision();
    // The folder is never created, so the write has no place to go. The reason names the folder,
    // not the file.
    outcome = RunDecision(again, folder_ / "missing" / kReportFileName, ",");
    // No report was there before: nothing is said of one.
    EXPECT_EQ(outcome.failure, "Не удалось записать файл «" +
                                   (folder_ / "missing" / kReportFileName).string() +
                                   "».\nПричина: папки «" + (folder_ / "missing").string() +
                                   "» нет (она удалена или переименована).");
    EXPECT_EQ(again.ResultReady, 0);

    // A report the designer made read-only is kept, whoever runs the program.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read);
    UncertaintyState third = SmallDecision();
    outcome = RunDecision(third, path_, ",");
    EXPECT_EQ(outcome.failure, "Не удалось записать файл «" + path_.string() +
                                   "».\nПричина: файл защищён от записи (только для чтения)."
                                   "\nПрежний файл оставлен без изменений.");
    // The menu stays disabled after this refusal as after the other failures, although a readable
    // report from before is there.
    EXPECT_FALSE(outcome.menu_enabled);
    EXPECT_EQ(*common::read_file(path_), "old");
}

// A decimal separator that code page 1251 has no byte for (the Arabic one) cannot be written: the
// save fails before any byte is written, so an old report is unchanged and none is made.
TEST_F(ReportFile, ASeparatorTheFileCannotHoldFailsAndKeepsTheOldReport) {
    const std::string refused = "Не удалось записать файл «" + path_.string() +
                                "».\nПричина: десятичный разделитель «٫» нельзя записать в "
                                "кодировке файла.";
    // The first run finds no file at the path, so its message ends with the reason. The second
    // finds the old report, and its message adds the sentence that the file was left unchanged.
    UncertaintyState first = SmallDecision();
    EXPECT_EQ(RunDecision(first, path_, "٫").failure, refused);
    EXPECT_FALSE(fs::exists(path_));

    ASSERT_TRUE(common::write_file_atomic(path_, "old").ok());
    UncertaintyState second = SmallDecision();
    EXPECT_EQ(RunDecision(second, path_, "٫").failure,
              refused + "\nПрежний файл оставлен без изменений.");
    EXPECT_EQ(*common::read_file(path_), "old");
}

// One element along X and 17 along Y on a printed board: by hand, l = 96.5, V = 14·17^0.625 =
// 82.25, Lsum = 115197, Ox = 67.5, Oy = 1053.5, so Ox·Oy/tr - Lsum/2 = -708.8 and Q = -51884.
UncertaintyState NegativeViaDenominator() {
    UncertaintyState state;
    state.ModuleSettings = {1, 1, 1};
    state.XSet.nX = 1;
    state.YSet.nY = 1;
    SetSolution(state, 1, {1, 17, 28, 33, 10.5f, 14.5f});
    SetCombination(state, 1, {96, 14, 1, 1, 3, 3, 1.25f, 2.3f, 0.7f});
    // (1,1) is the only pair there is, so the vote has one possible outcome and the tests can look
    // at the numbers alone.
    AddExpert(state, 1, 1);
    return state;
}

TEST_F(ReportFile, AViaCountWithoutAPositiveDenominatorStopsAQRun) {
    UncertaintyState state = NegativeViaDenominator();
    // Lsrx could be computed for this pair. It is ticked to show that an undefined Q stops the
    // whole run, results of the other outputs included.
    state.CriterionFlags[OUT_Lsrx] = 1;
    state.CriterionFlags[OUT_Q] = 1;
    const UncertaintyState before = state;
    const DecisionOutcome outcome = RunDecision(state, path_, ",");
    // The arguments are the solution and the combination. The check after this one spells the text
    // out, so a change of the wording is noticed as well.
    EXPECT_EQ(outcome.failure, ViaCountFailureText(1, 1));
    EXPECT_EQ(outcome.failure,
              "Количество межслойных переходов Q для проектного решения X1 при сочетании "
              "неопределенных факторов Y1 не определено: Ox·Oy/tr не превышает Lsum/2");
    EXPECT_FALSE(outcome.computed);
    ExpectUnchanged(before, state);
    EXPECT_FALSE(fs::exists(path_));

    // Without Q ticked the run goes on, and the pair's Q, whose denominator is negative
    // (-660.67 with V cut to 82), has no value.
    UncertaintyState without = NegativeViaDenominator();
    without.CriterionFlags[OUT_Lsrx] = 1;
    ASSERT_TRUE(RunDecision(without, path_, ",").computed);
    EXPECT_TRUE(ViaCountUndefined(without.PairOutputs[OUT_Q][1][1]));
}

// The same pair with Lsum and Ssum ticked. By hand, with V cut to 82: l = 10910/190 = 57.4211,
// Lsrx = 17.1533, Lsry = 343.679, Lsum = 319·360.832 = 115105.437, Psum = 150608.180,
// Ssum = 7381850.954, Oy = 1053.557, Q not defined. In the matrices V = 82.2543: Lsum = 115197.196,
// Ssum = 7387717.222. No whole-part digit is cut: the Ssum cells of seven digits widen their
// columns to eight characters, the Lsum cells of six still fit their seven.
TEST_F(ReportFile, LongValuesKeepTheirWholePartAndAViaCountWithoutValueSaysSo) {
    UncertaintyState state = NegativeViaDenominator();
    state.CriterionFlags[OUT_Lsum] = 1;
    state.CriterionFlags[OUT_Ssum] = 1;
    const DecisionOutcome outcome = RunDecision(state, path_, ",");
    ASSERT_TRUE(outcome.computed) << outcome.failure;
    const std::vector<std::string> outputs(outcome.texts.outputs.begin(),
                                           outcome.texts.outputs.end());
    // 343.679 is cut to 343,6. In 1053.557 the fifth character is the comma, so the text ends with
    // it. The whole part of 7381850.954 is wider than five characters, so it stands alone and is
    // rounded to 7381851.
    EXPECT_EQ(outputs, (std::vector<std::string>{"17,15", "343,6", "82", "115105", "150608",
                                                 "7381851", "67,5", "1053,"}));
    EXPECT_EQ(outcome.texts.Q, "не определено");

    using testing::kHyphens;
    using testing::kSpacedHyphens;
    using testing::kStars;
    using testing::kUnderscores;
    // With one solution and one combination each matrix has a single cost: Kmax, Kmin, Ksred and
    // Rsmin equal it, the regret is 0 and the four rules give the same value. The matrices use the
    // uncut V, so Lsum is 115197 there and 115105 in the head lines.
    const std::vector<std::string> head_and_matrices = {
        "                   Начальные значения",
        "Модуль ЭВА - печатная плата",
        "Внешние выводы расположены по одной стороне модуля",
        "Критерий размещения элементов - минимальная суммарная длина сигнальных соединений",
        "Коэффициент связности элементов B: 96",
        "Шаг размещения элементов по оси X Tx: 28",
        "Шаг размещения элементов по оси Y Ty: 33",
        "Количество элементов по оси X Nx: 1",
        "Количество элементов по оси Y Ny: 17",
        "Среднее количество активных выводов элемента C: 14",
        "Количество соединений, блокируемых внешним выводом по X Hx: 1",
        "Количество соединений, блокируемых внешним выводом по Y Hy: 1",
        "Количество каналов трассировки, блокируемых шинами ЗЕМЛЯ Bz: 3",
        "Количество каналов трассировки, блокируемых шинами ПИТАНИЕ Bp: 3",
        "Шаг сетки трассировки сигнальных соединений tr: 1,25",
        "Средний размер цепи активных выводов элементов n: 2,3",
        "Постоянная Рента r: 0,7",
        "Средняя длина межэлементных связей по оси X Lsrx: 17,15",
        "Средняя длина межэлементных связей по оси Y Lsry: 343,6",
        "Количество внешних выводов модуля V: 82",
        "Суммарная длина межэлементных связей Lsum: 115105",
        "Суммарная длина полупериметров зон реализации цепей Psum: 150608",
        "Суммарная площадь зон реализации цепей Ssum: 7381851",
        "Габаритные размеры коммутационного поля по оси X Ox: 67,5",
        "Габаритные размеры коммутационного поля по оси Y Oy: 1053,",
        "Вероятность успешной трассировки: 1,00",
        "Количество межслойных переходов Q: не определено",
        "",
        kUnderscores,
        "",
        "Платежная матрица, рассчитанная на основе критерия Lsum",
        "",
        "Xs\\Yi  Y1     Kmax   Kmin   Ksred  Rmax",
        "X1     115197 115197 115197 115197 0      ",
        "Rsmin  115197 ",
        kSpacedHyphens,
        "",
        "Значения определенные по критериям выбора:",
        "По критерию Вальда=115197",
        "По критерию Лапласа=115197",
        "По критерию Сэвиджа=115197",
        "По критерию Гурвица=115197",
        "",
        kUnderscores,
        "",
        "Платежная матрица, рассчитанная на основе критерия Ssum",
        "",
        "Xs\\Yi  Y1      Kmax    Kmin    Ksred   Rmax",
        "X1     7387717 7387717 7387717 7387717 0      ",
        "Rsmin  7387717 ",
        kSpacedHyphens,
        "",
        "Значения определенные по критериям выбора:",
        "По критерию Вальда=7387717",
        "По критерию Лапласа=7387717",
        "По критерию Сэвиджа=7387717",
        "По критерию Гурвица=7387717",
        "",
        kUnderscores,
        "",
    };
    // Lsrx and Lsry in this table are the entered 10.5 and 14.5 of the solution, not the computed
    // 17,15 and 343,6 of the head lines.
    const std::vector<std::string> tables = {
        "Анализируемые проектные решения Х:",
        "       Nx     Ny     Tx     Ty     Lsrx   Lsry",
        "X1     1      17     28     33     10,5   14,5   ",
        kUnderscores,
        "",
        "Сочетания неопределенных факторов Y:",
        "       B      C      Hx     Hy     Bz     Bp     tr     n      r",
        "Y1     96     14     1      1      3      3      1,25   2,3    0,7    ",
        "",
        kHyphens,
        kStars,
        "* Оптимальным является проектное решение X1 *",
        "*          при внешних условиях Y1          *",
        kStars,
        kHyphens,
    };
    const std::vector<std::string> expected =
        testing::Joined({head_and_matrices, testing::kLegend, tables});
    EXPECT_EQ(*common::read_file(path_), common::to_cp1251(common::join_crlf_lines(expected)));
}

}  // namespace
}  // namespace uncertainty
