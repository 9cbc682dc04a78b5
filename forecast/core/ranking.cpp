/*
 * Decides which listed solutions enter the ranked list and in what order, working on the ten
 * criteria through one table, so that integer and real criteria share the same comparison code.
 * default_intervals spans the list to give starting bounds, VALIDATE_RANKING_INPUT checks the
 * priorities and bounds, and SELECT_AND_ORDER then filters and orders using the same RankingState.
 * The ordering relies on checked input: with distinct priorities 1..10 each level names one
 * criterion. Ties at one level are handed to the next until one record wins or the levels run out.
 */
#include "forecast/core/ranking.h"

#include <utility>

#include "forecast/core/ranking_messages.h"

namespace forecast {

namespace {

using RS = RankedSolution;

// The criteria in their own order, with the word each picker compares.
constexpr std::array<CriterionInfo, kCriterionCount> kCriteria = {{
    {RankingCriterion::Lsrx, false, false, nullptr, &RS::Lsrx},
    {RankingCriterion::Lsry, false, false, nullptr, &RS::Lsry},
    {RankingCriterion::V, true, false, &RS::V, nullptr},
    {RankingCriterion::Lsum, false, false, nullptr, &RS::Lsum},
    {RankingCriterion::Psum, false, false, nullptr, &RS::Psum},
    {RankingCriterion::Ssum, false, false, nullptr, &RS::Ssum},
    {RankingCriterion::Qx, false, false, nullptr, &RS::Qx},
    {RankingCriterion::Qy, false, false, nullptr, &RS::Qy},
    {RankingCriterion::Q, true, false, &RS::Q, nullptr},
    {RankingCriterion::RoutingProbability, false, true, nullptr, &RS::RoutingProbability},
}};

// The seven length and size criteria keep a margin above their largest listed value.
bool has_upper_margin(RankingCriterion c) {
    return c != RankingCriterion::V && c != RankingCriterion::Q &&
           c != RankingCriterion::RoutingProbability;
}

// Added to the upper end only; the lower end is the smallest listed value itself.
constexpr float kUpperMargin = 0.01f;

bool below(const CriterionInfo& info, CriterionValue a, CriterionValue b) {
    return info.integer ? a.integer < b.integer : a.real < b.real;
}

bool equal(const CriterionInfo& info, CriterionValue a, CriterionValue b) {
    return info.integer ? a.integer == b.integer : a.real == b.real;
}

// Strict in both directions, so equal values are never better and reach the tie branch of
// PICK_BEST_BY_CRITERION. For a larger-is-better criterion the arguments are swapped: 0.9 beats
// 0.8 because 0.8 is below 0.9.
bool better(const CriterionInfo& info, CriterionValue a, CriterionValue b) {
    return info.larger_is_better ? below(info, b, a) : below(info, a, b);
}

CriterionValue value_of(const CriterionInfo& info, const RankedSolution& s) {
    CriterionValue v;
    // Just one of the two member pointers is set in each table row, so the flag must agree with
    // it; the other pointer is null and must not be followed.
    if (info.integer) {
        v.integer = s.*info.integer_word;
    } else {
        v.real = s.*info.real_word;
    }
    return v;
}

CriterionValue with_margin(const CriterionInfo& info, CriterionValue v) {
    if (has_upper_margin(info.criterion)) {
        // Touches only the real member, which is right because the integer criteria V and Q have
        // no margin.
        v.real = v.real + kUpperMargin;
    }
    return v;
}

// Both ends belong to the interval: a value equal to a bound is admitted. One criterion outside
// its interval is enough to drop the solution.
bool admitted(const RankedSolution& s, const CriterionBounds& bounds) {
    for (const CriterionInfo& info : kCriteria) {
        const CriterionInterval& interval = bounds[static_cast<int>(info.criterion) - 1];
        const CriterionValue v = value_of(info, s);
        if (below(info, v, interval.lower) || below(info, interval.upper, v)) {
            return false;
        }
    }
    return true;
}

// The criterion whose priority is `level`, or 0 when none has it.
int criterion_at_level(const CriterionPriority& priority, int level) {
    for (int c = 1; c <= kCriterionCount; ++c) {
        if (priority[c - 1] == level) {
            return c;
        }
    }
    return 0;
}

}  // namespace

const CriterionInfo& criterion_info(RankingCriterion criterion) {
    // Indexes by the enum's number, so the table rows must stay in enum order, and the number must
    // lie in 1..10.
    return kCriteria[static_cast<int>(criterion) - 1];
}

CriterionBounds default_intervals(std::span<const RankedSolution> listed) {
    CriterionBounds bounds{};
    if (listed.empty()) {
        return bounds;
    }
    for (const CriterionInfo& info : kCriteria) {
        CriterionInterval& interval = bounds[static_cast<int>(info.criterion) - 1];
        const CriterionValue first = value_of(info, listed[0]);
        interval.lower = first;
        interval.upper = with_margin(info, first);
        for (std::size_t k = 1; k < listed.size(); ++k) {
            const CriterionValue v = value_of(info, listed[k]);
            if (below(info, v, interval.lower)) {
                interval.lower = v;
            }
            // Compared with the bound that already carries its margin.
            if (below(info, interval.upper, v)) {
                // The margin goes on the new value, not on the old bound. With 5.00 first the
                // bound is 5.01; a following 5.005 leaves it there, while 5.02 moves it to 5.03.
                // The bound can therefore end less than 0.01 above the largest value.
                interval.upper = with_margin(info, v);
            }
        }
    }
    return bounds;
}

RankingInputCheck VALIDATE_RANKING_INPUT(const CriterionPriority& priority,
                                         const CriterionBounds& bounds) {
    RankingInputCheck check;
    const auto refuse = [&check](int c, RankingFieldRole role) {
        if (check.refused_criterion == 0) {  // the first fault found is the one to correct
            check.refused_criterion = c;
            check.refused_role = role;
        }
    };
    // The loop runs on after a fault, but refuse keeps only the first, so the order of the checks
    // inside a row decides which field is reported.
    for (const CriterionInfo& info : kCriteria) {
        const int c = static_cast<int>(info.criterion);
        if (priority[c - 1] < 1 || priority[c - 1] > kCriterionCount) {
            refuse(c, RankingFieldRole::Priority);
        }
        const CriterionInterval& interval = bounds[c - 1];
        // Readability is tested before the ends are compared, because an unreadable bound is
        // stored as 0. With lower 5 and an unreadable upper, the comparison would see 5 above 0
        // and blame the lower field.
        if (!interval.lower.readable) {
            refuse(c, RankingFieldRole::Lower);
        } else if (!interval.upper.readable) {
            refuse(c, RankingFieldRole::Upper);
        } else if (below(info, interval.upper, interval.lower)) {
            refuse(c, RankingFieldRole::Lower);
        }
    }
    if (!check.accepted()) {
        check.message = wrong_ranking_input_message();
        return check;
    }
    // Reached only with all priorities in 1..10, so passing this check as well makes them a
    // permutation of 1..10. For priorities starting 1, 2, 2 the match is found at c = 3, and the
    // third row is the one refused.
    for (int c = 1; c <= kCriterionCount; ++c) {
        for (int earlier = 1; earlier < c; ++earlier) {
            if (priority[earlier - 1] == priority[c - 1]) {
                refuse(c, RankingFieldRole::Priority);
            }
        }
    }
    if (!check.accepted()) {
        check.message = repeated_priority_message();
        return check;
    }
    return check;
}

int PICK_BEST_BY_CRITERION(RankingCriterion criterion, const RankedList& ranked,
                           const PositionSet& candidates, bool first_level, PositionSet& tied) {
    const CriterionInfo& info = criterion_info(criterion);
    // The candidates must not be empty: position 0 of the set is read unconditionally, and its
    // 1-based value is turned into an index.
    const int first = candidates.position[0];
    CriterionValue best = value_of(info, ranked[first - 1]);
    tied.clear();
    tied.push(first);
    // 0 tells the caller that the record already stands in its place and needs no exchange. On
    // later levels the first candidate may be further down the list, so its real position is
    // returned.
    int result = first_level ? 0 : first;
    for (int k = 1; k < candidates.size; ++k) {
        const int position = candidates.position[k];
        const CriterionValue v = value_of(info, ranked[position - 1]);
        if (better(info, v, best)) {
            best = v;
            result = position;
            tied.clear();
            tied.push(position);
        } else if (equal(info, v, best)) {
            // Not final: a better value further on replaces -1 and restarts the tied set. For
            // values 7, 5, 5, 4 at positions 3 to 6, smaller being better, the result goes 4, then
            // -1 with 4 and 5 tied, then 6 alone.
            result = -1;
            tied.push(position);
        }
    }
    return result;
}

RankingMessage SELECT_AND_ORDER(std::span<const RankedSolution> listed, RankingState& state) {
    int m = 0;
    for (const RankedSolution& s : listed) {
        // The capacity test comes first and keeps the write inside the array; once the list is
        // full, further solutions are passed over.
        if (m < kRankedCapacity && admitted(s, state.bounds)) {
            state.ranked[m++] = s;
        }
    }

    // Selection with exchanges: the exchange may reorder the records not yet placed, and full
    // ties go to whichever record stands first at that moment.
    PositionSet candidates;
    PositionSet tied;
    // Place i is filled from positions i..m. The last record needs no pass, and with m of 0 or 1
    // the loop does not run, so the candidates number at least two.
    for (int i = 1; i <= m - 1; ++i) {
        candidates.clear();
        for (int p = i; p <= m; ++p) {
            candidates.push(p);
        }
        int level = 1;
        bool first_level = true;
        for (;;) {
            // After a full tie on ten levels, level 11 has no criterion and the first tied
            // position is taken, which ends the loop.
            const int c = criterion_at_level(state.priority, level);
            const int pick =
                c != 0 ? PICK_BEST_BY_CRITERION(static_cast<RankingCriterion>(c), state.ranked,
                                                candidates, first_level, tied)
                       : candidates.position[0];
            if (pick > 0) {
                // Values 3, 3, 1 for records A, B, C show the effect on ties: C changes places
                // with A, giving C, B, A, and B then precedes A although it was listed after it.
                std::swap(state.ranked[i - 1], state.ranked[pick - 1]);
                break;
            }
            if (pick == 0) {
                break;
            }
            first_level = false;
            ++level;
            // A copy, so clearing `tied` in the next pick leaves the candidates intact. Later
            // levels compare only the records that tied on every level before.
            candidates = tied;
        }
    }

    // Records beyond m are not cleared and may stem from an earlier run, so the count marks where
    // the valid part of the list ends.
    state.RankedCount = m;
    state.RankedListReady = m > 0 ? 1 : 0;
    return ordering_result_message(m, static_cast<int>(listed.size()));
}

}  // namespace forecast
