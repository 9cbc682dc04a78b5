/*
 * Checks how a ranking setting, ten priorities plus a lower and an upper bound for ten criteria,
 * is written as fixed-width text records and read back. The state from known_setting and the text
 * in kKnownBytes belong together: the second is the exact output expected for the first, and most
 * tests alter one of them. Bounds are rounded outward on saving, so that solutions lying on a
 * bound are still admitted after a reload. A failed save must leave the earlier file as it was,
 * and a failed load the earlier state.
 */
#include "forecast/core/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/testing/file_size_limit.h"
#include "common/testing/temp_folder.h"
#include "common/text_file.h"

namespace forecast {
namespace {

// Zero-based positions in the bounds, whereas the priority records number the criteria from 1. The
// order is also that of the fields in the bound records, so Lsrx and Lsry share a record, V has
// its own, and Q and P come last.
constexpr int kLsrx = 0, kLsry = 1, kV = 2, kLsum = 3, kPsum = 4, kSsum = 5, kQx = 6, kQy = 7,
              kQ = 8, kP = 9;

// Lower bounds of the worked example, upper bounds chosen to show the rounding up.
RankingState known_setting() {
    // The priority is left at its default, which has to be 1 to 10 for the first ten records of
    // kKnownBytes to match.
    RankingState state;
    CriterionBounds& b = state.bounds;
    b[kLsrx] = {{0, 10.5f}, {0, 12.345f}};
    b[kLsry] = {{0, 12.25f}, {0, 14.43f}};
    // Each bound is an integer and real pair. V and Q use the integer half and the other criteria
    // the real half, so the unused half stays 0.
    b[kV] = {{120, 0}, {134, 0}};
    b[kLsum] = {{0, 1234.5f}, {0, 322.74f}};
    b[kPsum] = {{0, 5678.0f}, {0, 1234.4f}};
    b[kSsum] = {{0, 2500.0f}, {0, 8217.3916f}};
    b[kQx] = {{0, 55.5f}, {0, 67.5f}};
    b[kQy] = {{0, 66.75f}, {0, 1471.4838f}};
    b[kQ] = {{0, 0}, {12, 0}};
    b[kP] = {{0, 0.8f}, {0, 1.0f}};
    return state;
}

// Records 1 to 10 hold the priorities, 11 to 15 the lower bounds and 16 to 20 the upper ones. Real
// fields are 10 columns wide, integer bounds 8 and P 5. The upper Psum of 1234.4 has no decimals
// in its field and so becomes 1235.
const std::string kKnownBytes =
    " 1\r\n 2\r\n 3\r\n 4\r\n 5\r\n 6\r\n 7\r\n 8\r\n 9\r\n10\r\n"
    "     10.50     12.25\r\n"
    "     120\r\n"
    "   1234.50     5678.     2500.\r\n"
    "     55.50     66.75\r\n"
    "       0  .80\r\n"
    "     12.35     14.43\r\n"
    "     134\r\n"
    "    322.74     1235.     8218.\r\n"
    "     67.50   1471.49\r\n"
    "      12 1.00\r\n";

TEST(SettingFile, BytesOfAKnownSetting) {
    const RankingState state = known_setting();
    const SettingFileText text = setting_file_text(state.priority, state.bounds);
    ASSERT_TRUE(text.bytes);
    EXPECT_EQ(*text.bytes, kKnownBytes);
}

struct RoundingCase {
    float lower, upper;
    const char* record11;  // the Lsrx field of the lower-bound record
    const char* record16;  // the Lsrx field of the upper-bound record
};

TEST(SettingFile, BoundsAreRoundedOutwardToTheFieldDecimals) {
    // The float 0.84f lies slightly below 0.84 and 0.33f slightly above 0.33. Rounding by their
    // exact values would widen them to .83 and .34, so these rows show that reading back to the
    // same float counts as exact.
    const RoundingCase cases[] = {
        {10.392304f, 10.392304f, "     10.39", "     10.40"},
        {12.345f, 12.345f, "     12.34", "     12.35"},
        // A text that reads back as the very bound is kept on both sides.
        {0.84f, 0.84f, "       .84", "       .84"},
        {0.33f, 0.33f, "       .33", "       .33"},
        {10.0f, 10.0f + 0.01f, "     10.00", "     10.01"},
        // Seven significant digits at most, the rest written as zeros.
        {123456.78f, 123456.78f, " 123456.70", " 123456.80"},
    };
    for (const RoundingCase& c : cases) {
        RankingState state = known_setting();
        state.bounds[kLsrx] = {{0, c.lower}, {0, c.upper}};
        const auto text = setting_file_text(state.priority, state.bounds);
        ASSERT_TRUE(text.bytes) << c.record11;
        // The list counts from 0, so record 11 is at index 10 and record 16 at index 15. Lsrx
        // fills the first ten columns of both.
        const auto lines = common::split_lines(*text.bytes);
        EXPECT_EQ(lines[10].substr(0, 10), c.record11);
        EXPECT_EQ(lines[15].substr(0, 10), c.record16);
    }
    // P has only five columns and is written without a leading zero, behind the eight columns of
    // Q.
    RankingState half = known_setting();
    half.bounds[kP].lower.real = 0.5f;
    const auto lines = common::split_lines(*setting_file_text(half.priority, half.bounds).bytes);
    EXPECT_EQ(lines[14], "       0  .50");
}

TEST(SettingFile, RoundTripAdmitsTheSameSolutions) {
    std::vector<RankedSolution> listed(3);
    const float lsrx[] = {10.392304f, 8.485281f, 14.433757f};
    const float lsum[] = {322.7388f, 263.51514f, 1234.4f};
    const float psum[] = {453.34549f, 370.15503f, 1234.4f};
    // At two decimals 0.8399 would ordinarily round to .84, and a lower bound of .84 would shut
    // out the third solution. Rounded outward it is written as .83.
    const float p[] = {0.84f, 1.0f, 0.8399f};
    for (int j = 0; j < 3; ++j) {
        RankedSolution& s = listed[j];
        s.B = j + 1;
        s.Lsrx = s.Lsry = s.Qx = s.Qy = lsrx[j];
        s.Lsum = lsum[j];
        s.Psum = s.Ssum = psum[j];
        s.V = 7 + j;
        // Q runs from -1 to 1, so a negative integer has to survive the round trip too.
        s.Q = j - 1;
        s.RoutingProbability = p[j];
    }
    RankingState state;
    // Reversed, so that a load which left the default priority in place would be noticed.
    state.priority = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    state.bounds = default_intervals(listed);
    const common::testing::TempFolder folder("forecast_core_test_round_trip");
    const auto file = folder.path() / kSettingFileName;
    ASSERT_TRUE(SAVE_RANKING_SETTING(state, file).ok);

    RankingState loaded;
    const auto bytes = common::read_file(file);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(LOAD_RANKING_SETTING(*bytes, loaded).ok);
    EXPECT_EQ(loaded.priority, state.priority);
    SELECT_AND_ORDER(listed, loaded);
    // A bound rounded inward would drop the solution that lies on it and leave fewer than three.
    EXPECT_EQ(loaded.RankedCount, 3);
}

TEST(SettingFile, TooWideValueWritesNothingAndKeepsTheOldFile) {
    const common::testing::TempFolder folder("forecast_core_test_too_wide");
    const auto file = folder.path() / kSettingFileName;
    ASSERT_TRUE(common::write_file_atomic(file, kKnownBytes).ok());
    RankingState state = known_setting();
    // Eleven digits and a point cannot fit into ten columns. The message has to name the criterion
    // concerned.
    state.bounds[kSsum].upper.real = 1.0e10f;
    const SettingOutcome outcome = SAVE_RANKING_SETTING(state, file);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.text.find("Ssum"), std::string::npos);
    EXPECT_EQ(*common::read_file(file), kKnownBytes);

