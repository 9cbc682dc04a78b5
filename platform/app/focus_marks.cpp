#include "platform/app/focus_marks.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTextEdit>
#include <QWidget>

namespace platform {

namespace {

// Windows of their own; a menu or a tip shows no focus.
bool TakesFocusMark(const QWidget* widget) {
    return widget->isWindow() && widget->windowType() != Qt::Popup &&
           widget->windowType() != Qt::ToolTip;
}

bool IsTextBox(const QWidget* widget) {
    return qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
           qobject_cast<const QTextEdit*>(widget) != nullptr;
}

class FocusShown : public QProxyStyle {
  public:
    using QProxyStyle::polish;
    using QProxyStyle::QProxyStyle;
    using QProxyStyle::unpolish;

    // A window draws its focus as it does once a Tab has moved it there: the style option then
    // carries the keyboard's mark, which the styles wait for before framing the focus. Showing a
    // window clears that mark, so it is set again each time the window is shown.
    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        if (TakesFocusMark(widget)) {
            widget->installEventFilter(this);
        }
    }
    void unpolish(QWidget* widget) override {
        if (TakesFocusMark(widget)) {
            widget->removeEventFilter(this);
        }
        QProxyStyle::unpolish(widget);
    }
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            static_cast<QWidget*>(object)->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return QProxyStyle::eventFilter(object, event);
    }

    // A focused push button gets the style's focus frame round its label, where the base style
    // draws none itself: some show a button's focus only by the outline that the default button
    // carries too.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButton || button == nullptr || !(option->state & State_HasFocus) ||
            drawing_button_) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        drawing_button_ = true;
        framed_ = false;
        QProxyStyle::drawControl(element, option, painter, widget);
        drawing_button_ = false;
        if (framed_) {
            return;
        }
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(*option);
        frame.state |= State_KeyboardFocusChange;
        frame.rect = proxy()->subElementRect(SE_PushButtonFocusRect, button, widget);
        frame.backgroundColor = option->palette.button().color();
        proxy()->drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
    }

    // A text box with the focus draws its frame in the colour of the focus, as a line edit does:
    // its caret alone blinks, and is not seen half the time.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect && drawing_button_) {
            framed_ = true;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_Frame && (option->state & State_HasFocus) && IsTextBox(widget)) {
            painter->save();
            painter->setPen(option->palette.color(QPalette::Highlight).darker(125));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }

  private:
    mutable bool drawing_button_ = false;
    mutable bool framed_ = false;  // the base style framed the button being drawn
};

}  // namespace

void ShowFocusAlways() {
    static QPointer<QStyle> installed;
    if (qApp == nullptr || (installed != nullptr && QApplication::style() == installed)) {
        return;
    }
    installed = new FocusShown(QApplication::style());
    QApplication::setStyle(installed);
}

}  // namespace platform
