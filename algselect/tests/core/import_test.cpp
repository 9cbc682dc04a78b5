/*
 * Feeds ImportResultFile whole reports as code page 1251 bytes and checks which parameter fields
 * come back set, and with what values. The input is a stored fixture, a fixture altered by Replace
 * or ToLf, or lines built in the test, whose UTF-8 labels are converted first. SetFields and
 * ExpectFields reduce a result to a map from field index to value, so a field set by mistake fails
 * a test just as a missing one does. The last two tests cover the steps around the reading:
 * putting imported values into the field texts and choosing which file to read.
 */
#include "algselect/core/import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/cp1251.h"
#include "common/text_file.h"

namespace algselect {
namespace {

// The path is built from the place of this source file, so the fixtures folder must stay beside
// it. A file that cannot be read fails the test here but still yields an empty text, so the caller
// runs on and its own checks may fail as well.
std::string Fixture(const char* name) {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
    const auto bytes = common::read_file(path);
    EXPECT_TRUE(bytes) << path;
    return bytes.value_or("");
}

// The fields an import set, by index.
std::map<int, double> SetFields(const ImportResult& result) {
    std::map<int, double> set;
    for (int i = 0; i < kFieldCount; ++i) {
        if (result.fields[i]) {
            set[i] = *result.fields[i];
        }
    }
    return set;
}

// Equal sizes together with every expected index being present mean the two sets of fields are the
// same, so an extra field is caught by the size check. The function returns void because ASSERT
// macros need that; a failed one leaves this helper, not the calling test.
void ExpectFields(const ImportResult& result, const std::map<int, double>& expected) {
    const auto set = SetFields(result);
    ASSERT_EQ(set.size(), expected.size());
    for (const auto& [index, value] : expected) {
        ASSERT_TRUE(set.count(index)) << "field " << index;
        EXPECT_DOUBLE_EQ(set.at(index), value) << "field " << index;
    }
}

// Both patterns are converted before the search because the text holds code page 1251 bytes, in
// which UTF-8 Cyrillic would not be found. The first occurrence alone is replaced. A pattern that
// is not found fails the test, since the unchanged fixture would otherwise pass for the altered
// one.
std::string Replace(std::string text, std::string_view from_utf8, std::string_view to_utf8) {
    const std::string from = common::to_cp1251(from_utf8), to = common::to_cp1251(to_utf8);
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from_utf8;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Drops a carriage return only when a line feed follows it; a lone one stays in the text, also at
// the very end.
std::string ToLf(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            out += text[i];
        }
    }
    return out;
}

// The best solution of the fixture: B 12, tx 20, ty 30, nx 10, ny 12, C 9, t 1.25, n 2.50,
// Lsrx .33, Lsry .50, Q 3. Later solutions carry other values throughout.
const std::map<int, double> kBestSolutionFields{
    {5, 12},     // B
    {21, 9},     // C
    {13, 1.25},  // t
    {4, 2.5},    // n
    {8, 4},      // Q + 1 layers
    {18, 3},     // 20 * 30 * 0.005
    {12, 0.83},  // .33 + .50
    {0, 120},    // 10 * 12
};

// A repeated label overwrites the earlier value, as ALaterLabelOverwritesAnEarlierOne shows, so
// these values hold only if the labels of the later solutions are not taken.
TEST(ImportResultFile, TakesTheBestSolutionOfTheForecastingProgram) {
    const auto result = ImportResultFile(Fixture("OPTZNACH.txt"));
    EXPECT_FALSE(result.read_error);
    ExpectFields(result, kBestSolutionFields);
}

TEST(ImportResultFile, ReadsLineFeedEndsLikeCarriageReturnLineFeed) {
    const auto result = ImportResultFile(ToLf(Fixture("OPTZNACH.txt")));
    EXPECT_FALSE(result.read_error);
    ExpectFields(result, kBestSolutionFields);
}

TEST(ImportResultFile, TakesTheHeadOfTheUncertaintyReport) {
    // B 12, Tx 24, Ty 30, Nx 15, Ny 8, C 9, tr 1,25, n 2,29, Lsrx 0,857, Lsry 1,142; its line of
    // via count has another label, and the tables below the head match no label.
    const auto result = ImportResultFile(Fixture("znach2.txt"));
    EXPECT_FALSE(result.read_error);
    // Field 8, the layers, is missing because the via count is not recognised under its other
    // label. The pairs give 24 * 30 * 0.005 = 3.6, 0.857 + 1.142 = 1.999 and 15 * 8 = 120.
    ExpectFields(result, {{5, 12},
                          {21, 9},
                          {13, 1.25},
                          {4, 2.29},
                          {18, 24 * 30 * 0.005},
                          {12, 0.857 + 1.142},
                          {0, 120}});
}

// The head of a report of B 96, Tx 28, Ty 33, Nx 1, Ny 17, C 14 on a printed board: its outputs
// keep every whole-part digit (Lsum 115105, Ssum 7381851) and its via count has no value.
TEST(ImportResultFile, AReportWithLongValuesAndAViaCountWithoutValue) {
    std::string report;
    for (const char* line : {
             "                   Начальные значения",
             "Модуль ЭВА - печатная плата",
             "Коэффициент связности элементов B: 96",
             "Шаг размещения элементов по оси X Tx: 28",
             "Шаг размещения элементов по оси Y Ty: 33",
             "Количество элементов по оси X Nx: 1",
             "Количество элементов по оси Y Ny: 17",
             "Среднее количество активных выводов элемента C: 14",
             "Шаг сетки трассировки сигнальных соединений tr: 1,25",
             "Средний размер цепи активных выводов элементов n: 2,3",
             "Средняя длина межэлементных связей по оси X Lsrx: 17,15",
             "Средняя длина межэлементных связей по оси Y Lsry: 343,6",
             "Суммарная длина межэлементных связей Lsum: 115105",
             "Суммарная площадь зон реализации цепей Ssum: 7381851",
             "Количество межслойных переходов Q: не определено",
             "Xs\\Yi  Y1      Kmax    Kmin    Ksred   Rmax",
             "X1     7387717 7387717 7387717 7387717 0      ",
         }) {
        report += common::to_cp1251(line) + "\r\n";
    }
    const auto result = ImportResultFile(report);
    EXPECT_FALSE(result.read_error);
    // The pairs give 28 * 33 * 0.005 = 4.62, 17.15 + 343.6 = 360.75 and 1 * 17 = 17. Lsum, Ssum
    // and the table rows set no field, and the via count without a value sets none either, so
    // field 8 is absent.
    ExpectFields(result, {{5, 96},
                          {21, 14},
                          {13, 1.25},
                          {4, 2.3},
                          {18, 28 * 33 * 0.005},
                          {12, 17.15 + 343.6},
                          {0, 17}});

    // A via count without value after the via-count label is a value not given: the field
    // stays as it was, and nothing fails.
    const auto vias = ImportResultFile(common::to_cp1251(
        "Количество межслойных переходов, образующихся при трассировке сигнальных соединений: "
        "не определено\r\n"));
    EXPECT_FALSE(vias.read_error);
    ExpectFields(vias, {});

    // The texts that keep their whole part, or their exponent and three significant digits, read
    // back as their values.
    for (const auto& [text, value] :
         std::vector<std::pair<const char*, double>>{{"115105", 115105},
                                                     {"7381851", 7381851},
                                                     {"1E-5", 1e-5},
                                                     {"3E-100", 3e-100},
                                                     {"2,79E15", 2.79e15},
                                                     {"1,88E-5", 1.88e-5},
                                                     {"2,7E-100", 2.7e-100}}) {
        // Field 12 is the sum of both lengths, so a Lsry of 0 leaves exactly the value read for
        // Lsrx to compare.
        const auto one = ImportResultFile(common::to_cp1251(
            std::string("Средняя длина межэлементных связей по оси X Lsrx: ") + text + "\r\n" +
            "Средняя длина межэлементных связей по оси Y Lsry: 0\r\n"));
        EXPECT_FALSE(one.read_error) << text;
        ExpectFields(one, {{12, value}});
    }
}

TEST(ImportResultFile, StopsAtAValueThatDoesNotRead) {
    // The value of Lsrx stands after tr and n and before the end of the file, where the element
    // size would be formed.
    struct Case {
        const char* value;
    };
    // In turn: an exponent with a sign but no digits, an exponent mark alone, a second decimal
    // comma, letters right after the number, and a value beyond the range of a double.
    for (const Case c :
         {Case{"1,5E-"}, Case{"1,5E"}, Case{"1,2,3"}, Case{"0,857мм"}, Case{"1e999"}}) {
        SCOPED_TRACE(c.value);
        const auto text =
            Replace(Fixture("znach2.txt"), "Lsrx: 0,857", std::string("Lsrx: ") + c.value);
        const auto result = ImportResultFile(text);
        EXPECT_TRUE(result.read_error);
        // Fields read before the failure are kept. Tx, Ty, Nx and Ny were read too, but fields 18
        // and 0 are missing, because pairs are formed after the last line and the reading never
        // gets there.
        ExpectFields(result, {{5, 12}, {21, 9}, {13, 1.25}, {4, 2.29}});
    }
}

TEST(ImportResultFile, NumberTexts) {
    struct Case {
        const char* value;
        double expected;
    };
    // Point and comma both serve as the decimal mark, digits may be missing on one side of it, and
    // trailing spaces are ignored. A single value may be negative, as -3 is here; the rule against
    // negative values belongs to the pairs.
    for (const Case c : {Case{"-3", -3}, Case{".33", 0.33}, Case{",5", 0.5}, Case{"1,5E-5", 1.5e-5},
                         Case{"2.5e+1", 25}, Case{"12   ", 12}, Case{"7.", 7}}) {
        SCOPED_TRACE(c.value);
        // The label alone needs converting: the values are plain ASCII, which has the same bytes
        // in both encodings.
        const auto line =
            common::to_cp1251("Коэффициент связности элементов = ") + c.value + "\r\n";
        const auto result = ImportResultFile(line);
        EXPECT_FALSE(result.read_error);
        ExpectFields(result, {{5, c.expected}});
    }
}

TEST(ImportResultFile, LinesWithoutANumberChangeNothing) {
    // The first two lines have a known label but no number, which counts as not given rather than
    // as an error. The last two do read, yet each is one half of a pair whose other half is
    // missing, so they set nothing either.
    const auto text = common::to_cp1251(
        "Коэффициент связности элементов = \r\n"
        "Средняя длина межэлементных связей по оси X = **********\r\n"
        "Средняя длина межэлементных связей по оси Y = 2.00\r\n"
        "Количество элементов по оси Y = 5\r\n");
    const auto result = ImportResultFile(text);
    EXPECT_FALSE(result.read_error);
    EXPECT_TRUE(SetFields(result).empty());
}

TEST(ImportResultFile, ALongLineIsExaminedInPiecesOf251Characters) {
    // Read whole, the first value would run into the second label and fail.
    std::string line = common::to_cp1251("Коэффициент связности элементов = 5");
    // Code page 1251 takes one byte per character, so padding to 251 puts the second label at the
    // very start of the second piece. Were it to begin earlier, the cut would split the label and
    // it would not match.
    line.resize(251, ' ');
    line += common::to_cp1251("Среднее количество активных выводов элемента = 9");
    const auto result = ImportResultFile(line + "\r\n");
    EXPECT_FALSE(result.read_error);
    ExpectFields(result, {{5, 5}, {21, 9}});
}

TEST(ImportResultFile, ALastLineWithoutItsEndIsRead) {
    const auto result = ImportResultFile(common::to_cp1251("Коэффициент связности элементов = 7"));
    ExpectFields(result, {{5, 7}});
}

TEST(ImportResultFile, ALaterLabelOverwritesAnEarlierOne) {
    const auto result = ImportResultFile(common::to_cp1251(
        "Коэффициент связности элементов = 7\r\nКоэффициент связности элементов = 8\r\n"));
    ExpectFields(result, {{5, 8}});
}

TEST(ImportResultFile, APairFormsItsFieldOnlyWhenBothWereReadAndNeitherIsNegative) {
    // The value texts of one pair of lines and the field value they should form; an empty formed
    // means that the field stays unset and that this is no read error.
    struct Case {
        const char* x;  // nullptr: the line is absent
        const char* y;
        std::optional<double> formed;
    };
    // Two labels whose values make one field: a product for the element count, a product times
    // 0.005 for the element size, a sum for the link length.
    struct Pair {
        const char* label_x;
        const char* label_y;
        int field;
        std::vector<Case> cases;
    };
    // Two negative values matter most here: -10 * -12 = 120 looks like a good product, so the sign
    // has to be tested on each value before they are combined. Zero is allowed and forms 0. A
    // result that overflows, such as 1e200 * 1e200 or 1e308 + 1e308, forms nothing, although both
    // of its parts read well.
    const Pair pairs[] = {
        {"Количество элементов по оси X = ",
         "Количество элементов по оси Y = ",
         0,
         {{"10", "12", 120},
          {"-10", "-12", {}},
          {"-10", "12", {}},
          {"10", "-12", {}},
          {"0", "12", 0},
          {"10", nullptr, {}},
          {nullptr, "12", {}},
          {"1e200", "1e200", {}}}},  // beyond the range of a double
        {"Шаг размещения элементов по оси X = ",
         "Шаг размещения элементов по оси Y = ",
         18,
         {{"20", "30", 3}, {"-20", "-30", {}}, {"-0.5", "30", {}}, {"0", "30", 0}}},
        {"Средняя длина межэлементных связей по оси X = ",
         "Средняя длина межэлементных связей по оси Y = ",
         12,
         {{".33", ".50", 0.83},
          {"-.33", "-.50", {}},
          {"-1", "2", {}},
          {".33", nullptr, {}},
          {"1e308", "1e308", {}}}},
    };
    for (const Pair& pair : pairs) {
        for (const Case& c : pair.cases) {
            SCOPED_TRACE(std::string(pair.label_x) + (c.x ? c.x : "-") + " / " + (c.y ? c.y : "-"));
            std::string text;
            // A null pointer leaves the whole line out, which differs from a label with an empty
            // value.
            if (c.x != nullptr) {
                text += common::to_cp1251(pair.label_x) + c.x + "\r\n";
            }
            if (c.y != nullptr) {
                text += common::to_cp1251(pair.label_y) + c.y + "\r\n";
            }
            const auto result = ImportResultFile(text);
            EXPECT_FALSE(result.read_error);
            if (c.formed) {
                ExpectFields(result, {{pair.field, *c.formed}});
            } else {
                EXPECT_TRUE(SetFields(result).empty());
            }
        }
    }
}

TEST(ApplyImport, ValuesReachEveryFieldOfTheirQuantity) {
    // Field 3 is filled beforehand with a quantity the report does not carry, to show that the
    // import leaves such a text alone. Comparing the whole of texts also proves that no other
    // field was written.
    FieldTexts texts;
    texts[3] = "60";
    ApplyImport(ImportResultFile(Fixture("znach2.txt")), ',', texts);
    FieldTexts expected;
    expected[3] = "60";
    // One imported value is copied to each field that shows the same quantity: the result holds
    // the element count at index 0 alone, and ApplyImport writes it to 0, 7 and 15. The value at
    // index 4 goes to 4, 11 and 17 in the same way.
    for (int i : {0, 7, 15}) {
        expected[i] = "120";  // Nx 15 × Ny 8
    }
    for (int i : {4, 11, 17}) {
        expected[i] = "2,29";
    }
    expected[5] = "12";
    expected[21] = "9";
    // The separator passed to ApplyImport decides the text: 1.25 becomes "1,25" whichever mark the
    // file used.
    expected[13] = "1,25";
    expected[18] = "3,6";
    expected[12] = "1,999";
    EXPECT_EQ(texts, expected);
}

TEST(SourceDialog, ItemsAndTheFileEachStandsFor) {
    const std::string_view forecast = "Считать файл модуля определенности (znach1.txt)";
    const std::string_view uncertainty = "Считать файл модуля неопределенности (znach2.txt)";
    const std::string_view none = "Не считывать никакой";
    struct Case {
        bool forecast_present, uncertainty_present;
        std::vector<std::string_view> items;
        std::vector<ImportSource> sources;  // per item
    };
    // The same item index stands for different files: item 1 is the uncertainty file when both are
    // present, but no file at all when only one is. ChosenSource therefore needs the same two
    // flags that built the list.
    const Case cases[] = {
        {true,
         true,
         {forecast, uncertainty, none},
         {ImportSource::Forecast, ImportSource::Uncertainty, ImportSource::None}},
        {true, false, {forecast, none}, {ImportSource::Forecast, ImportSource::None}},
        {false, true, {uncertainty, none}, {ImportSource::Uncertainty, ImportSource::None}},
    };
    for (const auto& c : cases) {
        const auto choice = SourceDialogItems(c.forecast_present, c.uncertainty_present);
        EXPECT_EQ(choice.items, c.items);
        // The preset is the last item, which reads no file, so accepting the dialog unchanged
        // imports nothing.
        EXPECT_EQ(choice.preset, static_cast<int>(c.items.size()) - 1);
        for (std::size_t i = 0; i < c.sources.size(); ++i) {
            EXPECT_EQ(ChosenSource(c.forecast_present, c.uncertainty_present, static_cast<int>(i)),
                      c.sources[i]);
        }
    }
}

}  // namespace
}  // namespace algselect
