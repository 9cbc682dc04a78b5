/*
 * Pins down the text form of the case base from both sides: bytes written for known cases are
 * compared exactly, and hand-made texts are parsed and checked value by value. Most tests prepend
 * the shared header to a short body and work in memory through ParseCaseBase and CaseBaseText; the
 * fixture at the end repeats the round trip and the failures on real files. File class numbers
 * start at 1 while the lists start at 0, so each test that crosses between them shifts by one.
 */
#include "algselect/core/case_base_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "algselect/tests/core/test_bases.h"
#include "common/cp1251.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/temp_folder.h"

namespace algselect {
namespace {

using testing::Vector;

// Converted to code page 1251 so that each Cyrillic letter is one byte; the byte offsets cut from
// this string below rely on that.
const std::string kHeader = common::to_cp1251("База данных САПР ZOK версия 1.1") + "\r\n";

TEST(CaseBaseFile, HeaderAloneIsAnEmptyBaseOf33Bytes) {
    // 31 one-byte characters plus CR LF.
    EXPECT_EQ(kHeader.size(), 33u);
    EXPECT_EQ(CaseBaseText(CaseBase{}), kHeader);
    // The second text keeps the 31 header bytes but ends them with a bare LF, which must be
    // accepted as well.
    for (const std::string& text : {kHeader, kHeader.substr(0, 31) + "\n"}) {
        CaseBaseRead read = ParseCaseBase(text);
        ASSERT_EQ(read.status, FileReadStatus::Ok);
        for (const auto& list : read.base.lists) {
            EXPECT_TRUE(list.empty());
        }
    }
}

TEST(CaseBaseFile, OneCaseIsItsClassNumberThenTheVectorEachNumberFollowedByABlank) {
    CaseBase base;
    base.lists[1].push_back(Vector({150, 40, 4, 60, 3, 7, 10, 14, 5}));
    // List 1 is written as class 2, then "1 9" gives the shape of the vector. The trailing blank
    // stays and no line end follows.
    EXPECT_EQ(CaseBaseText(base), kHeader + "2 1 9 150 40 4 60 3 7 10 14 5 ");
}

TEST(CaseBaseFile, CasesAreWrittenInClassOrderThenListOrderAndReadBackRounded) {
    CaseBase base;
    // Class 17 is filled first, so the expected text shows that order comes from the class index
    // and not from insertion.
    base.lists[17].push_back(Vector({1, 2, 3, 4, 5, 6, 1.25, 0.55, 15}));
    base.lists[0].push_back(Vector({300, 150, 10, 120, 2.123456789, 5, 15, 21, 10}));
    base.lists[0].push_back(Vector({1, 1, 1, 1, 2, 5, 5, 7, 5}));
    const std::string text = CaseBaseText(base);
    EXPECT_EQ(text, kHeader +
                        "1 1 9 300 150 10 120 2.12346 5 15 21 10 "
                        "1 1 9 1 1 1 1 2 5 5 7 5 "
                        "18 1 9 1 2 3 4 5 6 1.25 0.55 15 ");
    CaseBaseRead read = ParseCaseBase(text);
    ASSERT_EQ(read.status, FileReadStatus::Ok);
    ASSERT_EQ(read.base.lists[0].size(), 2u);
    // Saving loses digits: 2.123456789 is written as 2.12346, and that is what returns. The other
    // values fit in six digits and come back exactly.
    EXPECT_EQ(read.base.lists[0][0].data[4], 2.12346);
    EXPECT_EQ(read.base.lists[0][1].data, base.lists[0][1].data);
    EXPECT_EQ(read.base.lists[17][0].data, base.lists[17][0].data);
}

TEST(CaseBaseFile, OldItemNumbersBecomeCodesOutsideRoutingElementSeven) {
    struct Case {
        int file_class;
        double e7, e8;        // as stored
        double want7, want8;  // as read
    };
    // An old item number 1, 2 or 3 becomes item × 7 in element 7 and item × 5 in element 8, so 2
    // and 3 turn into 14 and 15. In routing classes only element 8 is converted, because element 7
    // is a measured quantity there: class 15 keeps its 3 but turns its 1 into 5.
    const Case cases[] = {
        {3, 2, 3, 14, 15},  // old items: "средняя", third criterion
        {5, 1, 2, 7, 10},
        {1, 7, 5, 7, 5},  // already codes
        // No old item number: each stays the stray code it is.
        {14, 6, 4, 6, 4},
        {1, -1, 0.5, -1, 0.5},
        {2, 0, 0, 0, 0},
        {4, 3.5, 1.5, 3.5, 1.5},
        {16, 0.5, 2, 0.5, 10},  // routing: a measured width stays
        {15, 3, 1, 3, 5},
    };
    for (const Case& c : cases) {
        std::string text = kHeader + std::to_string(c.file_class) + " 1 9 1 2 3 4 5 6 7 ";
        text += SixDigitText(c.e7) + " " + SixDigitText(c.e8) + " ";
        CaseBaseRead read = ParseCaseBase(text);
        ASSERT_EQ(read.status, FileReadStatus::Ok) << c.file_class;
        const ParamVector& v = read.base.lists[static_cast<std::size_t>(c.file_class - 1)].at(0);
        EXPECT_EQ(v.data[7], c.want7) << c.file_class;
        EXPECT_EQ(v.data[8], c.want8) << c.file_class;
    }
}

// Only a value saved as "1", "2" or "3" is an old item number: the values on either side of the
// six-digit rounding of each.
TEST(CaseBaseFile, OldItemNumbersEndWhereTheSixDigitTextDoes) {
    struct Case {
        const char* stored;
        bool old_item;
    };
    // Six significant digits put the limits at different distances on the two sides of 1:
    // 0.9999996 rounds to "1" while 0.9999994 stays 0.999999, yet above 1 even 1.000004 still
    // rounds to "1" and 1.000006 gives 1.00001.
    const Case cases[] = {
        {"0.9999994", false}, {"0.9999996", true}, {"1.000004", true}, {"1.000006", false},
        {"1.999994", false},  {"1.999996", true},  {"2.000004", true}, {"2.000006", false},
        {"2.999994", false},  {"2.999996", true},  {"3.000004", true}, {"3.000006", false},
        {"0.999", false},     {"3.001", false},    {"1.5", false},     {"2.5004", false},
    };
    for (const Case& c : cases) {
        const double value = std::strtod(c.stored, nullptr);
        // The literal goes in unrounded; passing it through SixDigitText would erase the very
        // difference under test.
        std::string text = kHeader + "3 1 9 1 2 3 4 5 6 7 " + c.stored + " " + c.stored + " ";
        CaseBaseRead read = ParseCaseBase(text);
        ASSERT_EQ(read.status, FileReadStatus::Ok) << c.stored;
        const ParamVector& v = read.base.lists[2].at(0);
        // The factor applies to the value as read, not to the rounded item: 0.9999996 yields
        // 0.9999996 × 7.
        EXPECT_EQ(v.data[7], c.old_item ? value * 7 : value) << c.stored;
        EXPECT_EQ(v.data[8], c.old_item ? value * 5 : value) << c.stored;
    }
}

TEST(CaseBaseFile, ReadingAndSavingAgainChangesNothing) {
    // Stray codes, old item numbers and a value the file's six digits cannot tell from 2.
    const std::string stored = kHeader +
                               "1 1 9 1 2 3 4 5 6 7 -1 0.5 "
                               "2 1 9 1 2 3 4 5 6 7 2 3 "
                               "3 1 9 1 2 3 4 5 6 7 0.2 2.0000001 ";
    // Converted codes are 5 or more, so a later read cannot take them for item numbers and
    // multiply them again.
    const std::string once = kHeader +
                             "1 1 9 1 2 3 4 5 6 7 -1 0.5 "
                             "2 1 9 1 2 3 4 5 6 7 14 15 "
                             "3 1 9 1 2 3 4 5 6 7 0.2 10 ";
    CaseBaseRead read = ParseCaseBase(stored);
    ASSERT_EQ(read.status, FileReadStatus::Ok);
    // In memory the product keeps its excess, about 10.0000005; only saving rounds it to "10",
    // which is why the loop below expects exactly 10.
    EXPECT_EQ(read.base.lists[2][0].data[8], 2.0000001 * 5);
    std::string text = CaseBaseText(read.base);
    EXPECT_EQ(text, once);
    for (int round = 0; round < 3; ++round) {
        read = ParseCaseBase(text);
        ASSERT_EQ(read.status, FileReadStatus::Ok);
        EXPECT_EQ(read.base.lists[0][0].data[7], -1);
        EXPECT_EQ(read.base.lists[0][0].data[8], 0.5);
        EXPECT_EQ(read.base.lists[2][0].data[8], 10);
        text = CaseBaseText(read.base);
        EXPECT_EQ(text, once) << round;
    }
}

TEST(CaseBaseFile, MalformedFilesAreRefusedWhole) {
    // A valid case precedes each bad one, so a reader that kept what it had parsed before the
    // error would leave a case in list 0 and fail the check for empty lists.
    const std::string good = "1 1 9 1 2 3 4 5 6 7 7 5 ";
    struct Case {
        std::string text;
        FileReadStatus status;
    };
    // Class numbers outside 1..18, shapes other than 1 × 9, truncated texts and a number too large
    // for a 32-bit int all end in the same status.
    const Case cases[] = {
        {good + "19 1 9 1 2 3 4 5 6 7 7 5 ", FileReadStatus::ReadError},
        {good + "0 1 9 1 2 3 4 5 6 7 7 5 ", FileReadStatus::ReadError},
        {good + "2 1 9 1 2 3 4 ", FileReadStatus::ReadError},          // ends mid-vector
        {good + "2 1 8 1 2 3 4 5 6 7 7 ", FileReadStatus::ReadError},  // not 1 × 9
        {good + "2 9 9 1 2 3 4 5 6 7 7 5 ", FileReadStatus::ReadError},
        {good + "2", FileReadStatus::ReadError},  // a class and no vector
        {good + "x", FileReadStatus::ReadError},
        {good + "99999999999 1 9 1 2 3 4 5 6 7 7 5 ", FileReadStatus::ReadError},
    };
    for (const Case& c : cases) {
        CaseBaseRead read = ParseCaseBase(kHeader + c.text);
        EXPECT_EQ(read.status, c.status) << c.text;
        for (const auto& list : read.base.lists) {
            EXPECT_TRUE(list.empty()) << c.text;
        }
    }
    // The header must match in full and be closed by a line feed; a lone CR does not end it, and
    // the parameter file's header is refused too.
    const std::string bad_headers[] = {
        "",
        kHeader.substr(0, 31),           // no line end
        kHeader.substr(0, 30) + "\r\n",  // "версия 1." only
        kHeader.substr(0, 31) + "\r" + good,
        common::to_cp1251("База параметров САПР ZOK версия 1.1") + "\r\n",
    };
    for (const std::string& text : bad_headers) {
        EXPECT_EQ(ParseCaseBase(text).status, FileReadStatus::BadHeader) << text;
    }
}

class CaseBaseFileOnDisk : public ::testing::Test {
  protected:
    common::testing::TempFolder run_{"acore_bd"};
    // Initialised from run_, so it must stay declared after it.
    const std::filesystem::path folder_ = run_.path();
};

TEST_F(CaseBaseFileOnDisk, WriteThenReadGivesTheSameCases) {
    CaseBase base = testing::IdentityPlusOnesBase();
    const auto path = folder_ / "cases.bd";
    ASSERT_TRUE(WriteCaseBaseFile(path, base).ok());
    CaseBaseRead read = ReadCaseBaseFile(path);
    ASSERT_EQ(read.status, FileReadStatus::Ok);
    for (int c = 0; c < kClassCount; ++c) {
        ASSERT_EQ(read.base.lists[static_cast<std::size_t>(c)].size(), 10u);
        for (std::size_t i = 0; i < 10; ++i) {
            // Exact equality holds only because these base values survive six-digit rounding.
            EXPECT_EQ(read.base.lists[static_cast<std::size_t>(c)][i].data,
                      base.lists[static_cast<std::size_t>(c)][i].data);
        }
    }
}

TEST_F(CaseBaseFileOnDisk, AFailedWriteIsReportedAndLeavesTheOldFile) {
    const auto path = folder_ / "cases.bd";
    ASSERT_TRUE(WriteCaseBaseFile(path, CaseBase{}).ok());
    {
        // The limit lies above the 33 bytes already on disk and far below the text of 180 cases,
        // so the second write must fail partway. The enclosing block ends the limit before the
        // file is read back.
        common::testing::FileSizeLimit limit(40);
        EXPECT_FALSE(WriteCaseBaseFile(path, testing::IdentityPlusOnesBase()).ok());
    }
    EXPECT_EQ(common::read_file(path).value(), kHeader);
    // The parent folder does not exist, and the write must report that instead of creating it.
    EXPECT_FALSE(WriteCaseBaseFile(folder_ / "missing" / "cases.bd", CaseBase{}).ok());
}

TEST_F(CaseBaseFileOnDisk, AFileThatCannotBeOpenedOrReadIsAReadError) {
    // An absent file gives ReadError, not BadHeader, which is kept for bytes that were read but
    // start wrongly.
    EXPECT_EQ(ReadCaseBaseFile(folder_ / "absent.bd").status, FileReadStatus::ReadError);
    // A folder opens but fails at the first read.
    std::filesystem::create_directory(folder_ / "folder.bd");
    EXPECT_EQ(ReadCaseBaseFile(folder_ / "folder.bd").status, FileReadStatus::ReadError);
}

}  // namespace
}  // namespace algselect
