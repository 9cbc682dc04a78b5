// Preloaded into a program started by the start-up benchmark: ends the process as soon as the
// first top-level window has been painted, so the program itself is measured unchanged.

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>

namespace {

class FirstPaint : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose) {
            return false;
        }
        auto* window = qobject_cast<QWindow*>(watched);
        if (window == nullptr || !window->isTopLevel()) {
            return false;
        }
        // The window's own handling paints its contents and flushes them to the screen; only
        // then is the window painted. An expose that leaves it hidden is not the first paint.
        static_cast<QObject*>(window)->event(event);
        if (window->isExposed()) {
            _exit(0);
        }
        return true;
    }
};

void WatchForFirstPaint() {
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

}  // namespace

// Runs inside the program's application object's constructor.
Q_COREAPP_STARTUP_FUNCTION(WatchForFirstPaint)
