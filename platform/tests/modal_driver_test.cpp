// The modal driver itself: it runs each step on its window and fails the test, by the window's
// title, on a window nobody expected, on a window of another title, on a window that cuts its
// caption and on a step left unrun.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QMessageBox>

#include "platform/testing/modal_driver.h"
#include "platform/window/caption_room.h"

namespace platform::testing {
namespace {

// Each test puts a ModalScript in scope, queues steps on it and then opens real message boxes
// through one helper, whose call blocks until the script's step, or the driver itself, closes the
// box. Steps left over are reported when the script goes out of scope. The failure tests therefore
// keep the script's whole life inside EXPECT_NONFATAL_FAILURE, which demands exactly one failure
// containing the given text.
void show_box(const QString& title, bool whole_caption = true) {
    QMessageBox box(QMessageBox::Information, title, QStringLiteral("Текст"), QMessageBox::Ok);
    if (whole_caption) {
        // Without this, a short text could leave the box narrower than its title, and the caption
        // failure would add to the one a test expects.
        FitCaption(box);
    }
    box.exec();
}

TEST(ModalDriver, RunsEachStepOnItsWindowAndNotesWhatCame) {
    ModalScript script;
    // The first step is bound to a title; the second takes a window of any title.
    script.then(QStringLiteral("Первое окно"), accept_message).then(accept_message);
    show_box(QStringLiteral("Первое окно"));
    show_box(QStringLiteral("Второе окно"));
    ASSERT_EQ(script.seen().size(), 2u);
    EXPECT_EQ(script.seen()[0].title, QStringLiteral("Первое окно"));
    EXPECT_EQ(script.seen()[1].title, QStringLiteral("Второе окно"));
    EXPECT_EQ(script.seen()[1].text, QStringLiteral("Текст"));
}

TEST(ModalDriver, AnUnexpectedWindowFailsByItsTitleAndIsClosed) {
    // With no step to close it, the box must still be closed by the driver, or exec() would never
    // return and the test would hang.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript none;
            show_box(QStringLiteral("Лишнее окно"));
        },
        "unexpected modal window \"Лишнее окно\"");
    // The first box uses up the only step, so the second finds none left.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript script;
            script.then(accept_message);
            show_box(QStringLiteral("Ожидаемое"));
            show_box(QStringLiteral("Сверх плана"));
        },
        "unexpected modal window \"Сверх плана\"");
}

TEST(ModalDriver, AWindowOfAnotherTitleFails) {
    // Just one failure is allowed, so the mismatched window must also use up its step; otherwise
    // the step would be reported as unrun too.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript script;
            script.then(QStringLiteral("Ошибка"), accept_message);
            show_box(QStringLiteral("Сообщение"));
        },
        "expected the window \"Ошибка\", got \"Сообщение\"");
}

TEST(ModalDriver, AWindowThatCutsItsCaptionFails) {
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript script;
            script.then(accept_message);
            show_box(QStringLiteral("Принятие базового конструктивного решения"), false);
        },
        "window \"Принятие базового конструктивного решения\" cuts its caption");
}

TEST(ModalDriver, AStepLeftUnrunFailsWithTheWindowsTitle) {
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript script;
            script.then(QStringLiteral("Ввод данных"), accept_message);
        },
        "scripted step 1 never ran: no window \"Ввод данных\" came");
    // Steps count from 1: one window for two steps leaves step 2, which has no title to name, so
    // the message gives the last window seen.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript script;
            script.then(accept_message).then(accept_message);
            show_box(QStringLiteral("Единственное"));
        },
        "scripted step 2 never ran: no window came for it (the last one was \"Единственное\")");
}

TEST(ModalDriver, ARepeatedStepTakesAnyNumberOfWindows) {
    {
        // A repeated step that meets no window is no failure when its script ends.
        ModalScript script;
        script.then_every(accept_message);
    }
    ModalScript script;
    script.then_every(accept_message);
    for (int i = 0; i < 3; ++i) {
        show_box(QStringLiteral("Снова"));
    }
    EXPECT_EQ(script.seen().size(), 3u);
}

}  // namespace
}  // namespace platform::testing
