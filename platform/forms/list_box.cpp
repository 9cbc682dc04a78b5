/*
 * Sets up a named list whose rows cannot be selected, and copies their texts out in row order.
 */
#include "platform/forms/list_box.h"

namespace platform {

ListBox::ListBox(const QString& name, QWidget* parent) : QListWidget(parent) {
    setObjectName(name);
    setSelectionMode(QAbstractItemView::NoSelection);
}

QStringList ListBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i) {
        items << item(i)->text();
    }
    return items;
}

}  // namespace platform
