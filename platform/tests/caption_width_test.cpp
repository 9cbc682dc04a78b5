// Every window of both window layers, message boxes included, is wide enough for its whole caption
// in the window manager's title bar, however little it holds, and no wider than the screen offers;
// the layout check finds a window that is not.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "platform/dialogs/dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/message_box.h"
#include "platform/frame/message_box.h"
#include "platform/frame/typeface.h"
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

TEST(MessageWidth, TheLayoutCheckFindsAWindowNarrowerThanItsCaption) {
    testing::application();
    const QString caption = "Принятие базового конструктивного решения";
    QMessageBox plain(QMessageBox::NoIcon, caption, "1", QMessageBox::Ok);
    QWidget window;
    window.setWindowTitle(caption);
    window.resize(200, 100);
    for (QWidget* narrow : {static_cast<QWidget*>(&plain), &window}) {
        testing::settle(narrow);
        const std::vector<std::string> faults = testing::layout_faults(narrow);
        ASSERT_EQ(faults.size(), 1u) << testing::layout_report(faults);
        EXPECT_NE(faults[0].find("cuts its caption"), std::string::npos) << faults[0];
    }

    QMessageBox fitted(QMessageBox::NoIcon, caption, "1", QMessageBox::Ok);
    FitCaption(fitted);
    testing::settle(&fitted);
    EXPECT_TRUE(testing::readable(&fitted));
    WidenForCaption(window);
    EXPECT_TRUE(testing::readable(&window));
}

// A window of each kind the programs make, holding little, settled as it comes up.
struct Made {
    std::shared_ptr<void> owner;  // keeps the window alive
    QWidget* window;
};

template <typename T>
Made Settled(std::shared_ptr<T> owner, QWidget* window) {
    testing::settle(window);
    return {std::move(owner), window};
}

struct Kind {
    const char* what;
    std::function<Made(const QString& caption)> make;
    bool fixed;        // its size is fixed
    QSize (*given)();  // the size it is made with; empty for one laid out by its controls
};

// The resource dialog's size in pixels: 120 x 40 units of its font.
QSize ResourceDialogSize() {
    return to_pixels(DialogRect{0, 0, 120, 40}, base_units(dialog_font("MS Sans Serif", 8))).size();
}

const Kind kKinds[] = {
    {"a form",
     [](const QString& caption) {
         auto form = std::make_shared<Form>("Form", caption, 200, 90);
         return Settled(form, form.get());
     },
     false, [] { return QSize(200, 90); }},
    {"a dialog of the resource layer",
     [](const QString& caption) {
         DialogResource r;
         r.number = 101;
         r.caption = caption.toStdString();
         r.width = 120;
         r.height = 40;
         r.controls = {{1, ControlKind::DefaultPushButton, "OK", {15, 20, 50, 14}}};
         DialogModule module;
         module.add(r);
         auto dialog = std::make_shared<Dialog>(module, 101);
         return Settled(dialog, dialog->widget());
     },
     true, ResourceDialogSize},
    {"a dialog laid out by its controls",
     [](const QString& caption) {
         auto dialog = std::make_shared<QDialog>();
         dialog->setWindowTitle(caption);
         (new QVBoxLayout(dialog.get()))->addWidget(new QCheckBox("Алгоритм", dialog.get()));
         KeepCaptionWhole(*dialog);
         return Settled(dialog, dialog.get());
     },
     false, [] { return QSize(); }},
    {"a window of a set size",
     [](const QString& caption) {
         auto window = std::make_shared<QWidget>(nullptr, Qt::Window);
         window->setWindowTitle(caption);
         window->resize(200, 60);
         KeepCaptionWhole(*window);
         return Settled(window, window.get());
     },
     false, [] { return QSize(200, 60); }},
};

const char* const kLong = "Выберите нужные алгоритмы:";
const char* const kShort = "OK";

TEST(CaptionWidth, EveryKindOfWindowGrowsForItsWholeCaptionAndNoOtherDoes) {
    testing::application();
    for (const Kind& kind : kKinds) {
        // A caption that fits leaves the window as it was made.
        const QSize plain = kind.make(kShort).window->size();
        if (!kind.given().isEmpty()) {
            EXPECT_EQ(plain, kind.given()) << kind.what;
        }
        const Made made = kind.make(kLong);
        QWidget* window = made.window;
        EXPECT_GE(window->width(), CaptionRoom(kLong, window)) << kind.what;
        EXPECT_GT(window->width(), plain.width()) << kind.what;
        EXPECT_EQ(window->height(), plain.height()) << kind.what;
        EXPECT_EQ(window->minimumSize() == window->maximumSize(), kind.fixed) << kind.what;
        EXPECT_TRUE(testing::caption_fault(window).empty()) << kind.what;
    }
}

TEST(CaptionWidth, AWindowGrowsNoFurtherThanTheScreenOffers) {
    testing::application();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QString endless = QString("Выберите нужные алгоритмы: ").repeated(12);
    ASSERT_GT(CaptionRoom(endless, nullptr), available.width());
    for (const Kind& kind : kKinds) {
        const Made made = kind.make(endless);
        EXPECT_EQ(made.window->frameGeometry().width(), available.width()) << kind.what;
        EXPECT_TRUE(testing::caption_fault(made.window).empty()) << kind.what;
    }
    // The form, centred, stands wholly on the screen.
    const Made form = kKinds[0].make(endless);
    EXPECT_TRUE(available.contains(form.window->frameGeometry())) << form.window->x();
}

}  // namespace
}  // namespace platform
