/*
 * Turns key presses into single characters for key filters and moves the focus along the window's
 * tab order. Named keys are decided first, then Ctrl with a letter, and what is left is judged by
 * the event's own text.
 */
#include "platform/forms/key_char.h"

#include <QKeyEvent>
#include <QWidget>

namespace platform {

std::optional<QChar> TypedChar(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QChar(kEnterChar);
        case Qt::Key_Backspace:
            return QChar(kBackspaceChar);
        case Qt::Key_Escape:
            return QChar(kEscapeChar);
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return std::nullopt;
        default:
            break;
    }
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Ctrl together with Alt is left to the event's text, because AltGr can arrive as that pair.
    // Ctrl+C gives 67 - 65 + 1 = 3.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && event.key() >= Qt::Key_A &&
        event.key() <= Qt::Key_Z) {
        return QChar(static_cast<char16_t>(event.key() - Qt::Key_A + 1));
    }
    const QString text = event.text();
    if (text.size() != 1 || (text[0].unicode() < 32 && text[0].unicode() != 0)) {
        return std::nullopt;
    }
    if (text[0].isNull()) {
        return std::nullopt;
    }
    return text[0];
}

bool FocusNextControl(QWidget* from) {
    if (from == nullptr) {
        return false;
    }
    QWidget* window = from->window();
    // The focus chain is a ring, so coming back to the start means that no other stop exists.
    for (QWidget* w = from->nextInFocusChain(); w != nullptr && w != from;
         w = w->nextInFocusChain()) {
        if (w->window() != window || w->focusProxy() != nullptr) {
            continue;
        }
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

}  // namespace platform
