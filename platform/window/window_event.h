#pragma once
// A hook on one kind of event of one window, for a rule that every window of a kind follows
// without a class of its own.

#include <QEvent>
#include <functional>

class QWidget;

namespace platform {

// Runs `handler` for every event of `type` that reaches `window` itself, before the window's own
// handler does; the event goes no further when `handler` returns true. The hook lives as long as
// the window.
void OnWindowEvent(QWidget& window, QEvent::Type type, std::function<bool(QEvent&)> handler);

}  // namespace platform
