/*
 * Builds a message box on the stack and runs it until the user closes it; the public functions
 * differ only in the icon.
 */
#include "platform/forms/message_box.h"

#include <QMessageBox>

namespace platform {

namespace {

void Show(QWidget* owner, const QString& text, const QString& caption, QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    box.setObjectName("MessageBox");
    // Without this, text that looks like HTML would be rendered as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void ShowMessage(QWidget* owner, const QString& text, const QString& caption) {
    Show(owner, text, caption, QMessageBox::NoIcon);
}

void ShowErrorMessage(QWidget* owner, const QString& text, const QString& caption) {
    Show(owner, text, caption, QMessageBox::Critical);
}

}  // namespace platform
