/*
 * Picks, for each task given, the class whose learned centre lies nearest to the task's vector.
 * DecideTasks refuses unfilled tables, then hands each vector to NearestClass, which takes one
 * ClassDistance per class of the group and compares them pairwise. The tables and bounds are only
 * read, and a single task without a winner voids the whole run.
 */
#include "algselect/core/decision.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace algselect {

static_assert(GroupSizes[0] == kTaskGroups[0].class_count &&
              GroupSizes[1] == kTaskGroups[1].class_count &&
              GroupSizes[2] == kTaskGroups[2].class_count);

double ClassDistance(TaskGroup group, const ParamVector& x, const Matrix& centre,
                     const FieldBounds& field_min, const FieldBounds& field_max) {
    const TaskGroupInfo& info = GroupInfo(group);
    if (x.data.size() < 9 || centre.data.size() < 9) {
        throw std::invalid_argument("a parameter vector has nine elements");
    }
    const double* v = x.data.data();
    const double* m = centre.data.data();
    double distance = 0;
    for (int k = 0; k < info.field_count; ++k) {
        const int field = info.first_field + k;
        // Dividing by the range makes fields of different scale comparable: with bounds 1 and 300,
        // values 150 and 120 add 30/299, about 0.1.
        distance += std::fabs(v[k] - m[k]) / (field_max[field] - field_min[field]);
    }
    // Element 7 is a field of routing only; elsewhere it is the homogeneity code 7, 14 or 21.
    if (group != TaskGroup::Routing) {
        // Codes 7 and 21 add 14/28 = 0.5, the same as criterion codes 5 and 15 add below.
        distance += std::fabs(v[7] - m[7]) / 28;
    }
    // The criterion code 5, 10 or 15.
    distance += std::fabs(v[8] - m[8]) * 0.05;
    return distance;
}

std::optional<int> NearestClass(TaskGroup group, const ParamVector& x, const ClassTables& tables,
                                const FieldBounds& field_min, const FieldBounds& field_max) {
    const TaskGroupInfo& info = GroupInfo(group);
    std::vector<double> distance;
    for (int c = 0; c < info.class_count; ++c) {
        distance.push_back(ClassDistance(group, x, tables.ClassCentres[info.first_class + c],
                                         field_min, field_max));
    }
    for (int c = 0; c < info.class_count; ++c) {
        bool nearest = true;
        for (int r = 0; r < info.class_count && nearest; ++r) {
            // Ties pass, so distances 0.4, 0.2, 0.2 give index 1. A comparison with NaN is false,
            // so one NaN distance disqualifies every class of the group.
            nearest = r == c || distance[c] - distance[r] <= 0;
        }
        if (nearest) {
            return c;
        }
    }
    return std::nullopt;
}

DecisionRun DecideTasks(const std::array<std::optional<ParamVector>, 3>& vectors,
                        const ClassTables& tables, const FieldBounds& field_min,
                        const FieldBounds& field_max) {
    DecisionRun run;
    if (!tables.filled) {
        run.error = DecisionError::NoParameters;
        return run;
    }
    for (const auto& info : kTaskGroups) {
        const auto& vector = vectors[static_cast<std::size_t>(info.group)];
        if (!vector) {
            continue;
        }
        const auto winner = NearestClass(info.group, *vector, tables, field_min, field_max);
        if (!winner) {
            // Drops the winners already found for earlier tasks, so an error never arrives with a
            // partial result.
            run.decisions = {};
            run.error = DecisionError::NoNearestClass;
            return run;
        }
        run.decisions[static_cast<std::size_t>(info.group)] = GroupDecision{*vector, *winner};
    }
    return run;
}

}  // namespace algselect
