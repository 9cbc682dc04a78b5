/*
 * Builds the report as one UTF-8 string and converts it to code page 1251 at the end. ReportText
 * writes the heading and calls AppendSection for each task with a decision, which pairs the labels
 * with the vector elements and turns combo codes back into item texts through ItemFromCode. Stray
 * codes, stray winners and short vectors throw, and since WriteReportFile builds the text before
 * it writes, such a throw leaves the file on disk untouched.
 */
#include "algselect/core/report.h"

#include <cmath>
#include <stdexcept>

#include "algselect/core/field_table.h"
#include "algselect/core/number_text.h"
#include "algselect/core/param_vector.h"
#include "common/cp1251.h"

namespace algselect {

// Indexed, like ReportLabels, by the numeric value of TaskGroup, so the order has to follow that
// enum.
const std::array<std::string_view, 3> GroupNames{"компоновки: ", "размещения: ", "трассировки: "};

const std::array<std::array<std::string_view, 9>, 3> ReportLabels{{
    {
        "Число элементов в схеме: ",
        "Макс. число элементов в узле: ",
        "Число узлов: ",
        "Количество цепей в схеме: ",
        "Средний размер цепи: ",
        "Показатель связанности элементов :",
        "Показатель отношения числа элементов в узле к числу внеш. выводов: ",
        "Степень однородности размера цепи: ",
        "Критерий компоновки: ",
    },
    {
        "Число ячеек (эл-та) схемы: ",
        "Число слоев: ",
        "Средний размер цепи: ",
        "Допустимые размеры эл-та схемы (см): ",
        "Пропускная способность КП (пр/см2): ",
        "Количество цепей в схеме: ",
        "Среднее число активных выводов элемента: ",
        "Степень однородности размера цепи: ",
        "Критерий размещения: ",
    },
    {
        "Число ячеек: ",
        "Число слоев: ",
        "Количество цепей: ",
        "Пропускная способность КП: ",
        "Средний размер цепи: ",
        "Средняя длина связи (мм): ",
        "Минимальное расстояние между соседними проводниками: ",
        "Ширина сигнального соединения: ",
        "Критерий трассировки: ",
    },
}};

namespace {

constexpr std::string_view kEnd = "\r\n";

// The text of the combo item a code stands for.
std::string_view ItemOfCode(std::string_view combo, double code, int step) {
    // For a homogeneity code of 14 the index is 14 / 7 - 1 = 1. ItemFromCode assumes three items,
    // so the box's own count is tested as well before the array is read.
    const int index = ItemFromCode(code, step);
    const ParamCombo& box = ComboSpec(combo);
    if (index < 0 || index >= box.item_count) {
        throw std::out_of_range("a code that names no item");
    }
    return box.items[static_cast<std::size_t>(index)];
}

void AppendSection(std::string& out, TaskGroup group, const GroupDecision& decision) {
    const auto g = static_cast<std::size_t>(group);
    const auto& labels = ReportLabels[g];
    const double* x = decision.vector.data.data();
    // The pointer above may come from a short vector, but no element is read through it before
    // this test.
    if (decision.vector.data.size() < 9) {
        throw std::out_of_range("a parameter vector has nine elements");
    }
    out += kEnd;
    out += "   Параметры ";
    out += GroupNames[g];
    out += kEnd;
    out.append(58, '-');
    out += kEnd;
    for (int k = 0; k < 8; ++k) {
        out += labels[k];
        // Element 7 is a combo code for partitioning and placement but a measured width for
        // routing, which has to print as a plain number.
        if (k == 7 && group != TaskGroup::Routing) {
            out += ItemOfCode(GroupInfo(group).homogeneity_combo, x[7], 7);
        } else {
            AppendSixDigitText(out, x[k]);
        }
        out += kEnd;
    }
    out += labels[8];
    out += ItemOfCode(GroupInfo(group).criterion_combo, x[8], 5);
    out += kEnd;
    const TaskGroupInfo& info = GroupInfo(group);
    if (decision.winner < 0 || decision.winner >= info.class_count) {
        throw std::out_of_range("a winner outside its group");
    }
    out += kEnd;
    out +=
        "   По приведенным выше парметрам был произведен расчет и, по методу кластеров, "
        "построенных "
        "на основе нормального закона распределения был выбран следующий оптимальный алгоритм ";
    out += GroupNames[g];
    out += '"';
    // The winner counts within its group; first_class shifts it to the class number over all
    // groups.
    out += AlgorithmClassName(info.first_class + decision.winner);
    out += '"';
    out += kEnd;
    out += kEnd;
}

}  // namespace

std::string ReportText(const Decisions& decisions) {
    std::string out = "            Выбраны следующие алгоритмы:";
    out += kEnd;
    out.append(58, '+');
    out += kEnd;
    for (TaskGroup group : {TaskGroup::Partitioning, TaskGroup::Placement, TaskGroup::Routing}) {
        const auto& decision = decisions[static_cast<std::size_t>(group)];
        if (decision) {
            AppendSection(out, group, *decision);
        }
    }
    out += kEnd;
    return common::to_cp1251(out);
}

common::WriteOutcome WriteReportFile(const std::filesystem::path& path,
                                     const Decisions& decisions) {
    return common::write_file_atomic(path, ReportText(decisions));
}

}  // namespace algselect
