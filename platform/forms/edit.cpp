#include "platform/forms/edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

namespace platform {

namespace {

// An exit hook that moves the focus back makes further focus changes; those must not run hooks
// of their own, or two refusing fields would hand the focus to and fro for ever.
bool exit_hook_running = false;

// Refuses an edit by the user that makes the text longer than the field's length. The line edit's
// own limit would also cut texts the program sets, such as a stored 12.5 shown in a two-character
// field, and the program would then read back a value it never held.
class LengthValidator : public QValidator {
  public:
    LengthValidator(const Edit& edit, QObject* parent) : QValidator(parent), edit_(edit) {}

    State validate(QString& input, int&) const override {
        const int max = edit_.MaxLength();
        return max > 0 && input.size() > max ? Invalid : Acceptable;
    }

  private:
    const Edit& edit_;
};

}  // namespace

bool IsControlFocusChange(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

Edit::Edit(const QString& name, QWidget* parent, int max_length) : QLineEdit(parent) {
    setObjectName(name);
    setValidator(new LengthValidator(*this, this));
    SetMaxLength(max_length);
}

void Edit::SetMaxLength(int max_length) {
    max_length_ = max_length > 0 ? max_length : 0;
}

bool Edit::RoomForOneMore() const {
    return max_length_ == 0 || text().size() - selectedText().size() < max_length_;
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
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = *typed;
    if (on_key_press) {
        on_key_press(key);
    }
    if (key.isNull()) {
        event->accept();
        return;
    }
    // A printable character beyond the length is dropped, also in a text the program made longer.
    if (key.unicode() >= 32 && !RoomForOneMore()) {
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
