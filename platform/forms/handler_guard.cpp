/*
 * Calls a handler and turns whatever it throws into a message text.
 */
#include "platform/forms/handler_guard.h"

#include <QCoreApplication>
#include <exception>

#include "platform/forms/message_box.h"

namespace platform {

void RunHandler(QWidget* owner, const std::function<void()>& handler) {
    QString message;
    try {
        handler();
        return;
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown exception");
    }
    // Reached only after a catch, so the box opens once the handler's stack has unwound.
    ShowMessage(owner, message, QCoreApplication::applicationName());
}

}  // namespace platform
