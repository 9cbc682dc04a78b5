#pragma once
// Lines of "OPTZNACH.txt" derived by hand, for the tests of the result files and of the designer's
// whole road through the program.

#include <string>
#include <vector>

#include "common/cp1251.h"
#include "common/text_file.h"

namespace forecast::result_file_lines {

inline const std::string kKindIC = "Модуль ЭВА -  интегральная микросхема";
inline const std::string kKindBoard = "Модуль ЭВА -  печатная плата";
inline const std::string kPinsOneSide =
    "Области внешних выводов расположены  по одной стороне модуля";
inline const std::string kPinsPerimeter =
    "Области внешних выводов расположены  равномерно по периметру коммутационного поля";
inline const std::string kPlacementMinimal =
    " Элементы расположены по критерию минимальной суммарной длины сигнальных соединений";
inline const std::string kPlacementRandom =
    " Связанные между собой элементы расположены случайным образом";

// A blank, a TAB and 18 blanks start every record's header line.
inline const std::string kHeaderStart = " \t                  ";

inline void append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

inline std::vector<std::string> optimal_head(const std::string& kind, const std::string& pins,
                                             const std::string& placement) {
    return {"                         Оптимальные решения",   kind, pins, placement, "  ",
            "         Список вариантов рациональных решений", "  "};
}

// One record: its header, two blanks, its value lines and two lines of two blanks.
inline std::vector<std::string> optimal_block(const std::string& header,
                                              const std::vector<std::string>& values) {
    std::vector<std::string> block = {header, "  "};
    append(block, values);
    block.push_back("  ");
    block.push_back("  ");
    return block;
}

// The value lines of "OPTZNACH.txt" for the initial inputs forecast with placement by minimal
// length (the Q line, 2, only for a board).
inline std::vector<std::string> optimal_initial_values(bool board) {
    std::vector<std::string> lines = {
        "Коэффициент связности элементов = 2",
        "Шаг размещения элементов по оси X = 18",
        "Шаг размещения элементов по оси Y = 25",
        "Количество элементов по оси X = 1",
        "Количество элементов по оси Y = 1",
        "Среднее количество активных выводов элемента = 7",
        "Количество соединений, блокируемых внешним выводом элемента по оси X = 1",
        "Количество соединений, блокируемых внешним выводом элемента по оси Y = 1",
        "Количество каналов трассировки, блокируемых шинами ЗЕМЛЯ = 3",
        "Количество каналов трассировки, блокируемых шинами ПИТАНИЕ = 3",
        "Шаг сетки трассировки сигнальных соединений = 1.25",
        "Средний размер цепи активных выводов элементов = 2.30",
        "Средняя длина межэлементных связей по оси X = 10.39",
        "Средняя длина межэлементных связей по оси Y = 14.43",
        "Количество внешних выводов модуля = 7",
        "Суммарная длина межэлементных связей = 322.74",
        "Суммарная длина полупериметров зон реализации цепей = 453.",
        "Суммарная площадь зон реализации цепей = 8217.",
        "Габаритные размеры коммутационного поля по оси X = 67.50",
        "Габаритные размеры коммутационного поля по оси Y = 67.50",
    };
    if (board) {
        lines.push_back(
            "Количество межслойных переходов, образующихся при трассировке сигнальных "
            "соединений = 2");
    }
    lines.push_back("Вероятность успешной трассировки = 1.00");
    return lines;
}

// The file's bytes: code page 1251, every line ended by CR LF.
inline std::string expected_bytes(const std::vector<std::string>& lines) {
    return common::to_cp1251(common::join_crlf_lines(lines));
}

}  // namespace forecast::result_file_lines