    state = known_setting();
    // Nine digits overflow the eight columns of an integer bound. The largest value that fits is
    // 99999999, and as the sign takes a column, the smallest is -9999999.
    state.bounds[kV].upper.integer = 100000000;
    EXPECT_FALSE(setting_file_text(state.priority, state.bounds).bytes);
    state.bounds[kV].upper.integer = 99999999;
    state.bounds[kQ].lower.integer = -9999999;
    EXPECT_TRUE(setting_file_text(state.priority, state.bounds).bytes);
}

TEST(SettingFile, SavingReplacesTheFileAndAFailedWriteKeepsIt) {
    const common::testing::TempFolder run("forecast_core_test_replace");
    const auto folder = run.path();
    const auto file = folder / kSettingFileName;
    ASSERT_TRUE(SAVE_RANKING_SETTING(known_setting(), file).ok);
    RankingState other = known_setting();
    other.priority = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_TRUE(SAVE_RANKING_SETTING(other, file).ok);
    EXPECT_EQ(common::read_file(file)->substr(0, 8), " 2\r\n 1\r\n");

    {
        // The priority records alone take 40 bytes, so a limit of 16 makes the write fail. The
        // block confines the limit to this one save.
        common::testing::FileSizeLimit limit(16);
        const SettingOutcome outcome = SAVE_RANKING_SETTING(known_setting(), file);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message.caption, "Сохранение настройки");
        EXPECT_EQ(outcome.message.text,
                  "Настройка не сохранена.\rНе удалось записать файл «" + file.string() +
                      "».\rПричина: файл больше, чем система позволяет записать.\rПрежний файл "
                      "оставлен без изменений.");
    }
    EXPECT_EQ(common::read_file(file)->substr(0, 8), " 2\r\n 1\r\n");
    // Saving does not create a missing folder; it reports failure.
    EXPECT_FALSE(SAVE_RANKING_SETTING(known_setting(), folder / "missing" / kSettingFileName).ok);
}

