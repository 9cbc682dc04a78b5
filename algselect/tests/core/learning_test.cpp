/*
 * Runs LearnClassParameters on small case bases whose covariance matrices can be worked out by
 * hand, then checks the status, the log text and the number of progress steps. Learning goes
 * through the classes twice: first a determinant and a log line for each, then the inverses, 81
 * steps apiece. A failure in either pass ends the run with the 1-based number of the class and
 * leaves the tables unfilled. Most tests take the identity-plus-ones base and spoil one class, so
 * the point where the run stops can be seen in the log and the step count.
 */
#include "algselect/core/learning.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "algselect/tests/core/test_bases.h"
#include "common/cp1251.h"
#include "common/testing/temp_folder.h"

namespace algselect {
namespace {

// The log is held in memory as UTF-8 with bare line feeds; WriteLearningLog makes the code page
// 1251 and CRLF form.
const std::string kLogHeader =
    "Расчет параметров:\n-----------------------------------------------\n";

std::string CountLine(int c, int n) {
    return "Параметр " + std::to_string(c) + " , значений: " + std::to_string(n) + "\n";
}

TEST(Learning, IdentityPlusOnesBaseLearnsEveryClass) {
    int steps = 0;
    LearningOutcome out = LearnClassParameters(testing::IdentityPlusOnesBase(), [&] { ++steps; });
    ASSERT_EQ(out.status, LearningStatus::Done);
    // One step per determinant and 81 per inverse: 18 + 18 * 81 = 1476.
    EXPECT_EQ(steps, 1476);
    std::string log = kLogHeader;
    for (int c = 1; c <= 18; ++c) {
        log += CountLine(c, 10);
    }
    EXPECT_EQ(out.log, log);
    EXPECT_TRUE(out.tables.filled);
    for (int c = 0; c < kClassCount; ++c) {
        const std::size_t i = static_cast<std::size_t>(c);
        // The covariance is I + J, with J all ones and of size 9, so its determinant is 1 + 9 = 10
        // and its inverse is I - J / 10: 0.9 on the diagonal and -0.1 elsewhere.
        EXPECT_EQ(out.tables.ClassDeterminants[i], 10);
        ASSERT_EQ(out.tables.ClassCentres[i].rows, 1);
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(out.tables.ClassCentres[i].data[static_cast<std::size_t>(k)],
                      testing::CentreValue(c, k));
        }
        for (int r = 0; r < 81; ++r) {
            // In a 9 by 9 matrix stored as 81 values the diagonal lies at 0, 10, ..., 80, hence
            // the test for multiples of 10.
            EXPECT_EQ(out.tables.ClassInvCovariances[i].data[static_cast<std::size_t>(r)],
                      r % 10 == 0 ? 0.9 : -0.1);
        }
    }
}

TEST(Learning, RankDeficientClassLogsItsMatrixAndStops) {
    // Two cases 0 and (2, ..., 2): the mean is 1, every deviation ±1, so S = 2 J, of rank one.
    CaseBase base = testing::IdentityPlusOnesBase();
    // The squared deviations add up to 1 + 1 = 2 and are divided by n - 1 = 1, so each entry is 2;
    // dividing by n would log 1 instead.
    base.lists[0] = {testing::Vector({0, 0, 0, 0, 0, 0, 0, 0, 0}),
                     testing::Vector({2, 2, 2, 2, 2, 2, 2, 2, 2})};
    int steps = 0;
    LearningOutcome out = LearnClassParameters(base, [&] { ++steps; });
    EXPECT_EQ(out.status, LearningStatus::ZeroDeterminant);
    EXPECT_EQ(out.failing_class, 1);
    EXPECT_EQ(steps, 1);
    std::string log = kLogHeader +
                      "\n\nМатематическая ошибка параметра 1! Скорее всего матрица М получилась "
                      "вырожденой. Попробуйте изменить БД.\nМатрица M:\n";
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // Each entry is right-aligned in nine characters and followed by a space, also at the
            // end of a row.
            log += "        2 ";
        }
        log += "\n";
    }
    // The count line of the failing class still follows its matrix, and no later class is logged.
    log += CountLine(1, 2);
    EXPECT_EQ(out.log, log);
    EXPECT_FALSE(out.tables.filled);
}

