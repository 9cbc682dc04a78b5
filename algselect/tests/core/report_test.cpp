/*
 * Pins down the text of the decision report and the way it reaches the disk. The expected reports
 * are assembled by hand from shared text pieces, converted to code page 1251 and compared whole
 * with ReportText, so a changed space or line end fails a test. Input is a Decisions array indexed
 * by task group, where a group left unset adds no section. The file tests then take ReportText as
 * given and check only that WriteReportFile replaces an old file completely or leaves it as it
 * was.
 */
#include "algselect/core/report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/cp1251.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/temp_folder.h"
#include "common/text_file.h"

namespace algselect {
namespace {

// Builds the 1 by 9 row that a decision carries. The values go in by position with no length
// check, so a caller must pass at most nine.
ParamVector Vector(std::vector<double> values) {
    ParamVector v(1, 9);
    for (std::size_t i = 0; i < values.size(); ++i) {
        v.data[i] = values[i];
    }
    return v;
}

const std::string kHead =
    "            Выбраны следующие алгоритмы:\r\n"
    "++++++++++++++++++++++++++++++++++++++++++++++++++++++++++\r\n";
const std::string kRule = "----------------------------------------------------------\r\n";
const std::string kChosen =
    "   По приведенным выше парметрам был произведен расчет и, по методу кластеров, построенных на "
    "основе нормального закона распределения был выбран следующий оптимальный алгоритм ";

// Built at start-up from kRule and kChosen, so it has to stay below them: strings in one source
// file are initialised in the order they are defined. The ninth input value, 10, appears here as
// the wording of the criterion, and the decision's 2 as the quoted algorithm name.
const std::string kRoutingSection =
    "\r\n"
    "   Параметры трассировки: \r\n" +
    kRule +
    "Число ячеек: 150\r\n"
    "Число слоев: 4\r\n"
    "Количество цепей: 60\r\n"
    "Пропускная способность КП: 5\r\n"
    "Средний размер цепи: 3\r\n"
    "Средняя длина связи (мм): 20\r\n"
    "Минимальное расстояние между соседними проводниками: 1.25\r\n"
    "Ширина сигнального соединения: 0.55\r\n"
    "Критерий трассировки: минимизации числа межслойных переходов\r\n"
    "\r\n" +
    kChosen + "трассировки: \"Трассировка по каналам\"\r\n\r\n";

TEST(ReportText, OnlyTheRoutingTask) {
    Decisions decisions;
    decisions[static_cast<int>(TaskGroup::Routing)] =
        GroupDecision{Vector({150, 4, 60, 5, 3, 20, 1.25, 0.55, 10}), 2};
    EXPECT_EQ(ReportText(decisions), common::to_cp1251(kHead + kRoutingSection + "\r\n"));
}

// The groups are filled in reverse, routing first, yet partitioning is expected at the top, so the
// order comes from the index and not from the assignments.
TEST(ReportText, AllThreeTasksInTheirOrder) {
    Decisions decisions;
    decisions[static_cast<int>(TaskGroup::Routing)] =
        GroupDecision{Vector({150, 4, 60, 5, 3, 20, 1.25, 0.55, 10}), 2};
    // 3.14159265 is expected as 3.14159, six significant digits, while 2.5 gets no padding zeros.
    // The last two values are codes printed as words: 21 becomes "низкая" and 15 the crossing
    // criterion.
    decisions[static_cast<int>(TaskGroup::Placement)] =
        GroupDecision{Vector({150, 4, 2.5, 3.14159265, 5, 60, 12, 21, 15}), 9};
    decisions[static_cast<int>(TaskGroup::Partitioning)] =
        GroupDecision{Vector({150, 40, 4, 60, 3, 7, 10, 14, 5}), 1};
    const std::string partitioning =
        "\r\n"
        "   Параметры компоновки: \r\n" +
        kRule +
        "Число элементов в схеме: 150\r\n"
        "Макс. число элементов в узле: 40\r\n"
        "Число узлов: 4\r\n"
        "Количество цепей в схеме: 60\r\n"
        "Средний размер цепи: 3\r\n"
        "Показатель связанности элементов :7\r\n"
        "Показатель отношения числа элементов в узле к числу внеш. выводов: 10\r\n"
        "Степень однородности размера цепи: средняя\r\n"
        "Критерий компоновки: минимизация числа межузловых соединений\r\n"
        "\r\n" +
        kChosen + "компоновки: \"Комбинаторные методы\"\r\n\r\n";
    const std::string placement =
        "\r\n"
        "   Параметры размещения: \r\n" +
        kRule +
        "Число ячеек (эл-та) схемы: 150\r\n"
        "Число слоев: 4\r\n"
        "Средний размер цепи: 2.5\r\n"
        "Допустимые размеры эл-та схемы (см): 3.14159\r\n"
        "Пропускная способность КП (пр/см2): 5\r\n"
        "Количество цепей в схеме: 60\r\n"
        "Среднее число активных выводов элемента: 12\r\n"
        "Степень однородности размера цепи: низкая\r\n"
        "Критерий размещения: минимизация числа пересечений проводников\r\n"
        "\r\n" +
        kChosen + "размещения: \"Методы последовательного сдвига\"\r\n\r\n";
    EXPECT_EQ(ReportText(decisions),
              common::to_cp1251(kHead + partitioning + placement + kRoutingSection + "\r\n"));
}

// Both calls must throw instead of printing a gap. The eighth value is 0 in the first and 7 in the
// second, while the algorithm number goes from 0 to 4.
TEST(ReportText, ACodeThatNamesNoItemIsRefused) {
    Decisions decisions;
    decisions[0] = GroupDecision{Vector({150, 40, 4, 60, 3, 7, 10, 0, 5}), 0};
    EXPECT_THROW(ReportText(decisions), std::out_of_range);
    decisions[0] = GroupDecision{Vector({150, 40, 4, 60, 3, 7, 10, 7, 5}), 4};
    EXPECT_THROW(ReportText(decisions), std::out_of_range);
}

class ReportFile : public testing::Test {
  protected:
    void SetUp() override {
        decisions_[2] = GroupDecision{Vector({150, 4, 60, 5, 3, 20, 1.25, 0.55, 10}), 2};
    }

    // Declared before folder_, which is initialised from it; members are built in declaration
    // order.
    common::testing::TempFolder run_{"report_test"};
    const std::filesystem::path folder_ = run_.path();
    Decisions decisions_;
};

TEST_F(ReportFile, ReplacesTheOldReport) {
    const auto path = folder_ / "znach3.txt";
    ASSERT_TRUE(common::write_file_atomic(path, "old").ok());
    EXPECT_TRUE(WriteReportFile(path, decisions_).ok());
    EXPECT_EQ(common::read_file(path), ReportText(decisions_));
}

TEST_F(ReportFile, AFailedWriteIsReportedAndKeepsTheOldReport) {
    const auto path = folder_ / "znach3.txt";
    ASSERT_TRUE(common::write_file_atomic(path, "old").ok());
    {
        // The heading alone is longer than 16 bytes, so the report cannot fit, while "old" already
        // lies on disk. The block ends the limit before the next write, which must fail only
        // because its folder does not exist.
        common::testing::FileSizeLimit limit(16);
        EXPECT_FALSE(WriteReportFile(path, decisions_).ok());
    }
    EXPECT_EQ(common::read_file(path), "old");
    EXPECT_FALSE(WriteReportFile(folder_ / "missing" / "znach3.txt", decisions_).ok());
}

}  // namespace
}  // namespace algselect
