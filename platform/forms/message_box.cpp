#include "platform/forms/message_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "platform/window/caption_room.h"

namespace platform {

namespace {

// The window a box stands over: its owner's window, or, while that one is not shown (a form still
// being made, or one already closed), the nearest shown window among the owners of that window.
QWidget* ShownOwnerWindow(QWidget* owner) {
    QWidget* window = owner != nullptr ? owner->window() : nullptr;
    while (window != nullptr && !window->isVisible()) {
        QWidget* next = window->parentWidget();
        window = next != nullptr ? next->window() : nullptr;
    }
    return window;
}

// A box centred over the window it stands over, or over the screen when no owner is shown: left
// to itself, a box over a form that is not shown would stand where that form was never placed.
class CentredBox : public QMessageBox {
  public:
    CentredBox(Icon icon, const QString& caption, const QString& text, QWidget* owner)
        : QMessageBox(icon, caption, text, QMessageBox::Ok, owner), owner_(owner) {}

  protected:
    void showEvent(QShowEvent* event) override {
        // The box takes its final size here, before it appears.
        QMessageBox::showEvent(event);
        const QWidget* over = ShownOwnerWindow(owner_);
        const QScreen* screen = over != nullptr ? over->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            return;
        }
        const QRect available = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(over != nullptr ? over->frameGeometry().center() : available.center());
        // Wholly on the screen where it fits.
        frame.moveLeft(std::max(available.left(),
                                std::min(frame.left(), available.right() - frame.width() + 1)));
        frame.moveTop(std::max(available.top(),
                               std::min(frame.top(), available.bottom() - frame.height() + 1)));
        move(frame.topLeft());
    }

  private:
    QWidget* owner_;
};

void Show(QWidget* owner, const QString& text, const QString& caption, QMessageBox::Icon icon) {
    CentredBox box(icon, caption, text, owner);
    box.setObjectName("MessageBox");
    box.setTextFormat(Qt::PlainText);
    FitCaption(box);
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
