#include "algselect/core/report.h"

#include <cmath>
#include <span>
#include <stdexcept>

#include "algselect/core/combo_items.h"
#include "algselect/core/number_text.h"
#include "common/cp1251.h"

namespace algselect {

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

// The item a code stands for: code / step − 1, truncated toward zero.
std::string_view ItemOfCode(std::span<const std::string_view> items, double code, int step) {
    const double index = std::trunc(code / step) - 1;
    if (!std::isfinite(index) || index < 0 || index >= static_cast<double>(items.size())) {
        throw std::out_of_range("a code that names no item");
    }
    return items[static_cast<std::size_t>(index)];
}

std::span<const std::string_view> CriterionItems(TaskGroup group) {
    switch (group) {
        case TaskGroup::Partitioning:
            return PartitioningCriterionItems;
        case TaskGroup::Placement:
            return PlacementCriterionItems;
        case TaskGroup::Routing:
            break;
    }
    return RoutingCriterionItems;
}

std::span<const std::string_view> AlgorithmItems(TaskGroup group) {
    switch (group) {
        case TaskGroup::Partitioning:
            return PartitioningAlgorithmItems;
        case TaskGroup::Placement:
            return PlacementAlgorithmItems;
        case TaskGroup::Routing:
            break;
    }
    return RoutingAlgorithmItems;
}

void AppendSection(std::string& out, TaskGroup group, const GroupDecision& decision) {
    const auto g = static_cast<std::size_t>(group);
    const auto& labels = ReportLabels[g];
    const double* x = decision.vector.data.data();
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
        if (k == 7 && group != TaskGroup::Routing) {
            out += ItemOfCode(HomogeneityItems, x[7], 7);
        } else {
            AppendSixDigitText(out, x[k]);
        }
        out += kEnd;
    }
    out += labels[8];
    out += ItemOfCode(CriterionItems(group), x[8], 5);
    out += kEnd;
    const auto names = AlgorithmItems(group);
    if (decision.winner < 0 || decision.winner >= static_cast<int>(names.size())) {
        throw std::out_of_range("a winner outside its group");
    }
    out += kEnd;
    out +=
        "   По приведенным выше парметрам был произведен расчет и, по методу кластеров, "
        "построенных "
        "на основе нормального закона распределения был выбран следующий оптимальный алгоритм ";
    out += GroupNames[g];
    out += '"';
    out += names[static_cast<std::size_t>(decision.winner)];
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
