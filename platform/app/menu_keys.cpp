#include "platform/app/menu_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace platform {

namespace {

QMenuBar* MenuBarOf(QWidget* window) {
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        return main->menuWidget() != nullptr ? qobject_cast<QMenuBar*>(main->menuWidget())
                                             : nullptr;
    }
    return window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// The menu bar answers a lone Alt, a press and a release of Alt with no other key between them;
// F10 hands it the same two events, so the bar goes into and out of its keyboard mode exactly as
// it does for Alt.
class F10Filter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(object);
        // An open menu takes its keys itself.
        if (widget == nullptr || QApplication::activePopupWidget() != nullptr) {
            return false;
        }
        QMenuBar* bar = MenuBarOf(widget->window());
        if (bar == nullptr || !bar->isVisible() || !bar->isEnabled()) {
            return false;
        }
        if (key->isAutoRepeat()) {
            return true;
        }
        QPointer<QWidget> target = widget;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(target, &press);
        if (target) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
            QApplication::sendEvent(target, &release);
        }
        return true;
    }
};

// The menu that F10 or Alt selects is drawn highlighted, as an open one is: some styles draw a
// menu bar item highlighted only while its menu is open, and the bar's keyboard mode would show
// nothing of where the keys are.
class SelectedMenuShown : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarItem && (option->state & State_Selected) && widget != nullptr &&
            widget->hasFocus()) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem selected(*item);
                selected.state |= State_Sunken;
                QProxyStyle::drawControl(element, &selected, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

void UseF10ForMenuBar() {
    static QPointer<F10Filter> filter;
    if (filter != nullptr || qApp == nullptr) {
        return;
    }
    filter = new F10Filter(qApp);
    qApp->installEventFilter(filter);
    if (QStyle* base = QStyleFactory::create(QApplication::style()->name())) {
        QApplication::setStyle(new SelectedMenuShown(base));
    }
}

}  // namespace platform
