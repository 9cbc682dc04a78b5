/*
 * Applies the rules of the entry fields: range checks, sharing one quantity between tabs, clamping
 * and key filtering. CheckFieldRange judges a single text, and FieldKeepsFocus and
 * FirstRefusingField build on its result codes. SyncEqualFields and ClampFieldsToRange rewrite the
 * caller's texts in place, taking hidden tabs' fields out of their walk. No state is kept between
 * calls.
 */
#include "algselect/core/field_table.h"

#include "algselect/core/number_text.h"

namespace algselect {

namespace {

bool ValidIndex(int index) {
    return index >= 0 && index < kFieldCount;
}

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

bool Shown(const TabsShown& shown, TaskGroup group) {
    return shown[static_cast<std::size_t>(group)];
}

}  // namespace

std::vector<int> EqualFieldsOf(int index) {
    for (std::size_t g = 0; EqualFieldGroups[g] != kGroupsEnd; g += 3) {
        for (std::size_t k = g; k < g + 3; ++k) {
            // Without the index test, -1 would match the padding and return fields 8 and 16.
            if (EqualFieldGroups[k] == index && index >= 0) {
                std::vector<int> members;
                for (std::size_t m = g; m < g + 3; ++m) {
                    if (EqualFieldGroups[m] != kGroupPad) {
                        members.push_back(EqualFieldGroups[m]);
                    }
                }
                return members;
            }
        }
    }
    return {};
}

TaskGroup FieldGroup(int index) {
    // Field numbers run partitioning, routing, placement, which is not the order of the TaskGroup
    // enumerators.
    if (index < 7) {
        return TaskGroup::Partitioning;
    }
    return index < 15 ? TaskGroup::Routing : TaskGroup::Placement;
}

double CheckFieldRange(int index, std::string_view text, char dec_sep) {
    if (!ValidIndex(index)) {
        return kFieldNotNumber;
    }
    if (text.empty()) {
        return kFieldEmpty;
    }
    const std::optional<double> value = FieldTextToNumber(text, dec_sep);
    if (!value) {
        return kFieldNotNumber;
    }
    if (*value < FieldMin[At(index)]) {
        return kFieldBelowMin;
    }
    if (*value > FieldMax[At(index)]) {
        return kFieldAboveMax;
    }
    // Every field's minimum is above zero, so an accepted value can't be mistaken for one of the
    // negative codes.
    return *value;
}

bool FieldKeepsFocus(int index, std::string_view text, char dec_sep) {
    // Relies on the order of the codes: -2, -3 and -4 lie below kFieldEmpty, while -1 and accepted
    // values do not.
    return CheckFieldRange(index, text, dec_sep) < kFieldEmpty;
}

std::optional<int> FirstRefusingField(TaskGroup group, const FieldTexts& texts, char dec_sep) {
    const TaskGroupInfo& info = GroupInfo(group);
    for (int i = info.first_field; i < info.first_field + info.field_count; ++i) {
        if (FieldKeepsFocus(i, texts[At(i)], dec_sep)) {
            return i;
        }
    }
    return std::nullopt;
}

void SyncEqualFields(FieldTexts& texts, HomogeneityItems& homogeneity,
                     std::optional<TaskGroup> start, const TabsShown& shown) {
    const int first = GroupInfo(start.value_or(TaskGroup::Partitioning)).first_field;
    for (int step = 0; step < kFieldCount; ++step) {
        // Starting from routing visits 7 to 21, then 0 to 6, so field 7 overwrites 0 and 15 before
        // either is visited; their own visits then copy the same text back.
        const int i = (first + step) % kFieldCount;
        if (!Shown(shown, FieldGroup(i))) {
            continue;
        }
        for (int member : EqualFieldsOf(i)) {
            // Members on hidden tabs are written too; a hidden tab only stops its fields from
            // being a source.
            texts[At(member)] = texts[At(i)];
        }
        // The first of fields 1 and 20 to be visited decides, as the second copies the same item
        // back. A routing start reaches 20 first, so placement wins if its tab is shown.
        if (i == 1) {
            homogeneity.placement = homogeneity.partitioning;
        } else if (i == 20) {
            homogeneity.partitioning = homogeneity.placement;
        }
    }
}

std::vector<int> ClampFieldsToRange(FieldTexts& texts, const TabsShown& shown, char dec_sep) {
    std::vector<int> unreadable;
    for (int i = 0; i < kFieldCount; ++i) {
        std::string& text = texts[At(i)];
        if (!Shown(shown, FieldGroup(i)) || text.empty()) {
            continue;
        }
        std::optional<double> value = FieldTextToNumber(text, dec_sep);
        if (!value) {
            unreadable.push_back(i);
            continue;
        }
        if (*value > FieldMax[At(i)]) {
            text = NumberToFieldText(FieldMax[At(i)], dec_sep);
            value = FieldMax[At(i)];
        }
        if (*value < FieldMin[At(i)]) {
            text = NumberToFieldText(FieldMin[At(i)], dec_sep);
        }
    }
    return unreadable;
}

const ParamCombo& ComboSpec(std::string_view control) {
    for (const ParamCombo& combo : ParamComboTable) {
        if (combo.control == control) {
            return combo;
        }
    }
    // An unknown name yields the first row, ComboBox2, since a reference has to be returned.
    return ParamComboTable[0];
}

std::string_view AlgorithmClassName(int algorithm_class) {
    if (algorithm_class < 0 || algorithm_class >= kClassCount) {
        return {};
    }
    const TaskGroupInfo& info = GroupInfo(GroupOfClass(algorithm_class));
    const ParamCombo& combo = ComboSpec(info.algorithm_combo);
    // Class 15 belongs to routing, whose first class is 14, so it is item 1 of ComboBox6.
    return combo.items[static_cast<std::size_t>(algorithm_class - info.first_class)];
}

KeyOutcome FieldKeyRule(char32_t key, char dec_sep) {
    if (key == kEnterKey) {
        return {KeyAction::MoveFocus, key};
    }
    if (key == U'.' || key == U',') {
        // Replaced before the test below, so either key types the separator. The cast through
        // unsigned char keeps a separator above 127 from being sign-extended.
        key = static_cast<char32_t>(static_cast<unsigned char>(dec_sep));
    }
    const bool digit = key >= U'0' && key <= U'9';
    if (digit || key == static_cast<char32_t>(static_cast<unsigned char>(dec_sep)) ||
        key == kBackspaceKey) {
        return {KeyAction::Pass, key};
    }
    return {KeyAction::Swallow, key};
}

KeyOutcome ComboKeyRule(char32_t key) {
    return {key == kEnterKey ? KeyAction::MoveFocus : KeyAction::Swallow, key};
}

KeyOutcome RecordNumberKeyRule(char32_t key) {
    return {key >= U'0' && key <= U'9' ? KeyAction::Pass : KeyAction::Swallow, key};
}

}  // namespace algselect
