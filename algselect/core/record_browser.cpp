/*
 * Moves between the running record number of a task group and the class list that holds the
 * record. LocateRecord does the mapping; ShowRecord, DeleteRecord and, through the location it
 * hands out, AddRecord build on it. RecordBack and RecordForward change the text alone and know
 * nothing of the base, so their result has to pass through ShowRecord, which corrects a number
 * that names no record.
 */
#include "algselect/core/record_browser.h"

#include <charconv>
#include <limits>

namespace algselect {

namespace {

std::optional<long long> RecordNumber(std::string_view text) {
    long long n = 0;
    // from_chars takes a leading minus but no plus sign or blank, and the test of end refuses
    // trailing characters, so "12a" is no number.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return n;
}

}  // namespace

std::optional<RecordLocation> LocateRecord(const CaseBase& base, TaskGroup group,
                                           std::string_view record_text) {
    std::optional<long long> n = RecordNumber(record_text);
    if (!n || *n < 1) {
        return std::nullopt;
    }
    const TaskGroupInfo& info = GroupInfo(group);
    unsigned long long remaining = static_cast<unsigned long long>(*n);
    // With class sizes 3, 0 and 2, number 4 leaves 1 after the first class, passes the empty one
    // because 1 > 0, and ends at position 0 of the third. The subtraction cannot wrap, since it
    // runs when remaining exceeds size.
    for (int c = info.first_class; c < info.first_class + info.class_count; ++c) {
        std::size_t size = base.lists[static_cast<std::size_t>(c)].size();
        if (remaining <= size) {
            return RecordLocation{c, static_cast<std::size_t>(remaining - 1)};
        }
        remaining -= size;
    }
    return std::nullopt;
}

RecordShown ShowRecord(const CaseBase& base, TaskGroup group, std::string_view record_text) {
    RecordShown shown;
    shown.record_text = std::string(record_text);
    shown.record = LocateRecord(base, group, record_text);
    if (!shown.record) {
        // Any number that names no record shows the last one; a group without records shows none.
        std::size_t count = base.GroupCount(group);
        if (count == 0) {
            shown.record_text.clear();
            return shown;
        }
        shown.record_text = std::to_string(count);
        // Has to succeed, as the record is dereferenced below; this holds while GroupCount counts
        // the lists LocateRecord walks.
        shown.record = LocateRecord(base, group, shown.record_text);
    }
    shown.algorithm_item = shown.record->algorithm_class - GroupInfo(group).first_class;
    return shown;
}

std::optional<std::string> RecordBack(std::string_view record_text) {
    if (record_text.empty() || record_text == "1") {
        return std::nullopt;
    }
    std::optional<long long> n = RecordNumber(record_text);
    // The smallest value has no predecessor, and subtracting 1 from it would overflow.
    if (!n || *n == std::numeric_limits<long long>::min()) {
        return std::nullopt;
    }
    return std::to_string(*n - 1);
}

std::optional<std::string> RecordForward(std::string_view record_text) {
    if (record_text.empty()) {
        return std::nullopt;
    }
    std::optional<long long> n = RecordNumber(record_text);
    if (!n) {
        return std::nullopt;
    }
    // Past the last record the show brings the number back to the last one anyway.
    return std::to_string(*n == std::numeric_limits<long long>::max() ? *n : *n + 1);
}

bool DeleteRecord(CaseBase& base, TaskGroup group, std::string_view record_text) {
    std::optional<RecordLocation> at = LocateRecord(base, group, record_text);
    if (!at) {
        return false;
    }
    RemoveCase(base.lists[static_cast<std::size_t>(at->algorithm_class)], at->position);
    return true;
}

std::optional<std::string> AddRecord(CaseBase& base, TaskGroup group, const ParamVector& vector,
                                     int algorithm_item,
                                     const std::optional<RecordLocation>& replaced) {
    const TaskGroupInfo& info = GroupInfo(group);
    // Tested before the removal, so that a refused item cannot cost the base the replaced record.
    if (algorithm_item < 0 || algorithm_item >= info.class_count) {
        return std::nullopt;
    }
    if (replaced) {
        RemoveCase(base.lists[static_cast<std::size_t>(replaced->algorithm_class)],
                   replaced->position);
    }
    const int chosen = info.first_class + algorithm_item;
    AppendCase(base.lists[static_cast<std::size_t>(chosen)], &vector);
    // Counted after the removal and the append: moving record 1 from a class of 3 to the next
    // class of 2 leaves sizes 2 and 3, so the new number is 5.
    std::size_t number = 0;
    for (int c = info.first_class; c <= chosen; ++c) {
        number += base.lists[static_cast<std::size_t>(c)].size();
    }
    return std::to_string(number);
}

}  // namespace algselect
