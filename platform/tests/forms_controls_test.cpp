/*
 * Drives the masked field, the radio group, the chart and the form as a program or its user would,
 * then reads back what they store and show. Typing, clicks and focus changes go through Qt's own
 * events and button calls, so that the user's path is tested apart from the setters. The chart
 * tests choose a column first and then write its label and data, because those calls act on the
 * current column. What a chart finally displays is judged by its axes or by the texts collected
 * from its rendered scene.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBarCategoryAxis>
#include <QChart>
#include <QFocusEvent>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <stdexcept>

#include "platform/forms/chart.h"
#include "platform/forms/form.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/radio_group.h"
#include "platform/testing/qt_application.h"

namespace platform {
namespace {

// The last part of the mask is the character shown for a blank, while Text() returns a space
// there: "1 ,5" is displayed as "1_,5". Literals stay even in an empty field, and a character that
// does not suit its position, such as "x" for a digit, becomes a blank.
TEST(MaskEdit, PositionsLiteralsAndBlanks) {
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
    MaskEdit edit("Field", "9,99;1;_");
    edit.SetText("");
    edit.show();
    edit.setFocus();
    edit.setCursorPosition(0);
    // The 2 fills the first position, the letter is refused without using one up, and the 3 lands
    // behind the comma. The last position stays blank, hence the trailing space.
    QTest::keyClicks(&edit, "2a3");
    EXPECT_EQ(edit.Text(), "2,3 ");
}

TEST(MaskEdit, TypingOnAFieldEnteredByTheKeyboardReplacesItsText) {
    for (const auto reason : {Qt::TabFocusReason, Qt::ActiveWindowFocusReason}) {
        MaskEdit count("Count", "999;1;_");
        count.SetText("006");
        count.show();
        // Sending the event directly sets the focus reason exactly, which is what decides whether
        // typing replaces the text. "12" over "006" must leave "12 " and not "126".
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
    // With the cursor before the third digit, typing 5 overwrites only that digit: "006" becomes
    // "005".
    count.setCursorPosition(2);
    QTest::keyClicks(&count, "5");
    EXPECT_EQ(count.Text(), "005");
}

TEST(RadioGroup, OnlyTheUsersChoiceRunsTheHandler) {
    RadioGroup group("Group", "Caption", {"one", "two"});
    int clicks = 0;
    group.on_click = [&] { ++clicks; };
    group.SetItemIndex(0);
    EXPECT_EQ(group.ItemIndex(), 0);
    EXPECT_EQ(clicks, 0);
    // Calling click() on the item's button stands for the user's choice, unlike SetItemIndex,
    // which selects silently.
    group.Item(1)->click();
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // An index of -1 means that no item is chosen.
    group.SetItemIndex(-1);
    EXPECT_EQ(group.ItemIndex(), -1);
}

// The longest valid number at the start counts, with a comma or a point as decimal mark. In
// "1,2345E" the exponent has no digits, so the letter is ignored and 1.2345 remains.
TEST(Chart, NumbersAtTheStartOfValueTexts) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12,3456", 12.3456}, {"123456,", 123456},  {"1,2345E", 1.2345}, {"1,5E-5", 1.5e-5},
        {"2E15", 2e15},       {"-0,1234", -0.1234}, {"0.5", 0.5},        {"7", 7},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ChartNumber(c.text), c.value) << c.text;
    }
    // A text without a number is no value.
    for (const char* text : {"", "abc", "не определено", "-", ","}) {
        EXPECT_TRUE(std::isnan(ChartNumber(QString::fromUtf8(text)))) << text;
    }
}

TEST(Chart, APointWithoutValueDrawsNoBarAndLeavesTheAxisAlone) {
    Chart chart("VtChart", 3);
    const char* data[] = {"10", "не определено", "30"};
    for (int p = 1; p <= 3; ++p) {
        chart.SetColumn(p);
        chart.SetColumnLabel(QString::number(p));
        chart.SetData(QString::fromUtf8(data[p - 1]));
    }
    // The missing value is NaN, while the text is kept as it was written. The axis must come from
    // the other two points, 10 and 30, and it starts at 0 rather than at the smallest value.
    EXPECT_TRUE(std::isnan(chart.Value(2)));
    EXPECT_EQ(chart.Data(2), QString::fromUtf8("не определено"));
    const auto axes = chart.chart()->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    const auto* axis = qobject_cast<const QValueAxis*>(axes.front());
    ASSERT_NE(axis, nullptr);
    EXPECT_DOUBLE_EQ(axis->min(), 0);
    EXPECT_DOUBLE_EQ(axis->max(), 30);
}

TEST(Chart, ColumnsAreWrittenOneAtATimeAndOutsideOnesAreRefused) {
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
    // Columns are numbered from 1 to the count given to the constructor. A refused number throws
    // and leaves the current column, here 3, as it was.
    EXPECT_THROW(chart.SetColumn(0), std::out_of_range);
    EXPECT_THROW(chart.SetColumn(4), std::out_of_range);
    EXPECT_EQ(chart.Column(), 3);
}

// Both ends are widened to multiples of the step, and the decimals are those the step needs. For
// 67.5 the step is 20 and the top 80; for -3 to 10 the step is 5 and the bottom moves to -5. An
// empty range at zero falls back to 0 to 1 in steps of 0.25.
TEST(Chart, TicksFallOnRoundValues) {
    const struct {
        double low, high;
        AxisTicks ticks;
    } cases[] = {
        {0, 7.794, {0, 8, 2, 0}},        {0, 15260, {0, 20000, 5000, 0}},
        {0, 1.2044, {0, 1.5, 0.5, 1}},   {0, 1, {0, 1, 0.25, 2}},
        {0, 67.5, {0, 80, 20, 0}},       {-3, 10, {-5, 10, 5, 0}},
        {0, 0.0625, {0, 0.08, 0.02, 2}}, {0, 0, {0, 1, 0.25, 2}},
    };
    for (const auto& c : cases) {
        const AxisTicks ticks = RoundTicks(c.low, c.high);
        EXPECT_DOUBLE_EQ(ticks.low, c.ticks.low) << c.high;
        EXPECT_DOUBLE_EQ(ticks.high, c.ticks.high) << c.high;
        EXPECT_DOUBLE_EQ(ticks.step, c.ticks.step) << c.high;
        EXPECT_EQ(ticks.decimals, c.ticks.decimals) << c.high;
    }
}

// The texts a chart draws: titles and the labels of both axes.
QStringList DrawnTexts(QWidget& widget, QChart* chart) {
    // Showing, processing events and grabbing make the chart lay itself out and paint, so the
    // scene is read with its labels in their final form.
    widget.show();
    QApplication::processEvents();
    widget.grab();
    QStringList texts;
    for (const QGraphicsItem* item : chart->scene()->items()) {
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item)) {
            texts << text->toPlainText();
        }
    }
    return texts;
}

TEST(Chart, ValueLabelsCarryTheSeparatorOfThePointTexts) {
    for (const QString separator : {",", "."}) {
        Chart chart("VtChart", 3);
        chart.resize(289, 185);
        // This sets only how the axis labels are written; the data below use a comma in both
        // rounds.
        chart.SetDecimalSeparator(separator);
        const char* values[] = {"1,2", "0,7", "1,15"};
        for (int p = 1; p <= 3; ++p) {
            chart.SetColumn(p);
            chart.SetColumnLabel(QString::number(p));
            chart.SetData(values[p - 1]);
        }
        // 0 to 1,2 in steps of 0,5: one decimal, no exponent, no other separator.
        const QStringList texts = DrawnTexts(chart, chart.chart());
        for (const char* tick : {"0.0", "0.5", "1.0", "1.5"}) {
            EXPECT_TRUE(texts.contains(QString(tick).replace(".", separator))) << tick;
        }
        // The check can cover every drawn text because the category labels are whole numbers and
        // no title is set.
        for (const QString& text : texts) {
            EXPECT_FALSE(text.contains(separator == "," ? "." : ",")) << text.toStdString();
            EXPECT_FALSE(text.contains("e+")) << text.toStdString();
        }
    }
}

TEST(Chart, CategoryLabelsStandHorizontalWhereTheyFit) {
    Chart chart("VtChart", 7);
    chart.resize(289, 185);
    // The axis is fetched anew at each call, so the lambda does not depend on the same axis object
    // surviving a label change.
    const auto angle = [&chart] {
        const auto axes = chart.chart()->axes(Qt::Horizontal);
        return static_cast<QBarCategoryAxis*>(axes.front())->labelsAngle();
    };
    for (int p = 1; p <= 7; ++p) {
        chart.SetColumn(p);
        chart.SetColumnLabel(QString::number(p + 1));
    }
    EXPECT_EQ(angle(), 0);
    // The same columns are relabelled, so the angle has to be worked out again when labels change,
    // not just when they are first set.
    for (int p = 1; p <= 7; ++p) {
        chart.SetColumn(p);
        chart.SetColumnLabel("123456,");
    }
    EXPECT_EQ(angle(), -90);
}

// Whichever way they stand, the category labels show whole: none is cut to "...". The widths are
// the chart form's three and one between; the labels those of a short input, of tr and the longest.
TEST(Chart, CategoryLabelsShowWholeAtEveryChartWidth) {
    const QStringList label_sets[] = {
        {"2", "3", "4", "5", "6", "7", "8"},
        {"1,25", "1,26", "1,27", "1,28", "1,29", "1,3", "1,31"},
        {"123456,", "1,2345E", "-0,1234", "2512345", "0,00012", "1,5E-5", "2E15"},
    };
    for (const int width : {232, 250, 272, 289}) {
        for (const QStringList& labels : label_sets) {
            Chart chart("VtChart", 7);
            chart.resize(width, 177);
            chart.SetAxisTitle("Lsr.x");
            for (int p = 1; p <= 7; ++p) {
                chart.SetColumn(p);
                chart.SetColumnLabel(labels[p - 1]);
                chart.SetData("10,3923");
            }
            const QStringList texts = DrawnTexts(chart, chart.chart());
            for (const QString& label : labels) {
                // contains() compares whole strings, so a label shortened with dots does not
                // match. The failure message lists all drawn texts to show what became of it.
                EXPECT_TRUE(texts.contains(label)) << width << " " << label.toStdString()
                                                   << " among " << texts.join(" | ").toStdString();
            }
        }
    }
}

TEST(Form, EnterPressesTheFocusedButtonAsSpaceDoes) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        Form form("Form", "Form", 200, 100);
        // The form owns both buttons as their parent. The first one is there to catch a key that
        // goes to the wrong button.
        auto* first = new QPushButton("1", &form);
        auto* second = new QPushButton("2", &form);
        second->move(0, 40);
        int pressed_first = 0;
        int pressed_second = 0;
        QObject::connect(first, &QPushButton::clicked, [&] { ++pressed_first; });
        QObject::connect(second, &QPushButton::clicked, [&] { ++pressed_second; });
        form.show();
        second->setFocus();
        QTest::keyClick(second, key);
        EXPECT_EQ(pressed_first, 0);
        EXPECT_EQ(pressed_second, 1) << key;
    }
}

}  // namespace
}  // namespace platform
