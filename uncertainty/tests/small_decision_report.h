#pragma once
// The report "znach2.txt" of the small decision both the core and the window tests run, derived by
// hand: two single-element design solutions (Tx 18 and 21) under two combinations that differ in Hx
// (and in r, as each test types it); Lsrx and Ox ticked; experts name (2,1) and (2,2). For one
// element l = 3, V = C = 7, Lsrx = Tx/sqrt(3), Lsry = Ty/sqrt(3), Ox = (48 Hx + 6) 1.25.
// `head_r` is r as the head lines show it, `second_r` the second combination's r cell (seven
// characters), both written with a comma; `separator` is the one the numbers carry.

#include <initializer_list>
#include <string>
#include <vector>

namespace uncertainty::testing {

// The lines with every decimal comma of a number (a comma between two digits) made `separator`;
// the fixed routing-probability text keeps its comma.
inline std::vector<std::string> WithSeparator(std::vector<std::string> lines,
                                              const std::string& separator) {
    // Plain comparisons also work for the negative char values that UTF-8 bytes may have, for
    // which std::isdigit is undefined.
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::string& line : lines) {
        // The whole line is matched because its 1,00 has a comma between two digits and would
        // otherwise be rewritten.
        if (line == "Вероятность успешной трассировки: 1,00") {
            continue;
        }
        // A new string is built because the separator may be longer than the one byte it replaces,
        // which would shift the positions of an edit in place.
        std::string out;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // The position tests come first so that no neighbour is read outside the line. The
            // comma in 10,39 stands between digits and counts; the one after "матрица" does not
            // and stays. The bytes of Cyrillic letters are 0x80 or above, so they cannot pass for
            // a comma or a digit.
            const bool decimal = line[i] == ',' && i > 0 && i + 1 < line.size() &&
                                 digit(line[i - 1]) && digit(line[i + 1]);
            // Wrapping the single character in a string gives both branches the same type.
            out += decimal ? separator : std::string(1, line[i]);
        }
        line = out;
    }
    return lines;
}

// The rule lines of every report: 82 underscores, 82 hyphens, 42 hyphens spaced by blanks, 45
// asterisks.
inline const std::string kUnderscores(82, '_');
inline const std::string kHyphens(82, '-');
inline const std::string kSpacedHyphens =
    "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";
inline const std::string kStars(45, '*');

// The legend every report holds after its matrices, with the rule after it.
inline const std::vector<std::string> kLegend = {
    "Где:",
    "   Kmax - максимальные для данного варианта затраты",
    "   Kmin - минимальные для данного варианта затраты",
    "   Ksred - среднеарифметические затраты",
    "   Rmax - максимальное значение риска",
    "   Rsmin - минимальное значение затрат для каждого сочетания информации Y",
    "",
    kUnderscores,
    "",
};

// The lines of the parts one after another.
inline std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> lines;
    for (const auto& part : parts) {
        lines.insert(lines.end(), part.begin(), part.end());
    }
    return lines;
}

inline std::vector<std::string> SmallDecisionReport(const std::string& head_r,
                                                    const std::string& second_r,
                                                    const std::string& separator = ",") {
    return WithSeparator(
        Joined({{
                    "                   Начальные значения",
                    "Модуль ЭВА - печатная плата",
                    "Внешние выводы расположены по двум противоположным сторонам модуля",
                    "Критерий размещения элементов - минимальная суммарная длина сигнальных "
                    "соединений",
                    "Коэффициент связности элементов B: 2",
                    "Шаг размещения элементов по оси X Tx: 18",
                    "Шаг размещения элементов по оси Y Ty: 25",
                    "Количество элементов по оси X Nx: 1",
                    "Количество элементов по оси Y Ny: 1",
                    "Среднее количество активных выводов элемента C: 7",
                    "Количество соединений, блокируемых внешним выводом по X Hx: 2",
                    "Количество соединений, блокируемых внешним выводом по Y Hy: 1",
                    "Количество каналов трассировки, блокируемых шинами ЗЕМЛЯ Bz: 3",
                    "Количество каналов трассировки, блокируемых шинами ПИТАНИЕ Bp: 3",
                    "Шаг сетки трассировки сигнальных соединений tr: 1,25",
                    "Средний размер цепи активных выводов элементов n: 2,5",
                    "Постоянная Рента r: " + head_r,
                    "Средняя длина межэлементных связей по оси X Lsrx: 10,39",
                    "Средняя длина межэлементных связей по оси Y Lsry: 14,43",
                    "Количество внешних выводов модуля V: 7",
                    "Суммарная длина межэлементных связей Lsum: 322,7",
                    "Суммарная длина полупериметров зон реализации цепей Psum: 417,0",
                    "Суммарная площадь зон реализации цепей Ssum: 7560",
                    "Габаритные размеры коммутационного поля по оси X Ox: 127,5",
                    "Габаритные размеры коммутационного поля по оси Y Oy: 67,5",
                    "Вероятность успешной трассировки: 1,00",
                    "Количество межслойных переходов Q: 0",
                    "",
                    kUnderscores,
                    "",
                    "Платежная матрица, рассчитанная на основе критерия Lsrx",
                    "",
                    "Xs\\Yi  Y1     Y2     Kmax   Kmin   Ksred  Rmax",
                    "X1     10,39  10,39  10,39  10,39  10,39  0      ",
                    "X2     12,12  12,12  12,12  12,12  12,12  1,732  ",
                    "Rsmin  10,39  10,39  ",
                    kSpacedHyphens,
                    "",
                    "Значения определенные по критериям выбора:",
                    "По критерию Вальда=10,39",
                    "По критерию Лапласа=10,39",
                    "По критерию Сэвиджа=10,39",
                    "По критерию Гурвица=10,39",
                    "",
                    kUnderscores,
                    "",
                    "Платежная матрица, рассчитанная на основе критерия Ox",
                    "",
                    "Xs\\Yi  Y1     Y2     Kmax   Kmin   Ksred  Rmax",
                    "X1     67,5   127,5  127,5  67,5   97,5   0      ",
                    "X2     67,5   127,5  127,5  67,5   97,5   0      ",
                    "Rsmin  67,5   127,5  ",
                    kSpacedHyphens,
                    "",
                    "Значения определенные по критериям выбора:",
                    "По критерию Вальда=127,5",
                    "По критерию Лапласа=67,5",
                    "По критерию Сэвиджа=127,5",
                    "По критерию Гурвица=67,5",
                    "",
                    kUnderscores,
                    "",
                },
                kLegend,
                {
                    "Анализируемые проектные решения Х:",
                    "       Nx     Ny     Tx     Ty     Lsrx   Lsry",
                    "X1     1      1      18     25     10,5   14,5   ",
                    "X2     1      1      21     25     12,5   14,5   ",
                    kUnderscores,
                    "",
                    "Сочетания неопределенных факторов Y:",
                    "       B      C      Hx     Hy     Bz     Bp     tr     n      r",
                    "Y1     2      7      1      1      3      3      1,25   2,5    0,75   ",
                    "Y2     2      7      2      1      3      3      1,25   2,5    " + second_r,
                    "",
                    kHyphens,
                    kStars,
                    "* Оптимальным является проектное решение X1 *",
                    "*          при внешних условиях Y2          *",
                    kStars,
                    kHyphens,
                }}),
        separator);
}

}  // namespace uncertainty::testing
