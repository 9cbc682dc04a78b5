/*
 * Filters one type of event on one widget through a QObject that OnEvent creates and installs. The
 * hook is the widget's child, so Qt deletes the two together.
 */
#include "platform/window/event_hook.h"

#include <QWidget>
#include <utility>

namespace platform {

namespace {

class EventHook : public QObject {
  public:
    EventHook(QWidget& widget, QEvent::Type type, std::function<bool(QEvent&)> handler)
        : QObject(&widget), widget_(&widget), type_(type), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // The handler is called only when both checks match; any other event yields false and
        // passes on.
        return object == widget_ && event->type() == type_ && handler_(*event);
    }

  private:
    QWidget* widget_;
    QEvent::Type type_;
    std::function<bool(QEvent&)> handler_;
};

}  // namespace

QObject* OnEvent(QWidget& widget, QEvent::Type type, std::function<bool(QEvent&)> handler) {
    auto* hook = new EventHook(widget, type, std::move(handler));
    widget.installEventFilter(hook);
    return hook;
}

}  // namespace platform
