#pragma once
// Test aid: whether a window shows where its focus is. The control that has the focus when the
// window comes up looks otherwise with the focus than without it, before any key is pressed; and
// the default button, once Tab has brought the focus to it, looks otherwise than as the default
// button alone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "platform/testing/keyboard.h"
#include "platform/testing/layout_check.h"

namespace platform::testing {

inline QImage look(QWidget* w) {
    return w->grab().toImage();
}

// The window's default push button, or nullptr.
inline QPushButton* default_button(QWidget* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible()) {
            return button;
        }
    }
    return nullptr;
}

// For EXPECT_TRUE, on a window that has just come up, before any key: its first focus and its
// default button (if it has one) show the focus. Leaves the focus on the default button.
inline ::testing::AssertionResult focus_shown(QWidget* window) {
    const QString title = window->windowTitle();
    QWidget* first = focus_widget();
    if (first == nullptr || first->window() != window) {
        return ::testing::AssertionFailure()
               << "\"" << title.toStdString() << "\" comes up with no control in the focus";
    }
    // Left and taken again, so that a text box's caret is caught lit, as it is on taking the
    // focus.
    first->clearFocus();
    const QImage left = look(first);
    first->setFocus(Qt::OtherFocusReason);
    if (look(first) == left) {
        return ::testing::AssertionFailure()
               << "\"" << title.toStdString() << "\": its first focus, "
               << layout_detail::describe(first).toStdString() << ", looks as without the focus";
    }
    QPushButton* button = default_button(window);
    if (button == nullptr) {
        return ::testing::AssertionSuccess();
    }
    if (button->hasFocus()) {
        button->clearFocus();
    }
    const QImage as_default = look(button);
    tab_to(button);
    if (look(button) == as_default) {
        return ::testing::AssertionFailure()
               << "\"" << title.toStdString()
               << "\": " << layout_detail::describe(button).toStdString()
               << " looks the same with the focus as the default button without it";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace platform::testing
