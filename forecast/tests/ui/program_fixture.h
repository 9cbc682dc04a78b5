/*
 * Gives each test its own started program, and helpers that read, fill and check dialogs by
 * control number. Start-up runs in the constructor, so a test body begins with the menu bar and
 * main window in place and changes state through state() or the context.
 */
#pragma once
// A started forecasting program: frame, context, menu bar and dressed main window, as at start-up.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "forecast/ui/app_context.h"
#include "forecast/ui/routines.h"
#include "platform/frame/frame.h"
#include "platform/testing/modal_driver.h"

namespace forecast::ui::testing {

class ProgramTest : public ::testing::Test {
  protected:
    ProgramTest() : frame("tarvo_cad"), context(frame) {
        // The settings come before start(), which takes their result; the test can read it later
        // in settings_ok.
        settings_ok = INITIALSETTINGS();
        frame.start(settings_ok, MAIN_PROGRAM);
    }
    ForecastState& state() { return context.state; }

    // Declared before the context, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the frame outlives the context.
    platform::Frame frame;
    AppContext context;
    bool settings_ok = false;
};

inline QString label_text(QWidget* dialog, int id) {
    auto* label = platform::testing::control<QLabel>(dialog, id);
    // A missing control gives a text naming its number, so the caller's comparison fails readably
    // instead of following a null pointer.
    return label != nullptr ? label->text() : QStringLiteral("<no label %1>").arg(id);
}

inline QString edit_text(QWidget* dialog, int id) {
    auto* edit = platform::testing::control<QLineEdit>(dialog, id);
    return edit != nullptr ? edit->text() : QStringLiteral("<no edit %1>").arg(id);
}

inline void retype_field(QWidget* dialog, int id, const QString& text) {
    auto* edit = platform::testing::control<QLineEdit>(dialog, id);
    ASSERT_NE(edit, nullptr) << id;
    platform::testing::retype(edit, text);
}

// Escape and the close box must leave the dialog as it is.
inline void expect_stays_open(QWidget* dialog) {
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible()) << dialog->windowTitle().toStdString() << " after Escape";
    QCloseEvent close_box;
    // sendEvent delivers the event before it returns, so visibility can be checked at once.
    QApplication::sendEvent(dialog, &close_box);
    EXPECT_TRUE(dialog->isVisible()) << dialog->windowTitle().toStdString() << " after close box";
}

inline void expect_message(QWidget* modal, const QString& text, const QString& caption) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), text);
    EXPECT_EQ(box->windowTitle(), caption);
    platform::testing::accept_message(modal);
}

}  // namespace forecast::ui::testing
