/*
 * Small factories that give the forms uniformly configured Qt controls at fixed pixel positions.
 * Each control is created with a parent, which owns it, so callers keep plain pointers. OnClick
 * routes button presses through RunGuarded.
 */
#include "uncertainty/ui/controls.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "uncertainty/ui/program.h"

namespace uncertainty {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y,
                  int width, int height) {
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty()) {
        label->setObjectName(name);
    }
    // Keeps Qt from guessing the format, so markup in a text would be shown literally.
    label->setTextFormat(Qt::PlainText);
    // A positive width fixes the size, with 13 as the height if none is given; otherwise the label
    // fits its text.
    if (width > 0) {
        label->setGeometry(x, y, width, height > 0 ? height : 13);
    } else {
        label->move(x, y);
        label->adjustSize();
    }
    return label;
}

void SetTextColor(QLabel* label, const QColor& color) {
    // Works on a copy of the palette, so the other colour roles stay as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QFrame* MakeBevel(QWidget* parent, const QString& name, int x, int y, int width, int height) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    // One line on each side, so that a field as high as the frame's inside fits between them.
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setLineWidth(1);
    frame->setGeometry(x, y, width, height);
    // Puts the frame beneath its siblings, including those created earlier, so it cannot cover
    // them.
    frame->lower();
    return frame;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int x, int y,
                        int width, int height) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Within a dialog, an auto-default button could otherwise be pressed by Enter.
    button->setAutoDefault(false);
    button->setGeometry(x, y, width, height);
    return button;
}

void OnClick(QPushButton* button, QWidget* form, std::function<void()> handler) {
    // With form as the context object, Qt drops the connection when the form is destroyed, so the
    // captured pointer is not used afterwards.
    QObject::connect(button, &QPushButton::clicked, form,
                     [form, handler = std::move(handler)] { RunGuarded(form, handler); });
}

}  // namespace uncertainty
