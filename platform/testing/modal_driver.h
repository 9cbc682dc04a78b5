#pragma once
// Test aid: drives the modal dialogs and message boxes that a routine opens one after another.
// Each step of a ModalScript gets the next modal window that appears and acts on it (types,
// clicks). The script fails the test, naming the window's title, on a modal window that no step
// expects (the window is then closed, so the routine goes on), on a window whose title is not the
// one its step names, on a window too narrow for its whole caption, and, when the script ends, on
// every step that never ran.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/layout_check.h"
#include "platform/testing/qt_application.h"

namespace platform::testing {

// What the script noted of a modal window when it came up.
struct SeenWindow {
    QString title;
    QString text;             // a message box's text, empty for other windows
    bool error_icon = false;  // a message box with the error icon
    QPointer<QWidget> over;   // the window it stands over, if any
    QPoint centre;            // its frame's centre on the screen
};

class ModalScript {
  public:
    using Step = std::function<void(QWidget* modal)>;

    // With no step, any modal window fails the test.
    ModalScript() { start(); }
    explicit ModalScript(std::vector<Step> steps) {
        for (Step& step : steps) {
            then(std::move(step));
        }
        start();
    }
    ~ModalScript() {
        timer_->stop();
        for (const Planned& step : steps_) {
            if (!step.repeats) {
                ADD_FAILURE() << "scripted step " << step.number << " never ran: " << awaited(step);
            }
        }
        for (const Planned& step : running_) {
            if (!step.repeats) {
                ADD_FAILURE() << "scripted step " << step.number << " for the window \""
                              << step.window.toStdString()
                              << "\" never ran: the window closed before it";
            }
        }
    }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The next modal window, whatever its title.
    ModalScript& then(Step step) { return plan(std::nullopt, std::move(step), false); }
    // The next modal window, which must carry this title.
    ModalScript& then(const QString& title, Step step) {
        return plan(title, std::move(step), false);
    }
    // Every further modal window, any number of them (none too): for a routine that may answer
    // with message boxes whose count the test checks from seen().
    ModalScript& then_every(Step step) { return plan(std::nullopt, std::move(step), true); }

    // Every modal window that came up, in order, expected or not.
    const std::vector<SeenWindow>& seen() const { return seen_; }
    void clear_seen() { seen_.clear(); }

  private:
    struct Planned {
        std::optional<QString> title;
        Step step;
        bool repeats = false;
        int number = 0;
        QString window;  // the title of the window it was given
    };

    ModalScript& plan(std::optional<QString> title, Step step, bool repeats) {
        steps_.push_back({std::move(title), std::move(step), repeats, ++planned_, {}});
        return *this;
    }

    void start() {
        timer_ = std::make_unique<QTimer>();
        timer_->setInterval(1);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { poll(); });
        timer_->start();
    }

    std::string awaited(const Planned& step) const {
        std::string text = step.title ? "no window \"" + step.title->toStdString() + "\" came"
                                      : std::string("no window came for it");
        text += seen_.empty() ? std::string(" (no modal window came at all)")
                              : " (the last one was \"" + seen_.back().title.toStdString() + "\")";
        return text;
    }

    static void dismiss(QWidget* modal) {
        QTimer::singleShot(0, modal, [modal] {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->done(0);
            } else {
                modal->close();
            }
        });
    }

    void note(QWidget* modal) {
        SeenWindow seen{modal->windowTitle(), {}, false, nullptr, modal->frameGeometry().center()};
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.text = box->text();
            seen.error_icon = box->icon() == QMessageBox::Critical;
        }
        if (modal->parentWidget() != nullptr) {
            seen.over = modal->parentWidget()->window();
        }
        seen_.push_back(std::move(seen));
    }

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
        note(modal);
        const std::string title = modal->windowTitle().toStdString();
        if (const std::string fault = caption_fault(modal); !fault.empty()) {
            ADD_FAILURE() << fault;
        }
        if (steps_.empty()) {
            ADD_FAILURE() << "unexpected modal window \"" << title << "\"";
            if (++unexpected_ > 20) {
                std::abort();  // a refusal loop that no step ends would run for ever
            }
            dismiss(modal);
            return;
        }
        Planned step = steps_.front();
        if (!step.repeats) {
            steps_.pop_front();
        }
        if (step.title && *step.title != modal->windowTitle()) {
            ADD_FAILURE() << "scripted step " << step.number << " expected the window \""
                          << step.title->toStdString() << "\", got \"" << title << "\"";
            dismiss(modal);
            return;
        }
        step.window = modal->windowTitle();
        running_.push_back(step);
        // The step runs from its own timer: what it clicks may open a further modal window, whose
        // loop must see this poll timer fire again.
        QPointer<QWidget> target = modal;
        const int number = step.number;
        QTimer::singleShot(0, modal, [this, alive = std::weak_ptr<int>(alive_), target, number] {
            if (alive.expired()) {
                return;  // the script ended first: its destructor named the step
            }
            for (auto it = running_.begin(); it != running_.end(); ++it) {
                if (it->number == number) {
                    Step run = it->step;
                    running_.erase(it);
                    if (target) {
                        run(target.data());
                    }
                    return;
                }
            }
        });
    }

    std::unique_ptr<QTimer> timer_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::deque<Planned> steps_;
    std::vector<Planned> running_;  // given a window, waiting for their timer
    std::vector<QPointer<QWidget>> handled_;
    std::vector<SeenWindow> seen_;
    int planned_ = 0;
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
    ASSERT_NE(box, nullptr) << "not a message box: \"" << modal->windowTitle().toStdString()
                            << "\"";
    box->button(QMessageBox::Ok)->click();
}

}  // namespace platform::testing
