/*
 * Builds the decision report as UTF-8 lines and saves it as one code page 1251 file. ReportLines
 * writes the head from the chosen pair, takes a section from WritePayoffMatrix for each ticked
 * output and adds the X and Y tables, all laid out by TableLines. It only reads the state, so
 * matrices, pair outputs and chosen values must be computed beforehand. Rule lines are exact
 * constants because the page breaking compares whole lines with them. WriteReport starts writing
 * only once the complete text has been converted.
 */
#include "uncertainty/core/report.h"

#include <algorithm>

#include "common/cp1251.h"
#include "common/save_failure_text.h"
#include "common/utf8.h"
#include "uncertainty/core/number_text.h"

namespace uncertainty {

namespace {

// Gives 42 hyphens parted by single blanks, 41 * 2 + 1 = 83 characters. The result equals neither
// kHyphenLine nor kUnderscoreLine, so the page breaking treats it as ordinary text inside a block.
std::string SpacedHyphens() {
    std::string line;
    for (int i = 0; i < 42; ++i) {
        line += i < 41 ? "- " : "-";
    }
    return line;
}

// "X1", "Y7": the label of a row or column of a table.
std::string IndexText(char axis, int index) {
    return axis + std::to_string(index);
}

// The lines of a report table, the header first. Every column is seven characters wide, or one
// more than its longest text, so that one blank always separates the columns; texts stand at the
// left of their cells. A row line ends with the blanks of its last cell, the header without them.
// A row may have fewer cells than the header.
std::vector<std::string> TableLines(const std::vector<std::string>& header,
                                    const std::vector<std::vector<std::string>>& rows) {
    // One width per header cell. The line building below indexes this list by row cell, so a row
    // must not have more cells than the header.
    std::vector<std::size_t> widths(header.size(), 7);
    auto widen = [&](const std::vector<std::string>& cells) {
        for (std::size_t j = 0; j < cells.size() && j < widths.size(); ++j) {
            // Lengths count characters, not bytes, since a Cyrillic letter takes two bytes in
            // UTF-8. "Ksred" asks for 6 and leaves the column at 7; an eight-character number
            // widens it to 9.
            widths[j] = std::max(widths[j], common::utf8_length(cells[j]) + 1);
        }
    };
    widen(header);
    for (const auto& row : rows) {
        widen(row);
    }
    std::vector<std::string> lines;
    std::string head;
    for (std::size_t j = 0; j < header.size(); ++j) {
        head += j + 1 < header.size() ? PaddedTo(header[j], widths[j]) : header[j];
    }
    lines.push_back(head);
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t j = 0; j < row.size(); ++j) {
            line += PaddedTo(row[j], widths[j]);
        }
        lines.push_back(line);
    }
    return lines;
}

// The middle line must equal kUnderscoreLine exactly, because ReportBlocks ends a block on that
// comparison.
void AddSeparatorBlock(std::vector<std::string>& lines) {
    lines.emplace_back();
    lines.push_back(kUnderscoreLine);
    lines.emplace_back();
}

}  // namespace

// Only 0 gives the microcircuit text; other values read as a printed board, whereas ReportLines
// adds the Q line for exactly 1.
std::string ModuleKindText(std::uint8_t ModuleKind) {
    return ModuleKind == 0 ? "интегральная микросхема" : "печатная плата";
}

// Layout 1 has no case of its own and shares the default with values outside 1 to 3.
std::string PinLayoutText(std::uint8_t PinLayout) {
    switch (PinLayout) {
        case 2:
            return "по двум противоположным сторонам модуля";
        case 3:
            return "равномерно по периметру коммутационного поля модуля";
        default:
            return "по одной стороне модуля";
    }
}

std::string PlacementCriterionText(std::uint8_t PlacementCriterion) {
    return PlacementCriterion == 2 ? "элементы располагаются случайным образом"
                                   : "минимальная суммарная длина сигнальных соединений";
}

// Reads nX + 1 rows and nY + 4 columns of `m`, so the largest counts, 6 and 7, use up its 7 by 11
// cells. With nX = 3 and nY = 2 the table has rows X1 to X3 of six numbers each, then Rsmin with
// the two minima held in row 4.
std::vector<std::string> WritePayoffMatrix(const PayoffMatrix& m, std::string_view output_name,
                                           int nX, int nY, std::string_view separator) {
    std::vector<std::string> lines;
    lines.push_back("Платежная матрица, рассчитанная на основе критерия " +
                    std::string(output_name));
    lines.emplace_back();
    std::vector<std::string> header = {"Xs\\Yi"};
    for (int j = 1; j <= nY; ++j) {
        header.push_back(IndexText('Y', j));
    }
    // These names must stand in the order of columns nY + 1 to nY + 4, because the row loop copies
    // the cells by position alone.
    for (const char* name : {"Kmax", "Kmin", "Ksred", "Rmax"}) {
        header.emplace_back(name);
    }
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= nX; ++i) {
        std::vector<std::string> row = {IndexText('X', i)};
        for (int j = 1; j <= nY + 4; ++j) {
            row.push_back(Num5(m(i, j), separator));
        }
        rows.push_back(row);
    }
    // Minima exist per combination only, so this row ends before the four statistics columns.
    std::vector<std::string> minima = {"Rsmin"};
    for (int j = 1; j <= nY; ++j) {
        minima.push_back(Num5(m(nX + 1, j), separator));
    }
    rows.push_back(minima);
    for (std::string& line : TableLines(header, rows)) {
        lines.push_back(std::move(line));
    }
    lines.push_back(SpacedHyphens());
    lines.emplace_back();
    return lines;
}

