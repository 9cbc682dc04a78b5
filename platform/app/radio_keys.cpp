/*
 * Keeps a button group to one Tab stop by rewriting its buttons' focus policies, and moves focus
 * and check with the arrow keys through an event filter on the buttons. A toggle or a loss of
 * focus recomputes the stop. The button list is read afresh at each use, but the filter reaches
 * only buttons that were in the group at construction.
 */
#include "platform/app/radio_keys.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace platform {

namespace {

// isHidden, not isVisible: a button whose window is not shown yet is not visible, but it must
// count when the stop is first placed.
bool Reachable(const QAbstractButton* button) {
    return button->isEnabled() && !button->isHidden() && button->focusPolicy() != Qt::NoFocus;
}

class RadioKeys : public QObject {
  public:
    explicit RadioKeys(QButtonGroup* group) : QObject(group), group_(group) {
        for (QAbstractButton* button : group->buttons()) {
            button->installEventFilter(this);
            connect(button, &QAbstractButton::toggled, this, [this] { PlaceTabStop(); });
        }
        PlaceTabStop();
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            // Focusing an unchecked item makes it the stop; the focus gone, the check is again.
            PlaceTabStop();
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Arrows from the number pad carry the keypad modifier, so it is masked off; with
            // Shift, Ctrl or Alt the key goes on to the button.
            if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                switch (key->key()) {
                    case Qt::Key_Down:
                    case Qt::Key_Right:
                        return Step(static_cast<QAbstractButton*>(object), 1);
                    case Qt::Key_Up:
                    case Qt::Key_Left:
                        return Step(static_cast<QAbstractButton*>(object), -1);
                    default:
                        break;
                }
            }
        }
        return false;
    }

  private:
    // Only the checked item, or the first reachable one while none is checked, takes Tab.
    void PlaceTabStop() {
        const QList<QAbstractButton*> buttons = group_->buttons();
        QAbstractButton* stop = group_->checkedButton();
        if (stop == nullptr || !Reachable(stop)) {
            stop = nullptr;
            for (QAbstractButton* button : buttons) {
                if (Reachable(button)) {
                    stop = button;
                    break;
                }
            }
        }
        for (QAbstractButton* button : buttons) {
            const Qt::FocusPolicy policy = button->focusPolicy();
            if (policy == Qt::NoFocus) {
                continue;
            }
            // Only the Tab part of the policy changes. StrongFocus keeps its click part, so the
            // button does not become NoFocus and Reachable still accepts it.
            button->setFocusPolicy(button == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                  : Qt::FocusPolicy(policy & ~Qt::TabFocus));
        }
    }

    // The next reachable item in the group's order, round from the last to the first, takes the
    // focus and the check.
    bool Step(QAbstractButton* from, int direction) {
        const QList<QAbstractButton*> buttons = group_->buttons();
        const auto count = buttons.size();
        const auto at = buttons.indexOf(from);
        if (at < 0) {
            return false;
        }
        for (qsizetype i = 1; i < count; ++i) {
            // Adding count keeps the index from going negative: of four buttons, from 0 with
            // direction -1, (-1 % 4 + 4) % 4 is 3, the last.
            QAbstractButton* next = buttons[((at + direction * i) % count + count) % count];
            if (Reachable(next)) {
                next->setFocus(direction > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                if (!next->isChecked()) {
                    next->click();
                }
                return true;
            }
        }
        // With nowhere to go the key is still taken, or the button's own arrow handling would see
        // it.
        return true;
    }

    QPointer<QButtonGroup> group_;
};

}  // namespace

void UseRadioKeys(QButtonGroup* group) {
    if (group != nullptr) {
        // The group, as parent, deletes the object.
        new RadioKeys(group);
    }
}

// Tests for NoFocus and not for the Tab part, which PlaceTabStop takes from the items that are not
// the stop.
bool IsRadioItem(const QAbstractButton* button) {
    return button != nullptr && (button->group() != nullptr || button->autoExclusive()) &&
           button->isCheckable() && button->focusPolicy() != Qt::NoFocus;
}

}  // namespace platform
