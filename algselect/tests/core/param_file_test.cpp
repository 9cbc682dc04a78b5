/*
 * Checks the text form of the learned class parameters in both directions: ParamFileText against a
 * text known in advance, and ParseParamFile on good, cut and altered texts. A text is taken whole
 * or refused whole, with a wrong header reported apart from faulty class data. The last test goes
 * through real files, where ReadParamFile tells a file it did not open from one it opened but
 * could not read.
 */
#include "algselect/core/param_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "algselect/core/learning.h"
#include "algselect/tests/core/test_bases.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/temp_folder.h"

namespace algselect {
namespace {

const std::string kHeader = testing::ParamFileHeaderLine();

TEST(ParamFile, LearnedIdentityPlusOnesParametersAreWrittenAsDerived) {
    LearningOutcome out = LearnClassParameters(testing::IdentityPlusOnesBase());
    ASSERT_EQ(out.status, LearningStatus::Done);
    const std::string text = ParamFileText(out.tables);
    // The sizes are compared first because a difference there is far easier to read than two long
    // texts.
    EXPECT_EQ(text.size(), testing::IdentityPlusOnesParameterText().size());
    EXPECT_EQ(text, testing::IdentityPlusOnesParameterText());
}

TEST(ParamFile, ReadingBackGivesTheSameParametersRounded) {
    ClassTables tables;
    for (int c = 0; c < kClassCount; ++c) {
        const std::size_t i = static_cast<std::size_t>(c);
        tables.ClassDeterminants[i] = 1234567.0 * (c + 1);
        for (int k = 0; k < 9; ++k) {
            tables.ClassCentres[i].data[static_cast<std::size_t>(k)] = 1.0 / (k + c + 3);
        }
        for (int r = 0; r < 81; ++r) {
            // For the last class these run from -23.5 to 56.5, at most three significant digits,
            // so they come back exactly. The file keeps six digits, which turns 1234567 into
            // 1.23457e+06 and 1/3 into 0.333333.
            tables.ClassInvCovariances[i].data[static_cast<std::size_t>(r)] = r - 40.5 + c;
        }
    }
    ParamFileRead read = ParseParamFile(ParamFileText(tables) + "trailing text is not read");
    ASSERT_EQ(read.status, FileReadStatus::Ok);
    EXPECT_TRUE(read.tables.filled);
    EXPECT_EQ(read.tables.ClassDeterminants[0], 1.23457e+06);
    EXPECT_EQ(read.tables.ClassCentres[0].data[0], 0.333333);
    EXPECT_EQ(read.tables.ClassInvCovariances[17].data, tables.ClassInvCovariances[17].data);
    EXPECT_EQ(read.tables.ClassCentres[17].rows, 1);
}

TEST(ParamFile, MalformedFilesAreRefusedWhole) {
    const std::string good = testing::IdentityPlusOnesParameterText();
    // Dividing by 18 relies on each class taking the same number of characters.
    const std::size_t class_text = (good.size() - kHeader.size()) / 18;
    std::string eight = good;
    // The size of the first centre is changed to 8 and one value is removed with it, so the text
    // stays consistent in itself and has to be refused for the size alone.
    eight.replace(kHeader.size(), 7, "10 1 8 ");
    eight.erase(kHeader.size() + 7, 3);  // eight values in the first centre
    const std::string cases[] = {
        good.substr(0, kHeader.size() + 17 * class_text),  // stops after class 17
        good.substr(0, good.size() - 5),                   // ends in the last inverse
        eight,
        kHeader + "x",
        kHeader,
    };
    for (const std::string& text : cases) {
        ParamFileRead read = ParseParamFile(text);
        EXPECT_EQ(read.status, FileReadStatus::ReadError);
        EXPECT_FALSE(read.tables.filled);
    }
    // The header is judged before the classes: the class data here is intact, yet the answer is
    // BadHeader and not ReadError.
    EXPECT_EQ(ParseParamFile(kHeader.substr(0, 34) + "\r\n" + good.substr(kHeader.size())).status,
              FileReadStatus::BadHeader);  // "версия 1." only
    EXPECT_EQ(ParseParamFile("").status, FileReadStatus::BadHeader);
}

TEST(ParamFile, AbsentFileIsNotOpenedAnUnreadableOneIsAndAFailedWriteKeepsTheOldFile) {
    const common::testing::TempFolder run("acore_par");
    const auto folder = run.path();
    const auto path = folder / "default.par";
    std::filesystem::remove(path);
    EXPECT_FALSE(ReadParamFile(path).opened);
    // Only a regular file opens: a folder is passed over like an absent file.
    std::filesystem::create_directory(folder / "folder.par");
    EXPECT_FALSE(ReadParamFile(folder / "folder.par").opened);
    // One that opens but is too large to read (sparse, so no disk is used) is reported.
    std::ofstream(folder / "huge.par", std::ios::binary) << kHeader;
    // One byte above the limit is the smallest size that must be refused.
    std::filesystem::resize_file(folder / "huge.par", common::kMaxReadBytes + 1);
    ParamFileLoad unreadable = ReadParamFile(folder / "huge.par");
    EXPECT_TRUE(unreadable.opened);
    EXPECT_EQ(unreadable.read.status, FileReadStatus::ReadError);

    LearningOutcome out = LearnClassParameters(testing::IdentityPlusOnesBase());
    ASSERT_TRUE(WriteParamFile(path, out.tables).ok());
    {
        // The block ends the life of the limit before the file is read again. The determinant of
        // 10 found afterwards comes from the first write, so the failed one replaced nothing.
        common::testing::FileSizeLimit limit(100);
        EXPECT_FALSE(WriteParamFile(path, ClassTables{}).ok());
    }
    ParamFileLoad load = ReadParamFile(path);
    EXPECT_TRUE(load.opened);
    EXPECT_EQ(load.read.status, FileReadStatus::Ok);
    EXPECT_EQ(load.read.tables.ClassDeterminants[0], 10);
}

}  // namespace
}  // namespace algselect
