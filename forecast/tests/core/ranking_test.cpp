/*
 * Builds small lists of solutions by hand, runs them through the selection and ordering, and
 * compares the resulting order with one worked out on paper. The solutions are alike except in the
 * fields a test changes, and B serves as a tag so that an order can be read back as a list of
 * numbers. Separate tests call the picker that chooses the best position at one criterion, derive
 * default intervals from a list, narrow those intervals, and feed faulty priorities and bounds to
 * the input check. Exact order matters throughout, ties included, because places are filled by
 * exchanges.
 */
#include "forecast/core/ranking.h"

#include <gtest/gtest.h>

#include <vector>

namespace forecast {
namespace {

// A solution told apart by B, with every criterion at a common value unless a test sets it.
RankedSolution solution(int tag) {
    RankedSolution s;
    s.B = tag;
    s.Lsrx = 10.0f;
    s.Lsry = 12.0f;
    s.V = 100;
    s.Lsum = 1000.0f;
    s.Psum = 2000.0f;
    s.Ssum = 3000.0f;
    s.Qx = 50.0f;
    s.Qy = 60.0f;
    // Zero in every solution is what the test of all-zero vias relies on; another default here
    // would take away its case.
    s.Q = 0;
    s.RoutingProbability = 1.0f;
    return s;
}

RankedSolution with_p_lsrx(int tag, float p, float lsrx) {
    RankedSolution s = solution(tag);
    s.RoutingProbability = p;
    s.Lsrx = lsrx;
    return s;
}

std::vector<int> order_of(const RankingState& state) {
    std::vector<int> tags;
    // Stops at RankedCount, since the entries after it are not part of the result.
    for (int j = 0; j < state.RankedCount; ++j) {
        tags.push_back(state.ranked[j].B);
    }
    return tags;
}

// Orders `listed` with wide-open intervals.
RankingState order(const std::vector<RankedSolution>& listed, const CriterionPriority& priority) {
    RankingState state;
    state.priority = priority;
    for (CriterionInterval& interval : state.bounds) {
        // Each end carries an integer and a real value, and both are opened because criteria
        // differ in which one they use. The limits lie far outside the values used here, such as
        // 3000 for Ssum.
        interval.lower = {-1000000, -1.0e9f};
        interval.upper = {1000000, 1.0e9f};
    }
    SELECT_AND_ORDER(listed, state);
    return state;
}

TEST(Ordering, TiesGoAsTheSelectionWithExchangesLeavesThem) {
    // Probability first (larger is better), then Lsrx. Solutions 11 and 13 tie in all ten
    // criteria; the exchanges carry 13 ahead of 11, where a stable sort would keep 11 first.
    const std::vector<RankedSolution> listed = {
        with_p_lsrx(11, 1.0f, 5.0f), with_p_lsrx(12, 0.5f, 1.0f), with_p_lsrx(13, 1.0f, 5.0f),
        with_p_lsrx(14, 1.0f, 3.0f), with_p_lsrx(15, 0.8f, 2.0f),
    };
    // Entry i holds the priority of criterion i + 1, not the criterion to use at step i. The 1 in
    // the tenth place therefore puts the probability first, and the 2 in the first place puts Lsrx
    // second.
    const CriterionPriority priority = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
    const RankingState state = order(listed, priority);
    // Among 11, 13 and 14 with probability 1, Lsrx 3 picks 14. Its exchange with 11 sends 11 to
    // the fourth place, behind 13 in the third, so 13 is met first when the two tie for the second
    // place. Then 15 (0.8) goes before 12 (0.5).
    EXPECT_EQ(order_of(state), (std::vector<int>{14, 13, 11, 15, 12}));
    EXPECT_EQ(state.RankedListReady, 1);
}

TEST(Ordering, SingleBestAtFirstLevelSwapsWithTheFirstCandidate) {
    // 1, 2, 3 tie in everything; 4 has the smallest Lsrx and trades places with 1.
    std::vector<RankedSolution> listed = {solution(1), solution(2), solution(3), solution(4)};
    listed[3].Lsrx = 5.0f;
    // A stable sort would give 4, 1, 2, 3; the exchange sends 1 to the last place instead.
    EXPECT_EQ(order_of(order(listed, kInitialPriority)), (std::vector<int>{4, 2, 3, 1}));
}

TEST(Ordering, PrioritiesChooseTheCriterionAndItsDirection) {
    std::vector<RankedSolution> listed = {solution(1), solution(2)};
    listed[0].Lsrx = 1.0f;
    listed[0].Lsry = 9.0f;
    listed[1].Lsrx = 9.0f;
    listed[1].Lsry = 1.0f;
    EXPECT_EQ(order_of(order(listed, kInitialPriority)), (std::vector<int>{1, 2}));
    EXPECT_EQ(order_of(order(listed, {2, 1, 3, 4, 5, 6, 7, 8, 9, 10})), (std::vector<int>{2, 1}));

    // Equal first criterion: the second decides; a larger probability is better.
    std::vector<RankedSolution> probable = {solution(1), solution(2), solution(3)};
    probable[0].RoutingProbability = 0.84f;
    probable[1].RoutingProbability = 0.9f;
    probable[2].RoutingProbability = 0.9f;
    probable[2].V = 99;
    // Lsrx and Lsry, with priorities 1 and 2, tie. The probability, with priority 3, puts solution
    // 1 last (0.84 against 0.9), and V, with priority 4, puts 3 (99) ahead of 2 (100).
    EXPECT_EQ(order_of(order(probable, {1, 2, 4, 5, 6, 7, 8, 9, 10, 3})),
              (std::vector<int>{3, 2, 1}));
}

TEST(Ordering, AllZeroViasPassTheLevelOnToTheNextPriority) {
    std::vector<RankedSolution> listed = {solution(1), solution(2), solution(3)};
    // With Q equal everywhere, Qy alone gives the order: 55, 65, 70 for solutions 2, 3, 1.
    listed[0].Qy = 70.0f;
    listed[1].Qy = 55.0f;
    listed[2].Qy = 65.0f;
    // Q first, Qy second.
    EXPECT_EQ(order_of(order(listed, {3, 4, 5, 6, 7, 8, 9, 2, 1, 10})),
              (std::vector<int>{2, 3, 1}));
}

TEST(Picker, ReturnsPositionTieOrKeep) {
    RankedList ranked{};
    const float lsrx[] = {4.0f, 2.0f, 2.0f, 1.0f};
    for (int j = 0; j < 4; ++j) {
        ranked[j] = solution(j + 1);
        ranked[j].Lsrx = lsrx[j];
    }
    // Positions count from 1, so position 1 stands for ranked[0].
    PositionSet candidates;
    PositionSet tied;
    candidates.push(1);
    candidates.push(2);
    candidates.push(3);
    // A tie of 2 and 3.
    EXPECT_EQ(PICK_BEST_BY_CRITERION(RankingCriterion::Lsrx, ranked, candidates, true, tied), -1);
    ASSERT_EQ(tied.size, 2);
    EXPECT_EQ(tied.position[0], 2);
    EXPECT_EQ(tied.position[1], 3);
    // A later strictly better value wipes the tie out.
    candidates.push(4);
    // The set still holds 2 and 3 from the call before, so a size of 1 also shows that old entries
    // do not pile up.
    EXPECT_EQ(PICK_BEST_BY_CRITERION(RankingCriterion::Lsrx, ranked, candidates, true, tied), 4);
    EXPECT_EQ(tied.size, 1);
    // The first candidate alone best: 0 on the first level, its position later on.
    PositionSet last_two;
    // "First" means first pushed, not lowest: position 4 leads here and wins with 1 against 2.
    // Because 0 means that the leading candidate stays, a caller on the first level must not use
    // it as an index.
    last_two.push(4);
    last_two.push(2);
    EXPECT_EQ(PICK_BEST_BY_CRITERION(RankingCriterion::Lsrx, ranked, last_two, true, tied), 0);
    EXPECT_EQ(PICK_BEST_BY_CRITERION(RankingCriterion::Lsrx, ranked, last_two, false, tied), 4);
}

TEST(DefaultIntervals, StartAtSlotOneAndWidenWithMarginOnTheSevenSizes) {
    std::vector<RankedSolution> listed = {solution(1), solution(2), solution(3)};
    listed[0].Lsrx = 10.0f;
    listed[1].Lsrx = 12.5f;
    listed[2].Lsrx = 11.0f;
    listed[0].Lsry = 10.0f;
    listed[1].Lsry = 10.005f;
    listed[2].Lsry = 10.0f;
    listed[0].V = 134;
    listed[1].V = 120;
    listed[2].V = 130;
    listed[0].RoutingProbability = 0.8f;
    listed[1].RoutingProbability = 1.0f;
    // An upper end starts at slot 1 plus 0.01 and moves only for a value beyond that: 12.5 passes
    // 10.01 and gives 12.51, while 10.005 does not. V, Q and the probability get no margin, so
    // their ends are exact values from the list.
    const CriterionBounds b = default_intervals(listed);
    EXPECT_EQ(b[0].lower.real, 10.0f);
    EXPECT_EQ(b[0].upper.real, 12.5f + 0.01f);
    EXPECT_EQ(b[1].lower.real, 10.0f);
    EXPECT_EQ(b[1].upper.real, 10.0f + 0.01f);  // 10.005 does not pass the bound with its margin
    EXPECT_EQ(b[2].lower.integer, 120);
    EXPECT_EQ(b[2].upper.integer, 134);
    EXPECT_EQ(b[9].lower.real, 0.8f);
    EXPECT_EQ(b[9].upper.real, 1.0f);
    EXPECT_EQ(b[8].lower.integer, 0);
    EXPECT_EQ(b[8].upper.integer, 0);
}

// The narrowing is applied to the default intervals of the list; expected holds the B tags in
// ranked order, not in list order.
struct AdmissionCase {
    const char* name;
    void (*narrow)(CriterionBounds&);
    std::vector<int> expected;
    const char* caption;
};

TEST(Admission, IntervalsAdmitTheExpectedSolutionsInOrder) {
    std::vector<RankedSolution> listed;
    const float lsrx[] = {10.0f, 12.5f, 9.0f, 11.0f};
    for (int j = 0; j < 4; ++j) {
        listed.push_back(solution(j + 1));
        listed.back().Lsrx = lsrx[j];
    }
    const AdmissionCase cases[] = {
        {"untouched defaults admit all",
         [](CriterionBounds&) {},
         {3, 1, 4, 2},
         "Массив упорядочен"},
        {"ends of the interval belong to it",
         [](CriterionBounds& b) {
             b[0].lower.real = 10.0f;
             b[0].upper.real = 11.0f;
         },
         {1, 4},
         "Массив упорядочен"},
        {"equal ends admit exactly that value",
         [](CriterionBounds& b) {
             b[0].lower.real = 12.5f;
             b[0].upper.real = 12.5f;
         },
         {2},
         "Массив не упорядочен"},
        {"an integer interval",
         [](CriterionBounds& b) { b[2].lower.integer = 101; },
         {},
         "Массив не упорядочен"},
    };
    for (const AdmissionCase& c : cases) {
        RankingState state;
        // Derived afresh for each case, so that one narrowing cannot carry over into the next.
        state.bounds = default_intervals(listed);
        c.narrow(state.bounds);
        const RankingMessage message = SELECT_AND_ORDER(listed, state);
        EXPECT_EQ(order_of(state), c.expected) << c.name;
        EXPECT_EQ(message.caption, c.caption) << c.name;
        // A single admitted solution counts as ready although its caption says the array is not
        // ordered; only an empty selection leaves 0. In the last case each V is 100, so a lower
        // end of 101 admits nothing.
        EXPECT_EQ(state.RankedListReady, c.expected.empty() ? 0 : 1) << c.name;
    }
}

TEST(Admission, ResultMessagesCountWithTwoDigitFields) {
    std::vector<RankedSolution> listed;
    for (int j = 1; j <= 12; ++j) {
        listed.push_back(solution(j));
        listed.back().V = j <= 9 ? 100 : 200;
    }
    RankingState state;
    state.bounds = default_intervals(listed);
    // The default upper end is 200; at 150 the three solutions with V = 200 drop out and nine
    // stay. The 9 is padded to two columns in the text.
    state.bounds[2].upper.integer = 150;
    EXPECT_EQ(SELECT_AND_ORDER(listed, state).text,
              "Отобрано  9 из 12 решений, удовлетворяющих заданным условиям. Просмотр "
              "упорядоченных решений производится с помощью пункта \"Приемлемые решения\" "
              "подменю \"Результаты\".");

    state.bounds[2].upper.integer = 100;
    // V up to 100 still admits nine solutions; it is this bound that empties the selection, as
    // each Lsrx is 10.
    state.bounds[0].lower.real = 11.0f;
    EXPECT_EQ(SELECT_AND_ORDER(listed, state).text,
              " Нет ни одного решения, удовлетворяющего заданным условиям. ");

    const std::vector<RankedSolution> one(listed.begin(), listed.begin() + 1);
    RankingState single;
    single.bounds = default_intervals(one);
    EXPECT_EQ(SELECT_AND_ORDER(one, single).text,
              " Только одно решение удовлетворяет заданным условиям. Его просмотр производится "
              "с помощью пункта \"Приемлемые решения\" подменю \"Результаты\".");
    EXPECT_EQ(single.RankedCount, 1);
    EXPECT_EQ(single.RankedListReady, 1);
}

struct ValidationCase {
    const char* name;
    CriterionPriority priority;
    void (*bounds)(CriterionBounds&);
    bool accepted;
    const char* text;
    int refused;  // the criterion of the field to correct
    // Accepted cases and priority faults can leave this out; cases with a faulty interval must
    // name the end to correct.
    RankingFieldRole role = RankingFieldRole::Priority;
};

constexpr const char* kRangeText =
    "Проверьте правильность ввода приоритетов, \rили максимальных и минимальных значений";
constexpr const char* kDuplicateText =
    "Различные критерии не могут иметь \r одинаковых приоритетов";

TEST(Validation, RangeTestComesBeforeTheDuplicateTest) {
    auto none = [](CriterionBounds&) {};
    // The range test goes through the criteria in order, looking at priority and interval
    // together, and stops at the first fault. Duplicates are looked for only once the ranges have
    // passed, and the later of the two rows is refused.
    const ValidationCase cases[] = {
        {"accepted", kInitialPriority, none, true, "", 0},
        {"equal ends pass", kInitialPriority,
         [](CriterionBounds& b) { b[3].lower.real = b[3].upper.real = 7.0f; }, true, "", 0},
        {"priority 0", {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}, none, false, kRangeText, 1},
        {"priority 11", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}, none, false, kRangeText, 10},
        {"repeated priority: the later row",
         {1, 2, 3, 4, 9, 6, 7, 8, 5, 9},
         none,
         false,
         kDuplicateText,
         10},
        {"both faults: only the first",
         {0, 2, 2, 4, 5, 6, 7, 8, 9, 10},
         none,
         false,
         kRangeText,
         1},
        {"inverted V", kInitialPriority,
         [](CriterionBounds& b) {
             b[2].lower.integer = 5;
             b[2].upper.integer = 4;
         },
         false, kRangeText, 3, RankingFieldRole::Lower},
        {"inverted real before a later priority",
         {1, 2, 3, 4, 5, 6, 7, 0, 9, 10},
         [](CriterionBounds& b) {
             // Criterion 7 is inverted (5 over 4.99) and criterion 8 has priority 0. Refusing 7
             // shows that intervals are not left until all priorities have been tested.
             b[6].lower.real = 5.0f;
             b[6].upper.real = 4.99f;
         },
         false,
         kRangeText,
         7,
         RankingFieldRole::Lower},
        {"unreadable upper", kInitialPriority,
         [](CriterionBounds& b) { b[4].upper.readable = false; }, false, kRangeText, 5,
         RankingFieldRole::Upper},
    };
    for (const ValidationCase& c : cases) {
        // Untouched, these bounds pass, as the first case shows, so a refusal comes from what the
        // case itself sets.
        CriterionBounds bounds{};
        c.bounds(bounds);
        const RankingInputCheck check = VALIDATE_RANKING_INPUT(c.priority, bounds);
        EXPECT_EQ(check.accepted(), c.accepted) << c.name;
        EXPECT_EQ(check.message.text, c.text) << c.name;
        EXPECT_EQ(check.refused_criterion, c.refused) << c.name;
        EXPECT_EQ(check.refused_role, c.role) << c.name;
        if (!c.accepted) {
            EXPECT_EQ(check.message.caption, "Неверный ввод") << c.name;
        }
    }
}

}  // namespace
}  // namespace forecast
