#pragma once
// A dialog loaded from its resource: texts, check and radio states and enabling of its controls by
// id, callbacks on the designer's clicks and edits, a modal run and a close from a callback.
//
// Filling the controls from the program never calls a callback. There is no cancel control: Escape
// and the close box leave the dialog open, so it closes only through its push buttons. Every
// control's objectName is its id ("1006"); the dialog's own is "dialog" and its number.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dialogs/dialog_module.h"

class QButtonGroup;
class QDialog;
class QWidget;

namespace platform {

enum class CallbackKind { Clicked, Changed };

class Dialog;
using DialogCallback = std::function<void(Dialog& dialog, int id, CallbackKind kind)>;

class Dialog {
  public:
    // Loads resource `number` of `module`; loaded() is false when there is none.
    Dialog(const DialogModule& module, int number);
    ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    bool loaded() const { return widget_ != nullptr; }
    int number() const { return number_; }

    // False for an id the dialog does not have (or, for states, a control without one).
    bool set_text(int id, std::string_view utf8);
    std::string text(int id) const;
    // The text as a fixed-length variable holds it: cut, or padded with blanks, to `length`
    // characters.
    std::string text(int id, std::size_t length) const;
    bool set_checked(int id, bool checked);
    bool checked(int id) const;
    bool set_enabled(int id, bool enabled);

    // Called on every click of a button and every change of an edit's text by the designer. A push
    // button with a callback closes the dialog only when the callback does; one without closes it.
    bool set_callback(int id, DialogCallback callback);

    // The control that has the focus when the dialog runs, as after a refusal of what was typed
    // there; false for an id the dialog does not have. An edit that the keyboard or the dialog's
    // start brings the focus to shows its text selected whole.
    bool focus_control(int id);

    // Runs modally over the module's owner; returns the result the dialog was closed with (a push
    // button's id when it closed it), -1 when nothing was loaded.
    int run();
    // From a callback: ends the run with `result`.
    void close(int result);

    QDialog* widget() const { return widget_.get(); }
    QWidget* control(int id) const;

  private:
    void build(const DialogResource& resource);
    void notify(int id, CallbackKind kind);
    void push(int id);

    int number_ = 0;
    QWidget* owner_ = nullptr;
    std::unique_ptr<QDialog> widget_;
    std::map<int, QWidget*> controls_;
    std::map<int, QButtonGroup*> groups_;
    std::map<int, DialogCallback> callbacks_;
    std::map<int, std::string> texts_;  // as set, before any wrapping for display
    bool centred_ = true;
    int focus_id_ = 0;
};

}  // namespace platform
