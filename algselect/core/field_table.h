#pragma once
// The 22 numeric entry fields of the three task tabs: their labels, ranges, lengths and vector
// elements; the range check every command relies on; the fields that hold one quantity on several
// tabs; and the key rules of the fields and combo boxes.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algselect/core/case_base.h"

namespace algselect {

inline constexpr int kFieldCount = 22;
inline constexpr int kNoLengthLimit = 0;

struct ParamField {
    int index;
    std::string_view control;
    std::string_view tab;
    std::string_view label;  // beside the field on the form
    double min;
    double max;
    int max_length;  // characters the field accepts, or kNoLengthLimit
    int element;     // of the task's parameter vector
};

// Fields 0-6 belong to partitioning, 7-14 to routing and 15-21 to placement.
inline constexpr std::array<ParamField, kFieldCount> ParamFieldTable{{
    {0, "Edit1", "TabSheet1", "Число элементов в схеме [1-300]:", 1, 300, 3, 0},
    {1, "Edit2", "TabSheet1", "Макс. число элементов в узле [1-150]:", 1, 150, 3, 1},
    {2, "Edit3", "TabSheet1", "Число узлов [1-10]:", 1, 10, 2, 2},
    {3, "Edit4", "TabSheet1", "Количество цепей в схеме [1-120]:", 1, 120, 3, 3},
    {4, "Edit5", "TabSheet1", "Средний размер цепи [2-8]:", 2, 8, 10, 4},
    {5, "Edit6", "TabSheet1", "Показатель связанности элементов [5-10]:", 5, 10, 10, 5},
    {6, "Edit7", "TabSheet1",
     "Показатель отношения числа элементов в узле к числу внеш. выводов [5-15]:", 5, 15, 10, 6},
    {7, "Edit8", "TabSheet2", "Число ячеек [1-300]:", 1, 300, 3, 0},
    {8, "Edit9", "TabSheet2", "Число слоев [2-10]:", 2, 10, 2, 1},
    {9, "Edit10", "TabSheet2", "Количество цепей [1-120]:", 1, 120, 3, 2},
    {10, "Edit11", "TabSheet2", "Пропускная способность КП [2-10]:", 2, 10, 10, 3},
    {11, "Edit12", "TabSheet2", "Средний размер цепи [2-8]:", 2, 8, 10, 4},
    {12, "Edit13", "TabSheet2", "Средняя длина связи (мм) [1-120]:", 1, 120, 10, 5},
    {13, "Edit14", "TabSheet2",
     "Минимальное расстояние между соседними проводниками [1.25-2.5]:", 1.25, 2.5, 10, 6},
    {14, "Edit15", "TabSheet2", "Ширина сигнального соединения [0.4-0.7]:", 0.4, 0.7, 10, 7},
    {15, "Edit17", "TabSheet3", "Число ячеек (эл-та) схемы [1-300]:", 1, 300, 3, 0},
    {16, "Edit18", "TabSheet3", "Число слоев [2-10]:", 2, 10, 2, 1},
    {17, "Edit19", "TabSheet3", "Средний размер цепи [2-8]:", 2, 8, 10, 2},
    {18, "Edit20", "TabSheet3", "Допустимые размеры эл-та схемы (см) [2-5]:", 2, 5, 10, 3},
    {19, "Edit21", "TabSheet3", "Пропускная способность КП (пр/см2) [2-10]:", 2, 10, 10, 4},
    {20, "Edit22", "TabSheet3", "Количество цепей в схеме [1-120]:", 1, 120, 3, 5},
    {21, "Edit23", "TabSheet3", "Среднее число активных выводов элемента [7-64]:", 7, 64,
     kNoLengthLimit, 6},
}};

// One column of the table by field index.
constexpr std::array<double, kFieldCount> FieldColumn(double ParamField::*column) {
    std::array<double, kFieldCount> values{};
    for (const ParamField& f : ParamFieldTable) {
        values[static_cast<std::size_t>(f.index)] = f.*column;
    }
    return values;
}

inline constexpr std::array<double, kFieldCount> FieldMin = FieldColumn(&ParamField::min);
inline constexpr std::array<double, kFieldCount> FieldMax = FieldColumn(&ParamField::max);

// Groups of three fields holding one quantity on different tabs, a two-member group padded with
// -1, the whole ended by -2: elements or cells, nets, mean net size, layers, channel capacity.
inline constexpr int kGroupPad = -1;
inline constexpr int kGroupsEnd = -2;
inline constexpr std::array<int, 16> EqualFieldGroups{
    0, 7, 15, 3, 9, 20, 4, 11, 17, 8, 16, kGroupPad, 10, 19, kGroupPad, kGroupsEnd};

// The members of the field's group (the field itself among them), or none.
std::vector<int> EqualFieldsOf(int index);

// The task whose tab holds the field; the index must be 0..21.
TaskGroup FieldGroup(int index);

// Results of the range check other than a value.
inline constexpr double kFieldEmpty = -1;
inline constexpr double kFieldNotNumber = -2;
inline constexpr double kFieldBelowMin = -3;
inline constexpr double kFieldAboveMax = -4;

// The field's value, or one of the four codes; a value equal to a bound is accepted. An index
// outside the table names no field and counts as not a number.
double CheckFieldRange(int index, std::string_view text, char dec_sep);

// A field that holds bad text or an out-of-range value keeps the focus; an empty one may be left.
bool FieldKeepsFocus(int index, std::string_view text, char dec_sep);

// The texts of the 22 fields, UTF-8, by index.
using FieldTexts = std::array<std::string, kFieldCount>;

// Whether each task's tab is shown, by TaskGroup.
using TabsShown = std::array<bool, 3>;

// The first field of the task's tab, in index order, that keeps its tab from being left.
std::optional<int> FirstRefusingField(TaskGroup group, const FieldTexts& texts, char dec_sep);

// Item indices of the two homogeneity combos, which always show the same item.
struct HomogeneityItems {
    int partitioning = -1;  // ComboBox2
    int placement = -1;     // ComboBox4
};

// Visits the fields cyclically from the first field of the start tab (partitioning when there is
// none), jumping over hidden tabs, and gives each visited field's text to its whole group; so
// each group takes the text of its first member in that order. Visiting field 1 sets the placement
// homogeneity from the partitioning one, visiting field 20 the other way round.
void SyncEqualFields(FieldTexts& texts, HomogeneityItems& homogeneity,
                     std::optional<TaskGroup> start, const TabsShown& shown);

// Moves the values of the shown tabs' fields that lie outside their range to the nearest bound.
// Returns the fields, in index order, whose text does not read as a number; they stay unchanged.
std::vector<int> ClampFieldsToRange(FieldTexts& texts, const TabsShown& shown, char dec_sep);

// The combo boxes of the tabs, all list-only; an unselected combo has item index -1. The three
// algorithm combos list the 18 algorithm classes: class k of a task is item k minus the task's
// first class.
struct ParamCombo {
    std::string_view control;
    std::string_view place;  // the tab, or the algorithm panel on it
    std::string_view label;
    std::array<std::string_view, 10> items;
    int item_count;
};

inline constexpr std::array<ParamCombo, 8> ParamComboTable{{
    {"ComboBox2",
     "TabSheet1",
     "Степень однородности размера цепи:",
     {"высокая", "средняя", "низкая"},
     3},
    {"ComboBox3",
     "TabSheet1",
     "Критерий компоновки:",
     {"минимизация числа межузловых соединений", "минимизация числа конструктивных узлов",
      "минимизация числа внешних выводов узлов"},
     3},
    {"ComboBox4",
     "TabSheet3",
     "Степень однородности размера цепи:",
     {"высокая", "средняя", "низкая"},
     3},
    {"ComboBox7",
     "TabSheet3",
     "Критерий размещения:",
     {"минимизация суммарной длины соединений", "минимизация числа изгибов проводников",
      "минимизация числа пересечений проводников"},
     3},
    {"ComboBox5",
     "TabSheet2",
     "Критерий трассировки:",
     {"равномерности распределения трасс проводников по поверхности КП",
      "минимизации числа межслойных переходов", "минимизации длины трасс проводников"},
     3},
    {"ComboBox1",
     "Panel1",
     "Алгоритм компоновки:",
     {"Методы целочисленного программирования", "Комбинаторные методы",
      "Алгоритмы парных перестановок", "Алгоритмы групповых перестановок"},
     4},
    {"ComboBox8",
     "Panel3",
     "Алгоритм размещения:",
     {"Метод ветвей и границ", "Аналитические методы оптимизации",
      "Алгоритмы последовательного размещения по связанности", "Матричные алгоритмы размещения",
      "Метод обратного размещения", "Метод разбиения", "Алгоритмы парных перестановок",
      "Алгоритмы групповых перестановок", "Методы силовых функций",
      "Методы последовательного сдвига"},
     10},
    {"ComboBox6",
     "Panel2",
     "Алгоритм трассировки:",
     {"Волновой алгоритм и его модификации", "Трассировка по магистралям", "Трассировка по каналам",
      "Комбинированные алгоритмы"},
     4},
}};

// The row of the combo named `control`; the name must be one of the table's.
const ParamCombo& ComboSpec(std::string_view control);

// The name of an algorithm class (memory numbering 0..17), as its task's algorithm combo lists it.
std::string_view AlgorithmClassName(int algorithm_class);

// What a typed character does in a field or combo box.
enum class KeyAction {
    Pass,       // the (possibly replaced) character goes to the control
    MoveFocus,  // the focus goes to the next control; the character is swallowed
    Swallow,
};

struct KeyOutcome {
    KeyAction action;
    char32_t key;
};

inline constexpr char32_t kEnterKey = U'\r';
inline constexpr char32_t kBackspaceKey = U'\b';

// Entry fields: Enter moves on, a point or a comma becomes the decimal separator, and anything but
// digits, the separator and Backspace is swallowed.
KeyOutcome FieldKeyRule(char32_t key, char dec_sep);
// Combo boxes take no typed character; Enter moves on.
KeyOutcome ComboKeyRule(char32_t key);
// The record number field passes the digits only.
KeyOutcome RecordNumberKeyRule(char32_t key);

}  // namespace algselect
