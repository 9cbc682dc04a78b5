#pragma once
// The file "OPTZNACH.txt" that the designer's whole road writes, derived by hand.

#include <string>
#include <vector>

#include "forecast/tests/core/result_file_lines.h"

namespace forecast::ui::ranking_tests {

// A printed board, one-side pins, placement by minimal length, at the initial values; the
// variants nx = 2 and nx = 3. Ranked with Lsry first and Lsrx at most 15, the 2 x 1 board comes
// first, then the base; the 3 x 1 board (Lsrx 18) is left out.
inline const std::vector<std::string> kTwoByOneBoardValues = {
    "Коэффициент связности элементов = 2",
    "Шаг размещения элементов по оси X = 18",
    "Шаг размещения элементов по оси Y = 25",
    "Количество элементов по оси X = 2",
    "Количество элементов по оси Y = 1",
    "Среднее количество активных выводов элемента = 7",
    "Количество соединений, блокируемых внешним выводом элемента по оси X = 1",
    "Количество соединений, блокируемых внешним выводом элемента по оси Y = 1",
    "Количество каналов трассировки, блокируемых шинами ЗЕМЛЯ = 3",
    "Количество каналов трассировки, блокируемых шинами ПИТАНИЕ = 3",
    "Шаг сетки трассировки сигнальных соединений = 1.25",
    "Средний размер цепи активных выводов элементов = 2.30",
    "Средняя длина межэлементных связей по оси X = 14.70",
    "Средняя длина межэлементных связей по оси Y = 10.21",
    "Количество внешних выводов модуля = 12",
    "Суммарная длина межэлементных связей = 622.58",
    "Суммарная длина полупериметров зон реализации цепей = 845.",
    "Суммарная площадь зон реализации цепей = 15261.",
    "Габаритные размеры коммутационного поля по оси X = 127.76",
    "Габаритные размеры коммутационного поля по оси Y = 67.50",
    "Количество межслойных переходов, образующихся при трассировке сигнальных соединений = 3",
    "Вероятность успешной трассировки = 1.00",
};

inline std::vector<std::string> expected_lines() {
    // Qualified: the dialog ids of the settings carry the same names as the file's module lines.
    namespace lines = result_file_lines;
    std::vector<std::string> expected =
        lines::optimal_head(lines::kKindBoard, lines::kPinsOneSide, lines::kPlacementMinimal);
    const std::string& start = lines::kHeaderStart;
    lines::append(expected, lines::optimal_block(start + "Базовое решение ", kTwoByOneBoardValues));
    lines::append(expected, lines::optimal_block(start + "Решение" + std::string(11, ' ') + "2",
                                                 lines::optimal_initial_values(true)));
    return expected;
}

}  // namespace forecast::ui::ranking_tests
