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

// The screen view: no line end after the last line; as wide as the widest line in characters
// (a Cyrillic letter is one, though two bytes), never narrower than a payoff row of seven
// combinations, 84 characters.
TEST(OutputTexts, TheScreenViewJoinsTheLinesAndTakesTheWidestOne) {
    EXPECT_EQ(ReportScreenText({"Где:", "", "b"}), "Где:\r\n\r\nb");
    EXPECT_EQ(ReportScreenText({}), "");
    std::string cyrillic;
    for (int i = 0; i < 90; ++i) {
        cyrillic += "Ж";
    }
    EXPECT_EQ(ReportScreenColumns({"Где:", cyrillic, std::string(86, 'x')}), 90);
    EXPECT_EQ(ReportScreenColumns({"Где:", std::string(60, '_')}), 84);
    EXPECT_EQ(ReportScreenColumns({}), 84);
}

TEST(OutputTexts, PrintLineStepIsASixtiethOfThePage) {
    // The division drops the remainder: 6659 / 60 gives 110, and 59 / 60 gives 0.
    EXPECT_EQ(PrintLineStep(6600), 110);
    EXPECT_EQ(PrintLineStep(6659), 110);
    EXPECT_EQ(PrintLineStep(59), 0);
}

}  // namespace
}  // namespace uncertainty
