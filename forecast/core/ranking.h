#pragma once
// Ranking of the listed solutions: the ten criteria, the designer's priorities and admissible
// intervals, the admission of the solutions inside all intervals and their ordering by priority.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace forecast {

// Capacity of the ranked list: one record per slot of the solution list.
inline constexpr int kRankedCapacity = 69;
inline constexpr int kCriterionCount = 10;

enum class RankingCriterion {
    Lsrx = 1,
    Lsry,
    V,
    Lsum,
    Psum,
    Ssum,
    Qx,
    Qy,
    Q,
    RoutingProbability,
};

// One solution as 22 four-byte words: the integer inputs with V and Q, then the real values.
struct RankedSolution {
    std::int32_t B = 0, tx = 0, ty = 0, nx = 0, ny = 0, C = 0, Hx = 0, Hy = 0, Bz = 0, Bp = 0;
    std::int32_t V = 0, Q = 0;
    float t = 0, n = 0, Lsrx = 0, Lsry = 0, Lsum = 0, Psum = 0, Ssum = 0, Qx = 0, Qy = 0;
    float RoutingProbability = 0;
    friend bool operator==(const RankedSolution&, const RankedSolution&) = default;
};
static_assert(sizeof(RankedSolution) == 22 * 4);

// The value of one criterion, or one end of its interval: `integer` for V and Q, `real` otherwise.
struct CriterionValue {
    std::int32_t integer = 0;
    float real = 0;
    // False when the designer typed a bound that is no number (two points, above 2147483647):
    // the input is then refused rather than read as 0, which would quietly widen the interval.
    bool readable = true;
    friend bool operator==(const CriterionValue&, const CriterionValue&) = default;
};

struct CriterionInterval {
    CriterionValue lower;
    CriterionValue upper;
    friend bool operator==(const CriterionInterval&, const CriterionInterval&) = default;
};

// Element c - 1 belongs to criterion c.
using CriterionPriority = std::array<std::int32_t, kCriterionCount>;
using CriterionBounds = std::array<CriterionInterval, kCriterionCount>;
using RankedList = std::array<RankedSolution, kRankedCapacity>;

inline constexpr CriterionPriority kInitialPriority = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// The program-wide ranking records and the choices of its dialogs; they live for the whole run.
struct RankingState {
    CriterionPriority priority = kInitialPriority;
    CriterionBounds bounds{};
    RankedList ranked{};
    std::int32_t RankedCount = 0;
    std::int32_t RankedListReady = 0;

    bool LoadSettingFlag = false;  // kept from run to run
    bool ViewListFlag = false;     // kept from run to run
    bool SaveSettingFlag = false;  // cleared by every run
    std::int32_t ViewerPage = 1;
    bool SaveInitialValuesFlag = false;
    bool SaveRankedFlag = false;
};

struct CriterionInfo {
    RankingCriterion criterion;
    bool integer;           // compared as 32-bit integers (V, Q), else as 32-bit reals
    bool larger_is_better;  // only the routing probability
    std::int32_t RankedSolution::*integer_word;
    float RankedSolution::*real_word;
};

const CriterionInfo& criterion_info(RankingCriterion criterion);
inline const CriterionInfo& criterion_info(int number) {
    return criterion_info(static_cast<RankingCriterion>(number));
}

// A box to show: text (lines broken by CR) and caption, in UTF-8.
struct RankingMessage {
    std::string text;
    std::string caption;
};

// The intervals a ranking run starts from: slot 1's values, widened by every further slot;
// the seven length and size criteria get 0.01 above their largest value.
CriterionBounds default_intervals(std::span<const RankedSolution> listed);

// The fields of one criterion's row in the ranking dialog.
enum class RankingFieldRole { Priority, Lower, Upper };

struct RankingInputCheck {
    RankingMessage message;  // empty when accepted
    // The field to correct, for a refused input: the first faulty one in the dialog's order, row
    // by row, within a row the priority, "от", "до". An inverted interval is its row's "от" field;
    // a repeated priority the later of the rows that share it.
    int refused_criterion = 0;  // 1..10; 0 when accepted
    RankingFieldRole refused_role = RankingFieldRole::Priority;

    bool accepted() const { return refused_criterion == 0; }
};

// Priorities in 1..10 and no inverted interval first, then no repeated priority.
RankingInputCheck VALIDATE_RANKING_INPUT(const CriterionPriority& priority,
                                         const CriterionBounds& bounds);

// Candidate positions of the ranked list (1-based), at most the list's capacity.
struct PositionSet {
    std::array<int, kRankedCapacity> position{};
    int size = 0;
    void clear() { size = 0; }
    void push(int p) { position[size++] = p; }
};

// A position holding the single best value; -1 when two or more candidates share the best
// value (then `tied` lists them); 0 on the first level when the first candidate is the single best.
int PICK_BEST_BY_CRITERION(RankingCriterion criterion, const RankedList& ranked,
                           const PositionSet& candidates, bool first_level, PositionSet& tied);

// Admits the listed solutions inside every interval, orders them by priority into the ranked
// list and gives the result message. `listed` holds slots 1..SolutionCount in order.
// Reads the state's bounds and priorities; writes its ranked list, count and flag.
RankingMessage SELECT_AND_ORDER(std::span<const RankedSolution> listed, RankingState& state);

}  // namespace forecast
