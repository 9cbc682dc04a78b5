#pragma once
// The choice of an algorithm class for a design task: the class whose learned centre lies nearest
// to the task's parameters, each parameter measured in units of its field's range.

#include <array>
#include <optional>

#include "algselect/core/case_base.h"
#include "algselect/core/class_tables.h"
#include "algselect/core/report.h"

namespace algselect {

// Classes of each group in the order partitioning, placement, routing.
inline constexpr std::array<int, 3> GroupSizes{4, 10, 4};

// Lower and upper bound of each of the 22 parameter fields.
using FieldBounds = std::array<double, 22>;

// D(c) of the class at memory number centre_class for the group's vector x.
double ClassDistance(TaskGroup group, const ParamVector& x, const Matrix& centre,
                     const FieldBounds& field_min, const FieldBounds& field_max);

// The winner's index within the group (0 for the group's first class): the first class whose
// distance is not above any other's. nullopt when no class qualifies, which only distances that are
// not numbers can cause.
std::optional<int> NearestClass(TaskGroup group, const ParamVector& x, const ClassTables& tables,
                                const FieldBounds& field_min, const FieldBounds& field_max);

// A decision run over the tasks whose vectors are given (indexed by TaskGroup).
enum class DecisionError {
    None,
    NoParameters,    // no learned or read class parameters are in memory
    NoNearestClass,  // the parameters in memory give no comparable distances
};

struct DecisionRun {
    Decisions decisions;
    DecisionError error = DecisionError::None;
};

DecisionRun DecideTasks(const std::array<std::optional<ParamVector>, 3>& vectors,
                        const ClassTables& tables, const FieldBounds& field_min,
                        const FieldBounds& field_max);

}  // namespace algselect
