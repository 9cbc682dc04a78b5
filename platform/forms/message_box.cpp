#include "platform/forms/message_box.h"

#include <QMessageBox>

namespace platform {

void ShowMessage(QWidget* owner, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
    box.setObjectName("MessageBox");
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace platform
