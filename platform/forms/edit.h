#pragma once
// A one-line entry field with a key filter for every typed character and a hook run when the
// focus moves from it to another control of its window. Its length limits what the user types or
// pastes; a text the program sets is kept whole.

#include <QLineEdit>
#include <functional>

#include "platform/forms/key_char.h"

namespace platform {

class Edit : public QLineEdit {
    Q_OBJECT
  public:
    // `max_length` 0 means no limit.
    explicit Edit(const QString& name, QWidget* parent = nullptr, int max_length = 0);

    void SetMaxLength(int max_length);
    // 0 when there is no limit.
    int MaxLength() const { return max_length_; }
    void SetTabStop(bool tab_stop);

    KeyFilter on_key_press;
    // Runs after the focus has gone to another control of the same window; not when the window
    // itself loses the focus, nor when a menu opens.
    std::function<void()> on_exit;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // Whether a typed character still fits, given the selection it replaces.
    bool RoomForOneMore() const;

    int max_length_ = 0;
    bool entered_ = false;
};

// Whether a focus change of this reason is one between controls of a window.
bool IsControlFocusChange(Qt::FocusReason reason);

}  // namespace platform
