#include "platform/forms/form.h"

#include "platform/forms/button_keys.h"
#include "platform/forms/tab_order.h"
#include "platform/window/caption_room.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace platform {

QFont FormFont() {
    QFont font;
    // Fixed cells and labels beside fields are sized for the designer's face: a face of about
    // its widths comes before the wider default sans serif, which cuts and covers their texts.
    font.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

void UseFormFontThroughout() {
    const QFont font = FormFont();
    QApplication::setFont(font);
    // A platform theme may give these their own faces, which would win over the general one.
    for (const char* kind : {"QMenu", "QMenuBar", "QMessageBox", "QMessageBoxLabel"}) {
        QApplication::setFont(font, kind);
    }
}

QFont FixedPitchFont(const QString& name) {
    QFont font;
    font.setFamilies({name, "DejaVu Sans Mono", "Liberation Mono", "Courier New", "monospace"});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

Form::Form(const QString& name, const QString& caption, int width, int height, QWidget* owner)
    : QWidget(owner, Qt::Window) {
    setObjectName(name);
    setWindowTitle(caption);
    setFont(FormFont());
    resize(width, height);
}

void Form::ShowModeless() {
    show();
    raise();
    activateWindow();
}

void Form::keyPressEvent(QKeyEvent* event) {
    // A button that is not a default button lets Enter pass on to its form.
    if (PressFocusedButton(this, *event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::showEvent(QShowEvent* event) {
    // As wide as its caption needs before it is centred at that width.
    WidenForCaption(*this);
    if (!placed_) {
        placed_ = true;
        // Every control is made by now: Tab follows them as they stand.
        OrderTabStopsByPlace(this);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
}

}  // namespace platform
