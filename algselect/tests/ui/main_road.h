#pragma once
// The main road of the decision: the class centres beside the road's vectors, and the report that
// the road's entries give with them.

#include <string>

#include "algselect/core/class_tables.h"
#include "algselect/tests/core/test_bases.h"

namespace algselect::testing {

// The vectors the main road's tabs hold once the designer has completed them.
inline const ParamVector kPartitioning = Vector({120, 40, 4, 60, 2.5, 10, 10, 14, 5});
inline const ParamVector kPlacement = Vector({120, 4, 2.5, 3, 5, 60, 9, 14, 15});
inline const ParamVector kRouting = Vector({120, 4, 60, 5, 2.5, 1, 1.25, 0.55, 10});

// Centres far from every vector, but those of class 1, 7 and 14 just beside the main road's.
inline ClassTables Centres() {
    ClassTables tables;
    for (auto& centre : tables.ClassCentres) {
        centre = Vector({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
    }
    tables.ClassCentres[1] = kPartitioning;
    tables.ClassCentres[7] = kPlacement;
    tables.ClassCentres[14] = kRouting;
    tables.ClassCentres[1].data[0] += 5;
    tables.filled = true;
    return tables;
}

// The report of the road: the imported best solution completed by 40, 4, 60 and 10 on
// partitioning, 5 and 0,55 on routing, homogeneity "средняя", the first partitioning criterion, the
// second routing and the third placement criterion.
inline std::string MainRoadReport() {
    const std::string rule(58, '-');
    const std::string chosen =
        "   По приведенным выше парметрам был произведен расчет и, по методу кластеров, "
        "построенных на основе нормального закона распределения был выбран следующий "
        "оптимальный алгоритм ";
    return "            Выбраны следующие алгоритмы:\r\n" + std::string(58, '+') +
           "\r\n"
           "\r\n"
           "   Параметры компоновки: \r\n" +
           rule +
           "\r\n"
           "Число элементов в схеме: 120\r\n"
           "Макс. число элементов в узле: 40\r\n"
           "Число узлов: 4\r\n"
           "Количество цепей в схеме: 60\r\n"
           "Средний размер цепи: 2.5\r\n"
           "Показатель связанности элементов :10\r\n"
           "Показатель отношения числа элементов в узле к числу внеш. выводов: 10\r\n"
           "Степень однородности размера цепи: средняя\r\n"
           "Критерий компоновки: минимизация числа межузловых соединений\r\n"
           "\r\n" +
           chosen +
           "компоновки: \"Комбинаторные методы\"\r\n"
           "\r\n"
           "\r\n"
           "   Параметры размещения: \r\n" +
           rule +
           "\r\n"
           "Число ячеек (эл-та) схемы: 120\r\n"
           "Число слоев: 4\r\n"
           "Средний размер цепи: 2.5\r\n"
           "Допустимые размеры эл-та схемы (см): 3\r\n"
           "Пропускная способность КП (пр/см2): 5\r\n"
           "Количество цепей в схеме: 60\r\n"
           "Среднее число активных выводов элемента: 9\r\n"
           "Степень однородности размера цепи: средняя\r\n"
           "Критерий размещения: минимизация числа пересечений проводников\r\n"
           "\r\n" +
           chosen +
           "размещения: \"Матричные алгоритмы размещения\"\r\n"
           "\r\n"
           "\r\n"
           "   Параметры трассировки: \r\n" +
           rule +
           "\r\n"
           "Число ячеек: 120\r\n"
           "Число слоев: 4\r\n"
           "Количество цепей: 60\r\n"
           "Пропускная способность КП: 5\r\n"
           "Средний размер цепи: 2.5\r\n"
           "Средняя длина связи (мм): 1\r\n"
           "Минимальное расстояние между соседними проводниками: 1.25\r\n"
           "Ширина сигнального соединения: 0.55\r\n"
           "Критерий трассировки: минимизации числа межслойных переходов\r\n"
           "\r\n" +
           chosen +
           "трассировки: \"Волновой алгоритм и его модификации\"\r\n"
           "\r\n"
           "\r\n";
}

}  // namespace algselect::testing
