// The decision's import under a locale whose decimal separator is a point or a comma:
// "znach2.txt" carries the separator of the locale it was written under, and reads either way.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <tuple>

#include "algselect/tests/ui/run_folders.h"
#include "algselect/tests/ui/ui_test_support.h"
#include "algselect/ui/main_window.h"
#include "algselect/ui/source_choice_form.h"
#include "algselect/ui/task_choice_form.h"
#include "common/text_file.h"

namespace algselect {
namespace {

using platform::testing::ModalScript;

// The report's lines with every decimal comma between two digits made a point.
std::string WithPoints(std::string text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The bounds leave a neighbour on both sides of i, and writing i + 1 < size() keeps an empty
    // text from wrapping round. "2,29" becomes "2.29", while a comma followed by a space stays.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == ',' && digit(text[i - 1]) && digit(text[i + 1])) {
            text[i] = '.';
        }
    }
    return text;
}

// The program's locale (point or comma) and the separator the report was written with.
class Separators : public ::testing::TestWithParam<std::tuple<bool, bool>> {
  protected:
    void SetUp() override {
        if (point_locale) {
            platform::SetUserLocale(QLocale::c());
        } else {
            testing::UseRussianLocale();
        }
        folders_.Write("NoneHelp", "");
    }
    void TearDown() override {
        form_.reset();
        testing::UseRussianLocale();
    }
    QString Field(int index) const { return form_->FieldEdit(index)->text(); }

    testing::RunFolders folders_;
    std::unique_ptr<TForm1> form_;
    const bool point_locale = std::get<0>(GetParam());
    const bool written_with_points = std::get<1>(GetParam());
};

// Four runs, named for instance "PointLocaleCommaFile": each locale meets a file of its own
// separator and one of the other.
INSTANTIATE_TEST_SUITE_P(LocaleAndFile, Separators,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "PointLocale"
                                                                        : "CommaLocale") +
                                    (std::get<1>(info.param) ? "PointFile" : "CommaFile");
                         });

TEST_P(Separators, TheUncertaintyReportImportsWithTheLocalesSeparator) {
    const std::string report = testing::Fixture("znach2.txt");
    ASSERT_FALSE(report.empty());
    folders_.WriteUncertaintyResult(written_with_points ? WithPoints(report) : report);
    {
        ModalScript none;  // NoneHelp and no parameters: a silent start
        form_ = std::make_unique<TForm1>(folders_.program());
    }
    const char separator = point_locale ? '.' : ',';
    ASSERT_EQ(form_->DecSep, separator);
    ModalScript script({
        [](QWidget* modal) {
            auto* dialog = qobject_cast<TForm4*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->RadioGroup1->Item(0)->setChecked(true);
            dialog->Button1->click();
        },
        [](QWidget* modal) {
            auto* dialog = qobject_cast<TForm3*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->CheckBox1->setChecked(false);
            dialog->CheckBox3->setChecked(true);
            dialog->CheckBox2->setChecked(false);
            dialog->Button1->click();
        },
    });
    form_->N2->trigger();
    // No reading error (the script takes no further window): Tx 24 × Ty 30 × 0.005 = 3.6, n 2.29,
    // the element count 15 × 8.
    EXPECT_EQ(Field(18), QString("3.6").replace('.', separator));
    EXPECT_EQ(Field(17), QString("2.29").replace('.', separator));
    EXPECT_EQ(Field(21), "9");
    EXPECT_EQ(Field(15), "120");
}

}  // namespace
}  // namespace algselect
