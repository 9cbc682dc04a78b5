/*
 * Composes the two result files, the initial values and the ordered solutions, and writes them to
 * disk. The line builders share the module lines and the labelled value lines and work in UTF-8;
 * write_lines turns the finished lines into code page 1251 bytes, writes them and returns the
 * outcome with the message to show. No state is kept between calls.
 */
#include "forecast/core/result_files.h"

#include <array>

#include "common/cp1251.h"
#include "common/save_failure_text.h"
#include "common/text_file.h"
#include "forecast/core/solution_page.h"

namespace forecast {

namespace {

// Labels of the 22 values in file order; the two files differ only in Hx and Hy.
struct ValueLabel {
    const char* optimal;
    // Null where the label for the optimal values serves both files.
    const char* initial;
};

// Matched by index with the texts of solution_value_texts, so a label may be moved or added only
// together with its value. All 22 rows need an optimal label, since it is the fallback for a null
// initial one.
constexpr std::array<ValueLabel, 22> kLabels = {{
    {"Коэффициент связности элементов = ", nullptr},
    {"Шаг размещения элементов по оси X = ", nullptr},
    {"Шаг размещения элементов по оси Y = ", nullptr},
    {"Количество элементов по оси X = ", nullptr},
    {"Количество элементов по оси Y = ", nullptr},
    {"Среднее количество активных выводов элемента = ", nullptr},
    {"Количество соединений, блокируемых внешним выводом элемента по оси X = ",
     "Количество соединений, блокируемых внешним выводом по X = "},
    {"Количество соединений, блокируемых внешним выводом элемента по оси Y = ",
     "Количество соединений, блокируемых внешним выводом по Y = "},
    {"Количество каналов трассировки, блокируемых шинами ЗЕМЛЯ = ", nullptr},
    {"Количество каналов трассировки, блокируемых шинами ПИТАНИЕ = ", nullptr},
    {"Шаг сетки трассировки сигнальных соединений = ", nullptr},
    {"Средний размер цепи активных выводов элементов = ", nullptr},
    {"Средняя длина межэлементных связей по оси X = ", nullptr},
    {"Средняя длина межэлементных связей по оси Y = ", nullptr},
    {"Количество внешних выводов модуля = ", nullptr},
    {"Суммарная длина межэлементных связей = ", nullptr},
    {"Суммарная длина полупериметров зон реализации цепей = ", nullptr},
    {"Суммарная площадь зон реализации цепей = ", nullptr},
    {"Габаритные размеры коммутационного поля по оси X = ", nullptr},
    {"Габаритные размеры коммутационного поля по оси Y = ", nullptr},
    {"Количество межслойных переходов, образующихся при трассировке сигнальных соединений = ",
     nullptr},
    {"Вероятность успешной трассировки = ", nullptr},
}};

// Zero-based, so this is the 21st label; it has to follow when rows are inserted or removed before
// it.
constexpr int kViasLine = 20;  // only for printed boards

// The short lines are free-form records: a leading blank before their text.
const std::string kBlankRecord = "  ";

void add_module_lines(std::vector<std::string>& lines, const ModuleSettings& module) {
    lines.push_back("Модуль ЭВА -  " + module_kind_text(module.ModuleKind));
    lines.push_back("Области внешних выводов расположены  " + pin_layout_text(module.PinLayout));
    lines.push_back(" " + placement_text(module.PlacementCriterion));
}

void add_value_lines(std::vector<std::string>& lines, const RankedSolution& solution,
                     const ModuleSettings& module, bool optimal) {
    const auto texts = solution_value_texts(solution);
    for (int k = 0; k < 22; ++k) {
        // Label and value are skipped together, leaving 21 value lines for the other module kinds;
        // k still counts on, so the probability keeps its own label.
        if (k == kViasLine && module.ModuleKind != 2) {
            continue;
        }
        const ValueLabel& label = kLabels[k];
        // The shorter label needs both conditions: the initial values file and a row that has one.
        // Row 6 thus differs between the files, while row 0 reads the same in both.
        lines.push_back(
            std::string(optimal || label.initial == nullptr ? label.optimal : label.initial) +
            texts[k]);
    }
}

// " \t", 18 blanks and the words; from the second record on, the record's number in 11 places.
std::string record_header(int j) {
    const std::string start = " \t" + std::string(18, ' ');
    // The first record is named by its place in the list and carries no number, so the printed
    // numbers begin with 2.
    if (j == 1) {
        return start + "Базовое решение ";
    }
    const std::string number = std::to_string(j);
    // Number and blanks together take 11 places: record 2 gets ten blanks before it, record 12
    // gets nine. A positive int has at most ten digits, so the count of blanks cannot fall below
    // one.
    return start + "Решение " + std::string(11 - number.size(), ' ') + number;
}

ResultFileOutcome write_lines(const std::vector<std::string>& lines,
                              const std::filesystem::path& file, const char* success) {
    const common::WriteOutcome written = common::write_file_atomic(file, file_bytes(lines));
    if (!written.ok()) {
        // The reason is taken from the write outcome, with CR passed as the line break because
        // message boxes break their lines there. Success has an empty caption.
        return {false, {common::save_failure_text(written, "\r"), "Ошибка записи"}};
    }
    return {true, {success, ""}};
}

}  // namespace

std::vector<std::string> initial_values_lines(const RankedSolution& base,
                                              const ModuleSettings& module) {
    std::vector<std::string> lines = {std::string(32, ' ') + "Начальные значения"};
    add_module_lines(lines, module);
    // The flag selects the labels for the initial values; there is a single solution, so no record
    // header precedes it.
    add_value_lines(lines, base, module, false);
    return lines;
}

// Seven lines of heading come first, then 26 lines for each solution, or 25 without the vias line.
// Three solutions for module kind 2 make 7 + 78 = 85 lines; an empty list gives the heading alone.
std::vector<std::string> optimal_values_lines(std::span<const RankedSolution> ranked,
                                              const ModuleSettings& module) {
    std::vector<std::string> lines = {std::string(25, ' ') + "Оптимальные решения"};
    add_module_lines(lines, module);
    lines.push_back(kBlankRecord);
    lines.push_back(std::string(9, ' ') + "Список вариантов рациональных решений");
    lines.push_back(kBlankRecord);
    // Counted from 1 because record_header expects the record's number; the solution itself is at
    // j - 1.
    for (std::size_t j = 1; j <= ranked.size(); ++j) {
        lines.push_back(record_header(static_cast<int>(j)));
        lines.push_back(kBlankRecord);
        add_value_lines(lines, ranked[j - 1], module, true);
        lines.push_back(kBlankRecord);
        lines.push_back(kBlankRecord);
    }
    return lines;
}

std::string file_bytes(const std::vector<std::string>& lines) {
    // The lines are joined first and converted as one text, so everything before this point can
    // stay in UTF-8.
    return common::to_cp1251(common::join_crlf_lines(lines));
}

ResultFileOutcome write_initial_values_file(const RankedSolution& base,
                                            const ModuleSettings& module,
                                            const std::filesystem::path& file) {
    return write_lines(initial_values_lines(base, module), file,
                       "Начальные значения записаны \rв файл     N_ZNACH.txt");
}

// Prints the solutions in the order given and sorts nothing. Each element of the span becomes a
// record, so pass only the first RankedCount records of the ranked list, not the whole array.
ResultFileOutcome write_optimal_values_file(std::span<const RankedSolution> ranked,
                                            const ModuleSettings& module,
                                            const std::filesystem::path& file) {
    return write_lines(optimal_values_lines(ranked, module), file,
                       "Оптимальные значения, выстроенные в порядке заданных \rприоритетов, "
                       "записаны в файл     OPTZNACH.txt");
}

}  // namespace forecast
