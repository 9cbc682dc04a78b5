/*
 * Normalises a message, shows it in a modal Qt box and blocks until it is dismissed. The text
 * passes through display_text, then keep_numbers_whole; the caption is only converted to QString.
 * report_failure takes the same path with the error icon.
 */
#include "platform/frame/message_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <string>

#include "platform/text/utf8_text.h"
#include "platform/window/caption_room.h"

namespace platform {

QString display_text(std::string_view utf8) {
    QString text = to_qstring(utf8);
    // CR LF goes first: were lone CRs replaced before it, "a\r\nb" would get two breaks instead of
    // one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString keep_numbers_whole(const QString& text) {
    static constexpr QChar kWordJoiner(0x2060);
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        kept += text[i];
        const bool separator = text[i] == QLatin1Char('.') || text[i] == QLatin1Char(',');
        // A digit must follow and none may precede: " .84" gets a joiner after the point, "3.14"
        // stays as it is.
        const bool begins_number =
            i + 1 < text.size() && text[i + 1].isDigit() && (i == 0 || !text[i - 1].isDigit());
        if (separator && begins_number) {
            kept += kWordJoiner;
        }
    }
    return kept;
}

void message_box(QWidget* owner, std::string_view text, std::string_view caption,
                 MessageIcon icon) {
    QMessageBox box(owner);
    box.setWindowModality(Qt::ApplicationModal);
    // Left to itself, Qt guesses the format and could render a message holding tags as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(keep_numbers_whole(display_text(text)));
    box.setWindowTitle(to_qstring(caption));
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
    FitCaption(box);
    box.exec();
}

void report_failure(QWidget* owner, std::string_view what) {
    const std::string caption =
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
    // display_text turns the \r after the heading into a line break.
    message_box(owner, std::string("Ошибка выполнения:\r") + std::string(what), caption,
                MessageIcon::Error);
}

}  // namespace platform
