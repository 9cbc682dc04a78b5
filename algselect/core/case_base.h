#pragma once
// The solved cases the program learns from: the three design tasks with their fields and classes,
// one case's parameter vector, and the 18 class lists held in memory.

#include <array>
#include <cstddef>
#include <vector>

#include "algselect/core/class_tables.h"
#include "algselect/core/matrix.h"

namespace algselect {

enum class TaskGroup { Partitioning, Placement, Routing };

// One row per design task: its tab, its fields in the parameter field table, its algorithm classes
// (memory numbering 0..17; the files number them from 1) and its controls.
struct TaskGroupInfo {
    TaskGroup group;
    const char* tab;      // page of the main window
    const char* caption;  // the page's caption
    int first_field;      // index of element 0 in the parameter field table
    int field_count;      // fields filling elements 0..field_count-1
    int first_class;      // memory number of the group's first class
    int class_count;
    const char* algorithm_combo;  // names the group's classes
    const char* algorithm_panel;
    const char* homogeneity_combo;  // element 7; nullptr where element 7 is a field
    const char* criterion_combo;    // element 8
};

inline constexpr std::array<TaskGroupInfo, 3> kTaskGroups = {{
    {TaskGroup::Partitioning, "TabSheet1", "Компоновка", 0, 7, 0, 4, "ComboBox1", "Panel1",
     "ComboBox2", "ComboBox3"},
    {TaskGroup::Placement, "TabSheet3", "Размещение", 15, 7, 4, 10, "ComboBox8", "Panel3",
     "ComboBox4", "ComboBox7"},
    {TaskGroup::Routing, "TabSheet2", "Трассировка", 7, 8, 14, 4, "ComboBox6", "Panel2", nullptr,
     "ComboBox5"},
}};

const TaskGroupInfo& GroupInfo(TaskGroup group);
// The group a class (memory numbering) belongs to.
TaskGroup GroupOfClass(int algorithm_class);

// An algorithm family: 0..17 in memory, 1..18 in files.
using AlgorithmClass = int;

// One task's nine parameters as a 1 × 9 matrix.
using ParamVector = Matrix;

struct CaseRecord {
    AlgorithmClass algorithm_class = 0;
    ParamVector vector = Matrix(1, 9);
};

// One list of cases per class, in the order they were added.
struct CaseBase {
    std::array<std::vector<ParamVector>, kClassCount> lists;

    // Cases of the group's classes.
    std::size_t GroupCount(TaskGroup group) const;
};

// Appends a copy of the vector (when given) to the list; returns the list's count.
std::size_t AppendCase(std::vector<ParamVector>& list, const ParamVector* vector);
// Removes the entry at the 0-based position; returns the new count. A position past the end
// changes nothing.
std::size_t RemoveCase(std::vector<ParamVector>& list, std::size_t position);

}  // namespace algselect