TEST(Learning, AClassWithOneCaseEndsTheLog) {
    CaseBase base = testing::IdentityPlusOnesBase();
    // The lists count from 0 and the classes in messages from 1, so list 3 is class 4. With one
    // case the divisor n - 1 would be 0.
    base.lists[3].resize(1);
    LearningOutcome out = LearnClassParameters(base);
    EXPECT_EQ(out.status, LearningStatus::TooFewCases);
    EXPECT_EQ(out.failing_class, 4);
    EXPECT_EQ(out.log, kLogHeader + CountLine(1, 10) + CountLine(2, 10) + CountLine(3, 10) +
                           "Параметр 4 - недостаточно параметров (<2)\n");

    LearningOutcome empty = LearnClassParameters(CaseBase{});
    EXPECT_EQ(empty.log, kLogHeader + "Параметр 1 - недостаточно параметров (<2)\n");
}

TEST(Learning, IdenticalCasesGiveAZeroMatrix) {
    CaseBase base = testing::IdentityPlusOnesBase();
    base.lists[5] = {testing::Vector({1, 2, 3, 4, 5, 6, 7, 8, 9}),
                     testing::Vector({1, 2, 3, 4, 5, 6, 7, 8, 9})};
    LearningOutcome out = LearnClassParameters(base);
    EXPECT_EQ(out.status, LearningStatus::ZeroDeterminant);
    EXPECT_EQ(out.failing_class, 6);
    EXPECT_NE(out.log.find("Матрица M:\n        0         0 "), std::string::npos);
}

TEST(Learning, AClassWhoseDeterminantIsNotFiniteCountsAsSingular) {
    // Class 18 is the I + J pattern scaled by 1e20: S is about 1e40 (I + J), whose determinant
    // (about 1e361) lies beyond the double range and must never reach a parameter file.
    CaseBase base = testing::IdentityPlusOnesBase();
    for (ParamVector& v : base.lists[17]) {
        for (int k = 0; k < 9; ++k) {
            double& x = v.data[static_cast<std::size_t>(k)];
            // Taking the centre off first leaves pure deviations to scale. The covariance grows by
            // 1e40 and the determinant of nine rows by (1e40)^9 = 1e360, which times 10 gives
            // 1e361.
            x = (x - testing::CentreValue(17, k)) * 1e20;
        }
    }
    int steps = 0;
    LearningOutcome out = LearnClassParameters(base, [&] { ++steps; });
    EXPECT_EQ(out.status, LearningStatus::ZeroDeterminant);
    EXPECT_EQ(out.failing_class, 18);
    // All 18 determinants were taken and no inverse was begun, because the last class fails in the
    // first pass.
    EXPECT_EQ(steps, 18);
    EXPECT_NE(out.log.find("Математическая ошибка параметра 18!"), std::string::npos);
    EXPECT_TRUE(out.log.ends_with(CountLine(18, 10)));
    EXPECT_FALSE(out.tables.filled);
}

TEST(Learning, AClassThatCannotBeInvertedIsNamedAndNoClassIsStored) {
    CaseBase base = testing::IdentityPlusOnesBase();
    // These cases pass the determinant check and fail in the inversion, so this is the one test
    // here that stops in the second pass.
    base.lists[9] = testing::UninvertibleCases();
    int steps = 0;
    LearningOutcome out = LearnClassParameters(base, [&] { ++steps; });
    EXPECT_EQ(out.status, LearningStatus::SingularInverse);
    EXPECT_EQ(out.failing_class, 10);
    // 18 determinants, nine whole inverses and the 81 cofactors of the tenth.
    EXPECT_EQ(steps, 18 + 10 * 81);
    std::string log = kLogHeader;
    for (int c = 1; c <= 18; ++c) {
        // All count lines come before the error message, as the first pass had finished; class 10
        // has 18 cases here, the others 10.
        log += CountLine(c, c == 10 ? 18 : 10);
    }
    EXPECT_EQ(out.log, log + SingularInverseMessage(10));
    EXPECT_NE(SingularInverseMessage(10).find("параметра 10!"), std::string::npos);
    EXPECT_FALSE(out.tables.filled);
}

TEST(Learning, TheLogFileHasCrLfLinesInCodePage1251) {
    const common::testing::TempFolder folder("acore_learning");
    const auto path = folder.path() / "log.txt";
    ASSERT_TRUE(WriteLearningLog(path, kLogHeader + "Прервано пользователем.").ok());
    EXPECT_EQ(common::read_file(path).value(), common::to_cp1251("Расчет параметров:\r\n") +
                                                   std::string(47, '-') + "\r\n" +
                                                   common::to_cp1251("Прервано пользователем."));
}

}  // namespace
}  // namespace algselect
