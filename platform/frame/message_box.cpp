#include "platform/frame/message_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <string>

namespace platform {

QString display_text(std::string_view utf8) {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void message_box(QWidget* owner, std::string_view text, std::string_view caption,
                 MessageIcon icon) {
    QMessageBox box(owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.setText(display_text(text));
    box.setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    switch (icon) {
        case MessageIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void report_failure(QWidget* owner, std::string_view what) {
    const std::string caption =
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
    message_box(owner, std::string("Ошибка выполнения:\r") + std::string(what), caption,
                MessageIcon::Error);
}

}  // namespace platform
