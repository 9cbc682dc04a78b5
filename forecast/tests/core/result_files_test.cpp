/*
 * Writes the two result files into temporary folders and compares them byte for byte with lines
 * worked out by hand, then checks the texts of the solution page, which formats numbers the same
 * way. Fixture solutions go in as numbers; the expected lines come from literals here and from the
 * shared line helpers, and are turned into code page 1251 with CR LF before comparing.
 * ModuleSettings, not the solution, decides the heading lines and whether Q is shown. Failed
 * writes are provoked as well, to check the message and that an existing file keeps its bytes.
 */
#include "forecast/core/result_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/testing/file_size_limit.h"
#include "common/testing/temp_folder.h"
#include "common/text_file.h"
#include "forecast/core/solution_page.h"
#include "forecast/tests/core/result_file_lines.h"

namespace forecast {
namespace {

using namespace result_file_lines;

// The initial values forecast with placement by minimal length (criterion 1).
RankedSolution initial_solution(int module_kind) {
    RankedSolution s;
    s.B = 2;
    s.tx = 18;
    s.ty = 25;
    s.nx = 1;
    s.ny = 1;
    s.C = 7;
    s.Hx = 1;
    s.Hy = 1;
    s.Bz = 3;
    s.Bp = 3;
    s.t = 1.25f;
    s.n = 2.3f;
    // The sizes carry more digits than the files show, so the comparison covers rounding too:
    // 10.392304 becomes 10.39, while Psum and Ssum lose their fraction but keep the point, as in
    // "453.".
    s.Lsrx = 10.392304f;
    s.Lsry = 14.433757f;
    s.V = 7;
    s.Lsum = 322.7388f;
    s.Psum = 453.34549f;
    s.Ssum = 8217.3916f;
    s.Qx = 67.5f;
    s.Qy = 67.5f;
    // Kind 2 is the board. For a microcircuit the value does not reach the file.
    s.Q = module_kind == 2 ? 2 : 0;
    s.RoutingProbability = 1.0f;
    return s;
}

// The same inputs with random placement (criterion 2).
RankedSolution random_placement_board() {
    RankedSolution s = initial_solution(2);
    // Placement changes the lengths, the sums and Q, but not the inputs, V, Qx or Qy. Two of these
    // round up in the file: 8.485281 to 8.49 and 11.785113 to 11.79.
    s.Lsrx = 8.485281f;
    s.Lsry = 11.785113f;
    s.Lsum = 263.51514f;
    s.Psum = 370.15503f;
    s.Ssum = 5478.2607f;
    s.Q = 1;
    return s;
}

// A record with values below one, sums with seven significant digits and a negative Q.
RankedSolution odd_values() {
    RankedSolution s;
    s.B = 96;
    s.tx = 28;
    s.ty = 38;
    s.nx = 200;
    s.ny = 12;
    s.C = 14;
    s.Hx = 3;
    s.Hy = 2;
    s.Bz = 5;
    s.Bp = 4;
    s.t = 2.5f;
    s.n = 3.0f;
    // Values below one are written without the leading zero, as ".33".
    s.Lsrx = 0.33f;
    s.Lsry = 47.13f;
    s.V = 176;
    // Only seven significant digits survive, and the rest is filled with zeros: this gives
    // "123456.80", not "123456.78", and Ssum below gives "12345680.".
    s.Lsum = 123456.78f;
    s.Psum = 1234.0f;
    s.Ssum = 12345678.0f;
    s.Qx = 1471.4838f;
    // Rounding to two decimals carries into a new digit: "100.00".
    s.Qy = 99.999f;
    s.Q = -3;
    s.RoutingProbability = 0.84f;
    return s;
}

// The twelve input lines of "n_znach.txt" at the initial inputs.
const std::vector<std::string> kInitialInputLines = {
    "Коэффициент связности элементов = 2",
    "Шаг размещения элементов по оси X = 18",
    "Шаг размещения элементов по оси Y = 25",
    "Количество элементов по оси X = 1",
    "Количество элементов по оси Y = 1",
    "Среднее количество активных выводов элемента = 7",
    "Количество соединений, блокируемых внешним выводом по X = 1",
    "Количество соединений, блокируемых внешним выводом по Y = 1",
    "Количество каналов трассировки, блокируемых шинами ЗЕМЛЯ = 3",
    "Количество каналов трассировки, блокируемых шинами ПИТАНИЕ = 3",
    "Шаг сетки трассировки сигнальных соединений = 1.25",
    "Средний размер цепи активных выводов элементов = 2.30",
};

std::vector<std::string> initial_values_lines(const std::string& kind, const std::string& pins,
                                              const std::string& placement,
                                              const std::vector<std::string>& outputs) {
    std::vector<std::string> lines = {"                                Начальные значения", kind,
                                      pins, placement};
    // These lines cannot be shared with the other file, whose wording for the two
    // blocked-connection lines is longer.
    append(lines, kInitialInputLines);
    append(lines, outputs);
    return lines;
}

std::vector<std::string> initial_ic_outputs() {
    std::vector<std::string> lines = initial_output_lines();
    // A microcircuit has no Q line, so the probability follows the field sizes directly.
    lines.push_back("Вероятность успешной трассировки = 1.00");
    return lines;
}

// Built during static initialisation, which follows the order of definition within a file. The
// input lines above must stay ahead of this constant, or it would copy a vector not yet
// constructed.
const std::vector<std::string> kInitialIC =
    initial_values_lines(kKindIC, kPinsOneSide, kPlacementMinimal, initial_ic_outputs());

// Outputs are spelled out because random placement changes them. The Q line comes just before the
// probability and makes 26 lines, one more than for a microcircuit.
const std::vector<std::string> kInitialBoard = initial_values_lines(
    kKindBoard, kPinsPerimeter, kPlacementRandom,
    {
        "Средняя длина межэлементных связей по оси X = 8.49",
        "Средняя длина межэлементных связей по оси Y = 11.79",
        "Количество внешних выводов модуля = 7",
        "Суммарная длина межэлементных связей = 263.52",
        "Суммарная длина полупериметров зон реализации цепей = 370.",
        "Суммарная площадь зон реализации цепей = 5478.",
        "Габаритные размеры коммутационного поля по оси X = 67.50",
        "Габаритные размеры коммутационного поля по оси Y = 67.50",
        "Количество межслойных переходов, образующихся при трассировке сигнальных соединений = 1",
        "Вероятность успешной трассировки = 1.00",
    });

std::vector<std::string> optimal_odd_values(bool board) {
    std::vector<std::string> lines = {
        "Коэффициент связности элементов = 96",
        "Шаг размещения элементов по оси X = 28",
        "Шаг размещения элементов по оси Y = 38",
        "Количество элементов по оси X = 200",
        "Количество элементов по оси Y = 12",
        "Среднее количество активных выводов элемента = 14",
        "Количество соединений, блокируемых внешним выводом элемента по оси X = 3",
        "Количество соединений, блокируемых внешним выводом элемента по оси Y = 2",
        "Количество каналов трассировки, блокируемых шинами ЗЕМЛЯ = 5",
        "Количество каналов трассировки, блокируемых шинами ПИТАНИЕ = 4",
        "Шаг сетки трассировки сигнальных соединений = 2.50",
        "Средний размер цепи активных выводов элементов = 3.00",
        "Средняя длина межэлементных связей по оси X = .33",
        "Средняя длина межэлементных связей по оси Y = 47.13",
        "Количество внешних выводов модуля = 176",
        "Суммарная длина межэлементных связей = 123456.80",
        "Суммарная длина полупериметров зон реализации цепей = 1234.",
        "Суммарная площадь зон реализации цепей = 12345680.",
        "Габаритные размеры коммутационного поля по оси X = 1471.48",
        "Габаритные размеры коммутационного поля по оси Y = 100.00",
    };
    // Q must go in before the probability, which closes the record for both kinds. A record has 21
    // value lines without it and 22 with it.
    if (board) {
        lines.push_back(
            "Количество межслойных переходов, образующихся при трассировке сигнальных "
            "соединений = -3");
    }
    lines.push_back("Вероятность успешной трассировки = .84");
    return lines;
}

TEST(InitialValuesFile, BytesForAMicrocircuitAndABoard) {
    const common::testing::TempFolder run("forecast_core_test_initial");
    const auto folder = run.path();
    const auto file = folder / kInitialValuesFileName;

    // The settings are kind, pin arrangement and placement, in that order: microcircuit, one side,
    // minimal length.
    const ResultFileOutcome ic =
        write_initial_values_file(initial_solution(1), ModuleSettings{1, 1, 1}, file);
    ASSERT_TRUE(ic.ok);
    EXPECT_EQ(ic.message.text, "Начальные значения записаны \rв файл     N_ZNACH.txt");
    EXPECT_EQ(ic.message.caption, "");
    // The result is dereferenced unchecked, so the assertion on ic.ok has to come first and end
    // the test if nothing was written.
    const std::string ic_bytes = *common::read_file(file);
    EXPECT_EQ(ic_bytes, expected_bytes(kInitialIC));
    // Four heading lines, twelve inputs and nine outputs.
    EXPECT_EQ(common::split_lines(ic_bytes).size(), 25u);
    // 32 blanks, then "Н" in code page 1251.
    EXPECT_EQ(ic_bytes.substr(31, 2), " \xCD");

    // Goes to the same path on purpose: equal bytes afterwards show that nothing of the first file
    // is left.
    ASSERT_TRUE(
        write_initial_values_file(random_placement_board(), ModuleSettings{2, 3, 2}, file).ok);
    EXPECT_EQ(*common::read_file(file), expected_bytes(kInitialBoard));
}

TEST(OptimalValuesFile, BytesForAMicrocircuit) {
    const std::vector<RankedSolution> ranked = {initial_solution(1), odd_values()};
    std::vector<std::string> expected = optimal_head(kKindIC, kPinsOneSide, kPlacementMinimal);
    append(expected,
           optimal_block(kHeaderStart + "Базовое решение ", optimal_initial_values(false)));
    // The number is right-aligned in eleven columns: ten blanks and "2".
    append(expected, optimal_block(kHeaderStart + "Решение " + std::string(10, ' ') + "2",
                                   optimal_odd_values(false)));
    // Seven heading lines, then 25 per record: 21 value lines, the header, the blank line after it
    // and two closing ones. An assertion, so that a miscounted expectation is told apart from a
    // wrong file.
    ASSERT_EQ(expected.size(), 7u + 2 * 25);

    const common::testing::TempFolder folder("forecast_core_test_optimal_ic");

    const auto file = folder.path() / kOptimalValuesFileName;
    const ResultFileOutcome outcome =
        write_optimal_values_file(ranked, ModuleSettings{1, 1, 1}, file);
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.message.text,
              "Оптимальные значения, выстроенные в порядке заданных \rприоритетов, записаны в "
              "файл     OPTZNACH.txt");
    const std::string bytes = *common::read_file(file);
    EXPECT_EQ(bytes, expected_bytes(expected));
    // The first header: blank, TAB, 18 blanks and 36 bytes in all.
    const auto lines = common::split_lines(bytes);
    // The header start gives 20 bytes and "Базовое решение " 16, its trailing blank included. The
    // count holds only in code page 1251, where each Cyrillic letter is one byte.
    EXPECT_EQ(lines[7].size(), 36u);
    EXPECT_EQ(lines[7].substr(0, 3), " \t ");
}

TEST(OptimalValuesFile, BytesForABoard) {
    // The odd values come first here, to show that the base heading belongs to the first place in
    // the list and not to particular values.
    const std::vector<RankedSolution> ranked = {odd_values(), initial_solution(2)};
    std::vector<std::string> expected = optimal_head(kKindBoard, kPinsPerimeter, kPlacementRandom);
    append(expected, optimal_block(kHeaderStart + "Базовое решение ", optimal_odd_values(true)));
    append(expected, optimal_block(kHeaderStart + "Решение " + std::string(10, ' ') + "2",
                                   optimal_initial_values(true)));
    ASSERT_EQ(expected.size(), 7u + 2 * 26);

    const common::testing::TempFolder folder("forecast_core_test_optimal_board");

    const auto file = folder.path() / kOptimalValuesFileName;
    ASSERT_TRUE(write_optimal_values_file(ranked, ModuleSettings{2, 3, 2}, file).ok);
    EXPECT_EQ(*common::read_file(file), expected_bytes(expected));
}

TEST(OptimalValuesFile, LineCountsAndHeadersGrowWithTheRecords) {
    const std::vector<RankedSolution> twelve(12, initial_solution(2));
    const auto board = optimal_values_lines(std::span(twelve).first(3), ModuleSettings{2, 2, 1});
    // Seven heading lines and three records of 26.
    EXPECT_EQ(board.size(), 85u);
    EXPECT_EQ(board[7 + 26], kHeaderStart + "Решение " + std::string(10, ' ') + "2");
    EXPECT_EQ(board[7 + 52], kHeaderStart + "Решение " + std::string(10, ' ') + "3");
    EXPECT_EQ(board[2],
              "Области внешних выводов расположены  по двум противоположным сторонам модуля");

    // The same board solutions, each with Q = 2, are now written as a microcircuit. Records shrink
    // to 25 lines, because the settings decide on the Q line and not the value.
    const auto ic = optimal_values_lines(twelve, ModuleSettings{1, 1, 1});
    EXPECT_EQ(ic.size(), 7u + 12 * 25);
    // Two digits take one blank fewer, which keeps the field eleven columns wide.
    EXPECT_EQ(ic[7 + 11 * 25], kHeaderStart + "Решение " + std::string(9, ' ') + "12");
}

TEST(ResultFiles, AFailedWriteIsToldAndKeepsTheOldFile) {
    const common::testing::TempFolder run("forecast_core_test_failed");
    const auto folder = run.path();
    const auto file = folder / kOptimalValuesFileName;
    const std::vector<RankedSolution> ranked = {initial_solution(1)};
    ASSERT_TRUE(write_optimal_values_file(ranked, ModuleSettings{1, 1, 1}, file).ok);
    const std::string old_bytes = *common::read_file(file);
    {
        // Three records are far longer than 64 bytes, so the write must fail partway. The limit
        // lives until the end of this block, and the refusals after it have causes of their own.
        common::testing::FileSizeLimit limit(64);
        const std::vector<RankedSolution> more(3, odd_values());
        const ResultFileOutcome outcome =
            write_optimal_values_file(more, ModuleSettings{2, 1, 1}, file);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message.text,
                  "Не удалось записать файл «" + file.string() +
                      "».\rПричина: файл больше, чем система позволяет записать.\rПрежний файл "
                      "оставлен без изменений.");
    }
    EXPECT_EQ(*common::read_file(file), old_bytes);

