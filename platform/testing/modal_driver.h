#pragma once
// Test aid: drives modal dialogs and message boxes that a routine opens one after another. Each
// step of a ModalScript gets the next modal window that appears and acts on it (types, clicks); a
// modal window that no step expects fails the test and is closed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/testing/qt_application.h"

namespace platform::testing {

class ModalScript {
  public:
    using Step = std::function<void(QWidget* modal)>;

    ModalScript() {
        timer_ = std::make_unique<QTimer>();
        timer_->setInterval(1);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { poll(); });
        timer_->start();
    }
    ~ModalScript() { timer_->stop(); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    ModalScript& then(Step step) {
        steps_.push_back(std::move(step));
        return *this;
    }
    bool finished() const { return steps_.empty(); }

  private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        // A window comes back to the top when the box it opened closes; it was handled already.
        for (const QPointer<QWidget>& seen : handled_) {
            if (seen.data() == modal) {
                return;
            }
        }
        handled_.emplace_back(modal);
        if (steps_.empty()) {
            ADD_FAILURE() << "unexpected modal window: " << modal->windowTitle().toStdString();
            if (++unexpected_ > 20) {
                std::abort();  // a refusal loop that no step ends would run for ever
            }
            QTimer::singleShot(0, modal, [modal] {
                if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    dialog->done(0);
                }
            });
            return;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        // The step runs from its own timer: what it clicks may open a further modal window, whose
        // loop must see this poll timer fire again.
        QPointer<QWidget> target = modal;
        QTimer::singleShot(0, modal, [step = std::move(step), target] {
            if (target) {
                step(target.data());
            }
        });
    }

    std::unique_ptr<QTimer> timer_;
    std::deque<Step> steps_;
    std::vector<QPointer<QWidget>> handled_;
    int unexpected_ = 0;
};

// A control of a dialog by its id.
template <typename T = QWidget>
T* control(QWidget* dialog, int id) {
    return dialog->findChild<T*>(QString::number(id));
}

// Types `text` into `widget` key by key, as the designer would, Cyrillic included.
inline void type_text(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// Replaces the whole text of an edit as the designer would: select all, then type.
inline void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(edit, &press);
        return;
    }
    type_text(edit, text);
}

inline void click(QWidget* dialog, int id) {
    auto* button = control<QAbstractButton>(dialog, id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    button->click();
}

// Presses the OK button of a message box.
inline void accept_message(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << "not a message box: " << modal->windowTitle().toStdString();
    box->button(QMessageBox::Ok)->click();
}

}  // namespace platform::testing
