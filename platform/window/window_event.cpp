/*
 * Attaches a handler to one event type of one window, through a filter object that has the window
 * as its parent and is deleted with it.
 */
#include "platform/window/window_event.h"

#include <QWidget>
#include <utility>

namespace platform {

namespace {

class WindowEventHook : public QObject {
  public:
    WindowEventHook(QWidget& window, QEvent::Type type, std::function<bool(QEvent&)> handler)
        : QObject(&window), window_(&window), type_(type), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // For a matching event the handler's result alone decides whether it stops here; an empty
        // handler would throw std::bad_function_call.
        return object == window_ && event->type() == type_ && handler_(*event);
    }

  private:
    QWidget* window_;
    QEvent::Type type_;
    std::function<bool(QEvent&)> handler_;
};

}  // namespace

void OnWindowEvent(QWidget& window, QEvent::Type type, std::function<bool(QEvent&)> handler) {
    window.installEventFilter(new WindowEventHook(window, type, std::move(handler)));
}

}  // namespace platform
