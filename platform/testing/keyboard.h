#pragma once
// Test aid: keys pressed as on the keyboard. Each key goes to the window that takes the keyboard
// now (an open menu, else the modal or active window) through the window system's own path, so
// shortcuts, the focus and the menu bar see it as they see a real key.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <string>
#include <vector>

namespace platform::testing {

// The windows that took keys, latest last: when a window closes, the keys go back to the latest
// one still shown, as a window manager hands the focus back.
inline std::vector<QPointer<QWidget>>& key_windows() {
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

inline QWindow* key_window() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup->windowHandle();
    }
    QWidget* target = QApplication::activeModalWidget();
    if (target == nullptr || !target->isVisible()) {
        target = QApplication::activeWindow();
    }
    auto& windows = key_windows();
    for (auto it = windows.rbegin(); target == nullptr && it != windows.rend(); ++it) {
        if (*it && (*it)->isVisible()) {
            target = it->data();
        }
    }
    if (target == nullptr) {
        return nullptr;
    }
    if (QApplication::activeWindow() != target) {
        target->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(target, 1000));
    }
    if (windows.empty() || windows.back() != target) {
        windows.emplace_back(target);
    }
    return target->windowHandle();
}

// The control that the next key reaches, once the window manager has handed the focus back.
inline QWidget* focus_widget() {
    key_window();
    return QApplication::focusWidget();
}

// One press and release of `key`.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWindow* window = key_window();
    ASSERT_NE(window, nullptr) << "no window takes the keyboard";
    QTest::keyClick(window, key, modifiers);
}

// `times` presses of the same key.
inline void press_times(int times, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int i = 0; i < times; ++i) {
        press(key, modifiers);
    }
}

// Types ASCII text key by key (digits, letters, points and commas).
inline void type(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        QWindow* window = key_window();
        ASSERT_NE(window, nullptr) << "no window takes the keyboard";
        QTest::keyClick(window, *c);
    }
}

// A letter of any alphabet, as a Russian keyboard types it; with Alt, the access key of a menu.
inline void press_letter(QChar letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) {
        target = QApplication::focusWidget();
    }
    ASSERT_NE(target, nullptr) << "no widget takes the keyboard";
    const QString text = modifiers & Qt::AltModifier ? QString() : QString(letter.toLower());
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter.toUpper().unicode()), text, modifiers);
}

// Presses Tab until `target`, or a control inside it, has the focus; fails after more presses
// than any window has controls.
inline void tab_to(QWidget* target) {
    const auto reached = [target] {
        QWidget* focus = focus_widget();
        return focus == target || (focus != nullptr && target->isAncestorOf(focus));
    };
    for (int i = 0; i < 200 && !reached(); ++i) {
        press(Qt::Key_Tab);
    }
    ASSERT_TRUE(reached()) << "Tab never reaches " << target->objectName().toStdString();
}

// The controls that Tab reaches in `window`, one round from the control that has the focus (from
// the first Tab's, when none has it yet), in order; fails when Tab never comes round.
inline std::vector<QWidget*> tab_round(QWidget* window) {
    std::vector<QWidget*> round;
    QWidget* start = focus_widget();
    if (start == nullptr || start->window() != window) {
        press(Qt::Key_Tab);
        start = focus_widget();
    }
    if (start == nullptr || start->window() != window) {
        ADD_FAILURE() << "no focus in " << window->objectName().toStdString();
        return round;
    }
    round.push_back(start);
    for (int i = 0; i < 200; ++i) {
        press(Qt::Key_Tab);
        QWidget* next = focus_widget();
        if (next == start) {
            return round;
        }
        round.push_back(next);
    }
    ADD_FAILURE() << "Tab never comes round in " << window->objectName().toStdString();
    return round;
}

// The object names of `widgets`, for comparing an order with the expected one.
inline std::vector<std::string> names_of(const std::vector<QWidget*>& widgets) {
    std::vector<std::string> names;
    for (const QWidget* w : widgets) {
        names.push_back(w != nullptr ? w->objectName().toStdString() : std::string("(none)"));
    }
    return names;
}

// A menu command chosen from F10: `menu` presses of Right along the bar, then, for a menu that
// opens, `item` presses of Down in it; Enter runs it.
inline void menu_command(int menu, int item = -1) {
    press(Qt::Key_F10);
    press_times(menu, Qt::Key_Right);
    if (item >= 0) {
        press(Qt::Key_Down);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "no menu opened";
        press_times(item, Qt::Key_Down);
    }
    press(Qt::Key_Return);
}

// What Alt+Tab of the window manager does: `window` becomes the active one and takes the keys.
inline void switch_to(QWidget* window) {
    // An activation asked for before (by a window that opened) may still come after this one:
    // the window is asked again until it stays the active one.
    for (int i = 0; i < 20 && QApplication::activeWindow() != window; ++i) {
        window->activateWindow();
        QTest::qWait(10);
    }
    ASSERT_EQ(QApplication::activeWindow(), window) << window->objectName().toStdString();
    key_windows().emplace_back(window);
}

// The menu open now, or nullptr.
inline QMenu* open_menu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

}  // namespace platform::testing