// ChosenX and ChosenY start at 0, which is no solution or combination in tables counted from 1, so
// the decision must have been made before this is called.
std::vector<std::string> ReportLines(const UncertaintyState& state, std::string_view separator) {
    const XSet& x = state.XSet;
    const YSet& y = state.YSet;
    const int s = state.ChosenX;
    const int c = state.ChosenY;
    const int nX = x.nX;
    const int nY = y.nY;
    const ModuleSettings& settings = state.ModuleSettings;
    auto num5 = [&](long double value) { return Num5(value, separator); };
    // The entered values are held as floats and written as typed.
    auto typed5 = [&](float value) { return TypedNum5(value, separator); };
    auto typed4 = [&](float value) { return TypedNum4(value, separator); };
    auto pair = [&](int k) { return num5(state.PairOutputs[k][s][c]); };

    std::vector<std::string> lines = {
        "                   Начальные значения",
        "Модуль ЭВА - " + ModuleKindText(settings.ModuleKind),
        "Внешние выводы расположены " + PinLayoutText(settings.PinLayout),
        "Критерий размещения элементов - " + PlacementCriterionText(settings.PlacementCriterion),
        "Коэффициент связности элементов B: " + typed5(y.value(Y_B, c)),
        "Шаг размещения элементов по оси X Tx: " + typed5(x.value(X_Tx, s)),
        "Шаг размещения элементов по оси Y Ty: " + typed5(x.value(X_Ty, s)),
        "Количество элементов по оси X Nx: " + typed5(x.value(X_Nx, s)),
        "Количество элементов по оси Y Ny: " + typed5(x.value(X_Ny, s)),
        "Среднее количество активных выводов элемента C: " + typed5(y.value(Y_C, c)),
        "Количество соединений, блокируемых внешним выводом по X Hx: " + typed5(y.value(Y_Hx, c)),
        "Количество соединений, блокируемых внешним выводом по Y Hy: " + typed5(y.value(Y_Hy, c)),
        "Количество каналов трассировки, блокируемых шинами ЗЕМЛЯ Bz: " + typed5(y.value(Y_Bz, c)),
        "Количество каналов трассировки, блокируемых шинами ПИТАНИЕ Bp: " +
            typed5(y.value(Y_Bp, c)),
        "Шаг сетки трассировки сигнальных соединений tr: " + typed4(y.value(Y_tr, c)),
        "Средний размер цепи активных выводов элементов n: " + typed4(y.value(Y_n, c)),
        "Постоянная Рента r: " + typed4(y.value(Y_r, c)),
        "Средняя длина межэлементных связей по оси X Lsrx: " + pair(OUT_Lsrx),
        "Средняя длина межэлементных связей по оси Y Lsry: " + pair(OUT_Lsry),
        "Количество внешних выводов модуля V: " + pair(OUT_V),
        "Суммарная длина межэлементных связей Lsum: " + pair(OUT_Lsum),
        "Суммарная длина полупериметров зон реализации цепей Psum: " + pair(OUT_Psum),
        "Суммарная площадь зон реализации цепей Ssum: " + pair(OUT_Ssum),
        "Габаритные размеры коммутационного поля по оси X Ox: " + pair(OUT_Ox),
        "Габаритные размеры коммутационного поля по оси Y Oy: " + pair(OUT_Oy),
        // The routing probability is not computed: a fixed text, with a comma whatever the locale.
        "Вероятность успешной трассировки: 1,00",
    };
    // This line depends on the module kind alone, whereas a Q matrix section below depends only on
    // its own tick.
    if (settings.ModuleKind == 1) {
        lines.push_back("Количество межслойных переходов Q: " +
                        ViaCountText(state.PairOutputs[OUT_Q][s][c], separator));
    }
    AddSeparatorBlock(lines);

    // Sections follow the output order. Each ends with its own separator block, so a matrix and
    // its four rule values form one block for the printing; with nothing ticked the legend follows
    // the head directly.
    for (int k = 1; k <= kOutputCount; ++k) {
        if (state.CriterionFlags[k] != 1) {
            continue;
        }
        for (std::string& line :
             WritePayoffMatrix(state.PayoffMatrices[k], kOutputNames[k], nX, nY, separator)) {
            lines.push_back(std::move(line));
        }
        lines.push_back("Значения определенные по критериям выбора:");
        lines.push_back("По критерию Вальда=" + num5(state.ChosenValues[k][RULE_Wald]));
        lines.push_back("По критерию Лапласа=" + num5(state.ChosenValues[k][RULE_Laplace]));
        lines.push_back("По критерию Сэвиджа=" + num5(state.ChosenValues[k][RULE_Savage]));
        lines.push_back("По критерию Гурвица=" + num5(state.ChosenValues[k][RULE_Hurwicz]));
        AddSeparatorBlock(lines);
    }

    lines.push_back("Где:");
    lines.push_back("   Kmax - максимальные для данного варианта затраты");
    lines.push_back("   Kmin - минимальные для данного варианта затраты");
    lines.push_back("   Ksred - среднеарифметические затраты");
    lines.push_back("   Rmax - максимальное значение риска");
    lines.push_back("   Rsmin - минимальное значение затрат для каждого сочетания информации Y");
    AddSeparatorBlock(lines);

    lines.push_back("Анализируемые проектные решения Х:");
    std::vector<std::vector<std::string>> solutions;
    for (int i = 1; i <= nX; ++i) {
        std::vector<std::string> row = {IndexText('X', i)};
        // Column titles are matched to parameters by position, so XParam must stay consecutive and
        // in the order Nx, Ny, Tx, Ty, Lsrx, Lsry.
        for (int p = X_Nx; p <= X_Lsry; ++p) {
            row.push_back(typed5(x.value(p, i)));
        }
        solutions.push_back(row);
    }
    for (std::string& line : TableLines({"", "Nx", "Ny", "Tx", "Ty", "Lsrx", "Lsry"}, solutions)) {
        lines.push_back(std::move(line));
    }
    lines.push_back(kUnderscoreLine);
    lines.emplace_back();

    lines.push_back("Сочетания неопределенных факторов Y:");
    std::vector<std::vector<std::string>> combinations;
    for (int j = 1; j <= nY; ++j) {
        std::vector<std::string> row = {IndexText('Y', j)};
        // The nine titles below rely on the YFactor order in the same way. Here tr, n and r go
        // through typed5, while the head writes them with typed4.
        for (int f = Y_B; f <= Y_r; ++f) {
            row.push_back(typed5(y.value(f, j)));
        }
        combinations.push_back(row);
    }
    for (std::string& line :
         TableLines({"", "B", "C", "Hx", "Hy", "Bz", "Bp", "tr", "n", "r"}, combinations)) {
        lines.push_back(std::move(line));
    }
    lines.emplace_back();

    // No underscore rule separates the conclusion from the table above, so the printing recognises
    // its start by this hyphen line with the asterisk line directly below. A line inserted between
    // the two would join the conclusion to the table's block.
    lines.push_back(kHyphenLine);
    lines.push_back(kAsteriskLine);
    // With one-digit indexes both text lines come to 45 characters, the length of kAsteriskLine,
    // which keeps the right edge of the box straight.
    lines.push_back("* Оптимальным является проектное решение X" + std::to_string(s) + " *");
    lines.push_back("*          при внешних условиях Y" + std::to_string(c) + "          *");
    lines.push_back(kAsteriskLine);
    lines.push_back(kHyphenLine);
    return lines;
}

std::string WriteReport(const std::filesystem::path& path, const UncertaintyState& state,
                        std::string_view separator) {
    // No bytes come back when a character cannot be converted; the message then names the
    // separator, the one piece of the text handed in by the caller.
    const auto bytes =
        common::utf8_to_cp1251(common::join_crlf_lines(ReportLines(state, separator)));
    if (!bytes) {
        // Refused before any byte is written: a report already there stays as it was.
        common::WriteOutcome refused;
        std::error_code error;
        // The overload taking an error code does not throw; if the check itself fails it returns
        // false and the old file counts as None.
        refused.old_file = std::filesystem::exists(path, error) ? common::OldFile::Unchanged
                                                                : common::OldFile::None;
        std::string text = "Не удалось записать файл «" + path.string() +
                           "».\nПричина: десятичный разделитель «" + std::string(separator) +
                           "» нельзя записать в кодировке файла.";
        const std::string old_file = common::save_failure_old_file(refused);
        if (!old_file.empty()) {
            text += "\n" + old_file;
        }
        return text;
    }
    const common::WriteOutcome written = common::write_file_atomic(path, *bytes);
    return written.ok() ? std::string() : common::save_failure_text(written);
}

}  // namespace uncertainty
