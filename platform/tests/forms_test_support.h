#pragma once
// Shared by the form-control tests: one application object for the whole test binary, and a way
// to act on the modal window a call is about to open.

#include <QApplication>
#include <QTimer>
#include <functional>

namespace platform::testing {

inline QApplication& FormsApp() {
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        new QApplication(argc, argv);
    }
    return *qApp;
}

// Runs `action` on the modal widget once it is up; polls, so it also finds a modal window opened
// behind another one.
inline void WhenModal(std::function<void(QWidget*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start();
}

}  // namespace platform::testing
