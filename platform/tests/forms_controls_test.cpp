#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QRadioButton>
#include <QTest>
#include <stdexcept>

#include "platform/forms/chart.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/radio_group.h"
#include "platform/tests/forms_test_support.h"

namespace platform {
namespace {

TEST(MaskEdit, PositionsLiteralsAndBlanks) {
    testing::FormsApp();
    const struct {
        const char* mask;
        const char* set;
        const char* text;
        const char* shown;
    } cases[] = {
        {"99,9;1;_", "10,5", "10,5", "10,5"},
        {"99,9;1;_", "1 ,5", "1 ,5", "1_,5"},
        {"9,99;1;_", "", " ,  ", "_,__"},
        {"999;1;_", "001", "001", "001"},
        {"9;1;_", "x", " ", "_"},
    };
    for (const auto& c : cases) {
        MaskEdit edit("Field", c.mask);
        edit.SetText(c.set);
        EXPECT_EQ(edit.Text(), c.text) << c.mask << " " << c.set;
        EXPECT_EQ(edit.displayText(), c.shown) << c.mask << " " << c.set;
    }
}

TEST(MaskEdit, TypingFillsTheDigitPositionsOnly) {
    testing::FormsApp();
    MaskEdit edit("Field", "9,99;1;_");
    edit.SetText("");
    edit.show();
    edit.setFocus();
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, "2a3");
    EXPECT_EQ(edit.Text(), "2,3 ");
}

TEST(MaskEdit, TypingOnAFieldEnteredByTheKeyboardReplacesItsText) {
    testing::FormsApp();
    for (const auto reason : {Qt::TabFocusReason, Qt::ActiveWindowFocusReason}) {
        MaskEdit count("Count", "999;1;_");
        count.SetText("006");
        count.show();
        QFocusEvent entered(QEvent::FocusIn, reason);
        QApplication::sendEvent(&count, &entered);
        QTest::keyClicks(&count, "12");
        EXPECT_EQ(count.Text(), "12 ") << reason;
    }
    // A click keeps the text and places the cursor.
    MaskEdit count("Count", "999;1;_");
    count.SetText("006");
    count.show();
    QFocusEvent clicked(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&count, &clicked);
    count.setCursorPosition(2);
    QTest::keyClicks(&count, "5");
    EXPECT_EQ(count.Text(), "005");
}

TEST(RadioGroup, OnlyTheUsersChoiceRunsTheHandler) {
    testing::FormsApp();
    RadioGroup group("Group", "Caption", {"one", "two"});
    int clicks = 0;
    group.on_click = [&] { ++clicks; };
    group.SetItemIndex(0);
    EXPECT_EQ(group.ItemIndex(), 0);
    EXPECT_EQ(clicks, 0);
    group.Item(1)->click();
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    group.SetItemIndex(-1);
    EXPECT_EQ(group.ItemIndex(), -1);
}

TEST(Chart, NumbersAtTheStartOfValueTexts) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12,3456", 12.3456}, {"123456,", 123456},
        {"1,2345E", 1.2345},  {"1,5E-5", 1.5e-5},
        {"2E15", 2e15},       {"-0,1234", -0.1234},
        {"0.5", 0.5},         {"", 0},
        {"abc", 0},           {"7", 7},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ChartNumber(c.text), c.value) << c.text;
    }
}

TEST(Chart, ColumnsAreWrittenOneAtATimeAndOutsideOnesAreRefused) {
    testing::FormsApp();
    Chart chart("VtChart", 3);
    chart.SetTitleText("V(B)");
    for (int p = 1; p <= 3; ++p) {
        chart.SetColumn(p);
        chart.SetColumnLabel("3");  // equal labels keep their own columns
        chart.SetData(QString::number(p * 10));
    }
    EXPECT_EQ(chart.TitleText(), "V(B)");
    EXPECT_EQ(chart.ColumnLabel(2), "3");
    EXPECT_EQ(chart.Data(3), "30");
    EXPECT_DOUBLE_EQ(chart.Value(2), 20);
    EXPECT_THROW(chart.SetColumn(0), std::out_of_range);
    EXPECT_THROW(chart.SetColumn(4), std::out_of_range);
    EXPECT_EQ(chart.Column(), 3);
}

}  // namespace
}  // namespace platform
