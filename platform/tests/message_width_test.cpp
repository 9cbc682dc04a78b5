// Every message box of both window layers is wide enough for its whole caption in the window
// manager's title bar, however short its text; the layout check finds a box that is not.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>

#include "platform/forms/message_box.h"
#include "platform/frame/message_box.h"
#include "platform/testing/keyboard.h"
#include "platform/testing/layout_check.h"
#include "platform/testing/modal_driver.h"
#include "platform/testing/qt_application.h"
#include "platform/window/caption_room.h"

namespace platform {
namespace {

// The captions of the programs' boxes, the longest ones among them, with their shortest texts.
struct Box {
    const char* caption;
    const char* text;
};
constexpr Box kBoxes[] = {
    {"Ошибка ввода данных", "Неверно введены параметры"},
    {"Принятие базового конструктивного решения", "Базовое проектное решение принято"},
    {"Вывод результатов на печать", "Начать печать?"},
    {"Неверный ввод", "1"},
    {"Error", "Неверный параметр!"},
    {"Ввод данных закончен", "1"},
};

// Checks the box as it came up and closes it by Enter.
testing::ModalScript::Step CheckWidth(int& checked) {
    return [&checked](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_GE(box->width(), CaptionRoom(box->windowTitle(), box))
            << box->windowTitle().toStdString();
        EXPECT_TRUE(testing::readable(box));
        ++checked;
        testing::press(Qt::Key_Return);
    };
}

TEST(MessageWidth, BoxesOfTheFormsAndOfTheFrameShowTheirWholeCaption) {
    testing::application();
    int checked = 0;
    for (const Box& b : kBoxes) {
        {
            testing::ModalScript script;
            script.then(CheckWidth(checked));
            ShowMessage(nullptr, b.text, b.caption);
        }
        {
            testing::ModalScript script;
            script.then(CheckWidth(checked));
            message_box(nullptr, b.text, b.caption);
        }
    }
    EXPECT_EQ(checked, 2 * static_cast<int>(std::size(kBoxes)));
}

TEST(MessageWidth, TheLayoutCheckFindsABoxNarrowerThanItsCaption) {
    testing::application();
    QMessageBox plain(QMessageBox::NoIcon, "Принятие базового конструктивного решения", "1",
                      QMessageBox::Ok);
    testing::settle(&plain);
    const std::vector<std::string> faults = testing::layout_faults(&plain);
    ASSERT_EQ(faults.size(), 1u) << testing::layout_report(faults);
    EXPECT_NE(faults[0].find("cuts its caption"), std::string::npos) << faults[0];

    QMessageBox fitted(QMessageBox::NoIcon, "Принятие базового конструктивного решения", "1",
                       QMessageBox::Ok);
    FitCaption(fitted);
    testing::settle(&fitted);
    EXPECT_TRUE(testing::readable(&fitted));
}

}  // namespace
}  // namespace platform
