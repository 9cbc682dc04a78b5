#pragma once
// The character a key press types, as the form controls hand it to their key filters, and the
// move of the focus to the next tab stop that Enter makes in the programs' forms.

#include <QChar>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace platform {

inline constexpr char16_t kEnterChar = u'\r';
inline constexpr char16_t kBackspaceChar = u'\b';
inline constexpr char16_t kEscapeChar = 27;

// The typed character: Enter is CR, Backspace BS, Escape ESC, Ctrl with a letter its control
// code; keys that type nothing (arrows, Delete, Tab, function keys) give nullopt.
std::optional<QChar> TypedChar(const QKeyEvent& event);

// A key filter sees every typed character before the control does; it may change it, or swallow it
// by setting it to the null character.
using KeyFilter = std::function<void(QChar& key)>;

// Moves the focus from `from` to the next visible, enabled tab stop of its window; false when
// there is none.
bool FocusNextControl(QWidget* from);

}  // namespace platform
