#include "uncertainty/core/output_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/testing/temp_folder.h"
#include "common/text_file.h"

namespace uncertainty {
namespace {

namespace fs = std::filesystem;

TEST(OutputTexts, AboutLinesKeepTheirBlanks) {
    for (int line : {2, 7, 9, 11}) {
        EXPECT_EQ(std::string(kAboutLines[line - 1]).back(), ' ') << line;
    }
    EXPECT_EQ(std::string(kAboutLines[7]).front(), '"');
    EXPECT_EQ(std::string(kAboutLines[13]).substr(0, 6), "      ");
}

TEST(OutputTexts, ReportLinesSplitAtEveryLineEnd) {
    const common::testing::TempFolder folder("ucore_report_view");
    const fs::path path = folder.path() / "znach2.txt";
    ASSERT_TRUE(common::write_file_atomic(path, "\xC3\xE4\xE5:\r\nb\rc\n\r\nlast").ok());
    const auto lines = ReadReportLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"Где:", "b", "c", "", "last"}));
    fs::remove(path);
    EXPECT_FALSE(ReadReportLines(path));
}

TEST(OutputTexts, PrintLineStepIsASixtiethOfThePage) {
    EXPECT_EQ(PrintLineStep(6600), 110);
    EXPECT_EQ(PrintLineStep(6659), 110);
    EXPECT_EQ(PrintLineStep(59), 0);
}

}  // namespace
}  // namespace uncertainty
