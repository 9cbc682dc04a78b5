/*
 * Translates a three-part mask into the line edit's own mask language and reads the field back
 * with spaces for unfilled digits. The original mask is kept beside the translated one, because
 * reading needs to know which positions are digits.
 */
#include "platform/forms/mask_edit.h"

#include <QFocusEvent>

namespace platform {

namespace {

QString Positions(const QString& mask) {
    return mask.section(';', 0, 0);
}

QChar BlankOf(const QString& mask) {
    const QString blank = mask.section(';', 2, 2);
    return blank.isEmpty() ? QChar('_') : blank[0];
}

// Characters that the line edit's mask language would read as commands, not literals.
bool IsMaskCommand(QChar c) {
    return QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}").contains(c);
}

}  // namespace

// With "99,9;1;_" the positions "99,9" become "00,0" and the result is "00,0;_". A literal such as
// A is escaped, or it would demand a letter there.
QString LineEditMask(const QString& mask) {
    QString result;
    for (const QChar c : Positions(mask)) {
        if (c == '9') {
            result += '0';  // a digit that may be left out
        } else {
            if (IsMaskCommand(c)) {
                result += '\\';
            }
            result += c;
        }
    }
    return result + ';' + BlankOf(mask);
}

MaskEdit::MaskEdit(const QString& name, const QString& mask, QWidget* parent)
    : QLineEdit(parent), mask_(mask), blank_(BlankOf(mask)) {
    setObjectName(name);
    setInputMask(LineEditMask(mask));
}

QString MaskEdit::Text() const {
    const QString positions = Positions(mask_);
    QString shown = displayText();
    for (qsizetype i = 0; i < shown.size() && i < positions.size(); ++i) {
        // Only digit positions are changed, so a literal that equals the blank character stays as
        // it is.
        if (positions[i] == '9' && shown[i] == blank_) {
            shown[i] = ' ';
        }
    }
    return shown;
}

void MaskEdit::SetText(const QString& text) {
    setText(text);
}

void MaskEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason) {
        selectAll();
    }
}

}  // namespace platform
