#include "platform/forms/combo_box.h"

#include <QKeyEvent>

namespace platform {

ComboBox::ComboBox(const QString& name, const QStringList& items, QWidget* parent)
    : QComboBox(parent) {
    setObjectName(name);
    setEditable(false);
    addItems(items);
    setCurrentIndex(-1);
}

void ComboBox::SetItemIndex(int index) {
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    std::optional<QChar> typed = TypedChar(*event);
    if (!typed) {
        if (!ListKey(*event)) {
            // A chord such as Ctrl+PageDown belongs to the window, never to the item shown.
            event->ignore();
            return;
        }
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
            // A closed list steps by Left and Right as by Up and Down.
            QKeyEvent step(event->type(), event->key() == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down,
                           event->modifiers(), event->text(), event->isAutoRepeat());
            QComboBox::keyPressEvent(&step);
            event->setAccepted(step.isAccepted());
            return;
        }
        QComboBox::keyPressEvent(event);
        return;
    }
    QChar key = *typed;
    if (on_key_press) {
        on_key_press(key);
    }
    // The box itself takes no typed text: no search by letters, no edit.
    event->accept();
}

bool ComboBox::ListKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Alt with an arrow opens or closes the list.
            return mods == Qt::NoModifier || mods == Qt::AltModifier;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_F4:
            return mods == Qt::NoModifier;
        default:
            return false;
    }
}
}  // namespace platform
