#include "uncertainty/core/report_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "uncertainty/tests/small_decision_report.h"

namespace uncertainty {
namespace {

const std::string& U = testing::kUnderscores;
const std::string& H = testing::kHyphens;
const std::string& S = testing::kStars;

struct PageCase {
    const char* name;
    int lines_per_page;
    std::vector<std::string> lines;
    std::vector<std::size_t> starts;
};

TEST(ReportPages, BlocksStayOnOnePageWhereTheyFit) {
    const std::vector<PageCase> cases = {
        {"fits on one page", 10, {"a", "b", "", U, "", "c", "d"}, {}},
        {"text without blocks fills whole pages", 3, {"a", "b", "c", "d", "e", "f", "g"}, {3, 6}},
        // The separators stay at the foot of the page; the block that would cross it moves.
        {"a block moves whole", 7, {"a", "b", "c", "", U, "", "d", "e", "f"}, {6}},
        {"a block that ends at the foot stays", 9, {"a", "b", "c", "", U, "", "d", "e", "f"}, {}},
        // A matrix, its blank lines and its criteria are one block up to the next underscores.
        {"a matrix keeps its criteria",
         10,
         {"h1", "h2", "h3", "", U, "", "m1", "", "m2", "m3", "", "k1", "k2", "", U, ""},
         {6}},
        // The boxed conclusion with both hyphen rules, after the combinations' table.
        {"the conclusion keeps its rules", 8, {"c1", "c2", "c3", "c4", "", H, S, "x", S, H}, {5}},
        {"a block longer than a page runs on",
         4,
         {"a", U, "b1", "b2", "b3", "b4", "b5", "b6"},
         {4}},
        {"one line a page", 1, {"a", "", "b"}, {1, 2}},
        {"no lines", 60, {}, {}},
    };
    for (const PageCase& c : cases) {
        EXPECT_EQ(PageStarts(c.lines, c.lines_per_page), c.starts) << c.name;
    }
}

TEST(ReportPages, TheSmallDecisionReport) {
    const std::vector<std::string> report = testing::SmallDecisionReport("0,75", "0,75   ");
    ASSERT_EQ(report.size(), 88u);
    // The head (lines 0 to 26), the Lsrx matrix (30 to 42) and the Ox matrix (46 to 58) fill the
    // first page; the page turns where the sixtieth line ends it.
    EXPECT_EQ(PageStarts(report, 60), (std::vector<std::size_t>{60}));
    // Forty lines a page: the Lsrx matrix moves to the second page, which then holds the Ox matrix
    // and the legend (62 to 67) and ends on the empty line after the legend's underscores.
    EXPECT_EQ(PageStarts(report, 40), (std::vector<std::size_t>{30, 70}));
}

TEST(ReportPages, ALineIsASixtiethOfThePage) {
    EXPECT_EQ(PrintLinesPerPage(6600), 60);
    EXPECT_EQ(PrintLinesPerPage(6659), 60);
    // A step of one pixel leaves room for more than sixty lines.
    EXPECT_EQ(PrintLinesPerPage(119), 119);
    EXPECT_EQ(PrintLinesPerPage(59), 1);
    EXPECT_EQ(PrintLinesPerPage(0), 1);
}

}  // namespace
}  // namespace uncertainty