    // A file the designer made read-only is kept, whoever runs the program.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    // The settings differ from those of the stored file, so a write that went through would show
    // in the bytes.
    const ResultFileOutcome refused =
        write_optimal_values_file(ranked, ModuleSettings{2, 1, 1}, file);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message.text,
              "Не удалось записать файл «" + file.string() +
                  "».\rПричина: файл защищён от записи (только для чтения).\rПрежний файл "
                  "оставлен без изменений.");
    EXPECT_EQ(*common::read_file(file), old_bytes);

    // The folder "none" is never created. The message then names the folder as the cause and
    // leaves out the sentence about the previous file.
    const ResultFileOutcome missing = write_initial_values_file(
        initial_solution(1), ModuleSettings{1, 1, 1}, folder / "none" / "n_znach.txt");
    EXPECT_FALSE(missing.ok);
    // No old file to speak of.
    EXPECT_EQ(missing.message.text, "Не удалось записать файл «" +
                                        (folder / "none" / "n_znach.txt").string() +
                                        "».\rПричина: папки «" + (folder / "none").string() +
                                        "» нет (она удалена или переименована).");
}

TEST(SolutionPage, TextsOfTheSharedControls) {
    const PageTexts ic = solution_page_texts(odd_values(), {1, 2, 2});
    auto text_of = [](const PageTexts& page, int id) {
        for (const auto& [control, text] : page) {
            if (control == id) {
                return text;
            }
        }
        // A marker for an absent control, so that an expected empty text means the control is on
        // the page and is set to nothing.
        return std::string("<none>");
    };
    EXPECT_EQ(text_of(ic, 1114), "интегральная микросхема");
    EXPECT_EQ(text_of(ic, 1115), "по двум противоположным сторонам модуля");
    EXPECT_EQ(text_of(ic, 1116), "Связанные между собой элементы расположены случайным образом");
    // The solution has Q = -3, yet both its caption and its value (1026) are blank for a
    // microcircuit. They are still listed, so texts from a board shown earlier would be
    // overwritten.
    EXPECT_EQ(text_of(ic, 1117), "");
    EXPECT_EQ(text_of(ic, 1026), "");
    EXPECT_EQ(text_of(ic, 1006), "96");
    EXPECT_EQ(text_of(ic, 1016), "2.50");
    EXPECT_EQ(text_of(ic, 1018), ".33");
    EXPECT_EQ(text_of(ic, 1020), "176");
    EXPECT_EQ(text_of(ic, 1022), "1234.");
    EXPECT_EQ(text_of(ic, 1027), ".84");

    const PageTexts board = solution_page_texts(odd_values(), {2, 3, 1});
    EXPECT_EQ(text_of(board, 1114), "печатная плата");
    EXPECT_EQ(text_of(board, 1117),
              "Количество межслойных переходов, образующихся при трассировке сигнальных "
              "соединений: Q = ");
    EXPECT_EQ(text_of(board, 1026), "-3");
    // Four descriptive texts, 1114 to 1117, and one value for each of the 22 controls from 1006 to
    // 1027.
    EXPECT_EQ(board.size(), 4u + 22);

    // Both numbers are padded to two columns, which explains the double blank before 3. In the
    // ranked viewer the first place gets the base wording instead of a number.
    EXPECT_EQ(list_viewer_header(3, 12), "Решение  3 из 12");
    EXPECT_EQ(ranked_viewer_header(1, 4), "Базовое решение (первое из  4)");
    EXPECT_EQ(ranked_viewer_header(2, 4), "Решение  2 из  4");
}

}  // namespace
}  // namespace forecast