// Replaces one record, counted from 1 as in the file layout.
std::string with_record(const std::string& bytes, int record, const std::string& text) {
    auto lines = common::split_lines(bytes);
    lines[record - 1] = text;
    return common::join_crlf_lines(lines);
}

TEST(SettingFile, MalformedFilesChangeNothing) {
    auto lines = common::split_lines(kKnownBytes);
    lines.pop_back();
    const std::string truncated = common::join_crlf_lines(lines);
    // Each entry spoils a single thing in an otherwise valid text, so a rejection can be traced to
    // that one rule.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"nineteen records", truncated},
        {"blank priority", with_record(kKnownBytes, 3, "  ")},
        {"blank integer bound", with_record(kKnownBytes, 12, "        ")},
        {"short bound record", with_record(kKnownBytes, 11, "     10.50")},
        {"letters", with_record(kKnownBytes, 13, "   1234.50      abc.     2500.")},
        {"asterisks", with_record(kKnownBytes, 18, "    322.74     1235.**********")},
        {"two points", with_record(kKnownBytes, 14, "    55.5.0     66.75")},
        {"blank inside a number", with_record(kKnownBytes, 17, "    1 34")},
        {"text behind the fields", with_record(kKnownBytes, 20, "      12 1.00 x")},
        {"point in an integer field", with_record(kKnownBytes, 1, "1.")},
    };
    for (const auto& c : cases) {
        RankingState state = known_setting();
        // This order differs from both the default and the one in the file. A loader that stored
        // values while still parsing would be caught here, for instance when record 20 fails after
        // ten good priorities.
        state.priority = {5, 4, 3, 2, 1, 6, 7, 8, 9, 10};
        const RankingState before = state;
        const SettingOutcome outcome = LOAD_RANKING_SETTING(c.bytes, state);
        EXPECT_FALSE(outcome.ok) << c.name;
        EXPECT_EQ(outcome.message.caption, "Загрузка настройки") << c.name;
        EXPECT_EQ(state.priority, before.priority) << c.name;
        EXPECT_EQ(state.bounds, before.bounds) << c.name;
    }
}

TEST(SettingFile, ReadsLineFeedEndsAndHandWrittenNumbers) {
    std::string lf = kKnownBytes;
    for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) {
        lf.erase(at, 1);
    }
    // A whole number without its point and a shortened last record.
    lf = with_record(lf, 16, "        12     14.43");
    lf = with_record(lf, 20, "      12 1");
    RankingState state;
    ASSERT_TRUE(LOAD_RANKING_SETTING(lf, state).ok);
    EXPECT_EQ(state.priority, kInitialPriority);
    EXPECT_EQ(state.bounds[kLsrx].lower.real, 10.5f);
    // A number without a point is taken at face value: 12 is 12.0, not 0.12 through two implied
    // decimals.
    EXPECT_EQ(state.bounds[kLsrx].upper.real, 12.0f);
    EXPECT_EQ(state.bounds[kLsry].upper.real, 14.43f);
    EXPECT_EQ(state.bounds[kV].upper.integer, 134);
    // The loaded bound is the rounded 1235 from the file, not the 1234.4 it was written from.
    EXPECT_EQ(state.bounds[kPsum].upper.real, 1235.0f);
    EXPECT_EQ(state.bounds[kP].lower.real, 0.8f);
    EXPECT_EQ(state.bounds[kP].upper.real, 1.0f);
    EXPECT_EQ(state.bounds[kQ].upper.integer, 12);
}

}  // namespace
}  // namespace forecast
