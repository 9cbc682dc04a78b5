#include "platform/forms/edit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace platform {

namespace {

// An exit hook that moves the focus back makes further focus changes; those must not run hooks
// of their own, or two refusing fields would hand the focus to and fro for ever.
bool exit_hook_running = false;

}  // namespace

bool IsControlFocusChange(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

Edit::Edit(const QString& name, QWidget* parent, int max_length) : QLineEdit(parent) {
    setObjectName(name);
    SetMaxLength(max_length);
}

void Edit::SetMaxLength(int max_length) {
    setMaxLength(max_length > 0 ? max_length : 32767);
}

void Edit::SetTabStop(bool tab_stop) {
    setFocusPolicy(tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool Edit::event(QEvent* e) {
    // The menu shortcuts (Ctrl+Z among them) win over the field's own editing keys.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->modifiers() & Qt::ControlModifier) {
            e->ignore();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void Edit::keyPressEvent(QKeyEvent* event) {
    std::optional<QChar> typed = TypedChar(*event);
    if (!typed || !on_key_press) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = *typed;
    on_key_press(key);
    if (key.isNull()) {
        event->accept();
        return;
    }
    if (key == *typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!isReadOnly()) {
        insert(QString(key));
    }
}

void Edit::focusInEvent(QFocusEvent* event) {
    entered_ = true;
    QLineEdit::focusInEvent(event);
}

void Edit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!entered_ || !IsControlFocusChange(event->reason())) {
        return;
    }
    entered_ = false;
    if (on_exit && !exit_hook_running) {
        struct Running {
            Running() { exit_hook_running = true; }
            ~Running() { exit_hook_running = false; }
        } running;
        on_exit();
    }
}

}  // namespace platform
