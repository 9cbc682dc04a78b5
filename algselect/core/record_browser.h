#pragma once
// The record bar of the browse mode: records of a task group numbered from 1 through its classes in
// class order and within a class in list order, and the five buttons over that numbering. The text
// passed around is that of the record number field ("" when the group has no record).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "algselect/core/case_base.h"

namespace algselect {

struct RecordLocation {
    AlgorithmClass algorithm_class = 0;
    std::size_t position = 0;  // in the class's list
};

// The record the number text names in the group, or nullopt (empty, not a number, 0 or beyond the
// last). Costs one step per class, not per record.
std::optional<RecordLocation> LocateRecord(const CaseBase& base, TaskGroup group,
                                           std::string_view record_text);

struct RecordShown {
    std::string record_text;               // the corrected number text
    std::optional<RecordLocation> record;  // the record to show; nullopt clears the tab
    int algorithm_item = -1;               // item of the group's algorithm combo, -1 without record
};

// The record to show for the number text: that record when it exists, else the group's last
// record, else none with an empty number.
RecordShown ShowRecord(const CaseBase& base, TaskGroup group, std::string_view record_text);

// "Назад" and "Вперед": the new number text, or nullopt when nothing changes.
std::optional<std::string> RecordBack(std::string_view record_text);
std::optional<std::string> RecordForward(std::string_view record_text);

// "Удалить": removes the record the number names; false when there is none.
bool DeleteRecord(CaseBase& base, TaskGroup group, std::string_view record_text);

// "Добавить" (and, with `replaced`, "Изменить"): removes the replaced record, appends the vector to
// the class of the algorithm item and returns the new record's number text, which stands last in
// its class. nullopt, with nothing changed, when the item is not one of the group's classes.
std::optional<std::string> AddRecord(CaseBase& base, TaskGroup group, const ParamVector& vector,
                                     int algorithm_item,
                                     const std::optional<RecordLocation>& replaced);

}  // namespace algselect
