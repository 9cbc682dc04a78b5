#pragma once
// A hook on one kind of event of one widget, for a rule that widgets of a kind follow without a
// class of their own.

#include <QEvent>
#include <functional>

class QObject;
class QWidget;

namespace platform {

// Runs `handler` for every event of `type` that reaches `widget` itself, before the widget's own
// handler does; the event goes no further when `handler` returns true. The hook lives as long as
// the widget, or until the object returned is deleted.
QObject* OnEvent(QWidget& widget, QEvent::Type type, std::function<bool(QEvent&)> handler);

}  // namespace platform
