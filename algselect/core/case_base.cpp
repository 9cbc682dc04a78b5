/*
 * Ties design tasks to their class numbers through kTaskGroups and edits the per-class case lists
 * in place. No count is stored, so a group's total is summed from its lists on each call.
 */
#include "algselect/core/case_base.h"

namespace algselect {

const TaskGroupInfo& GroupInfo(TaskGroup group) {
    return kTaskGroups[static_cast<std::size_t>(group)];
}

TaskGroup GroupOfClass(int algorithm_class) {
    // The limits 4 and 14 repeat the first_class values of kTaskGroups and must change with them:
    // class 13 is still placement, 14 is routing.
    if (algorithm_class < 4) {
        return TaskGroup::Partitioning;
    }
    return algorithm_class < 14 ? TaskGroup::Placement : TaskGroup::Routing;
}

std::size_t CaseBase::GroupCount(TaskGroup group) const {
    const TaskGroupInfo& info = GroupInfo(group);
    std::size_t count = 0;
    for (int c = info.first_class; c < info.first_class + info.class_count; ++c) {
        count += lists[static_cast<std::size_t>(c)].size();
    }
    return count;
}

std::size_t AppendCase(std::vector<ParamVector>& list, const ParamVector* vector) {
    if (vector != nullptr) {
        list.push_back(*vector);
    }
    return list.size();
}

std::size_t RemoveCase(std::vector<ParamVector>& list, std::size_t position) {
    if (position < list.size()) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
    }
    return list.size();
}

}  // namespace algselect
