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

}  // namespace platform
