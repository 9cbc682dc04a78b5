#pragma once
// Message boxes: a text, a caption, an icon and an OK button, modal to the program's windows.

#include <QString>
#include <string_view>

class QWidget;

namespace platform {

enum class MessageIcon { None, Information, Warning, Error };

// The text as a box or label shows it: each CR, CR LF or LF becomes one line break.
QString display_text(std::string_view utf8);

// The text with a word joiner after a point or comma that begins a number (" .84"): the line
// breaking of the box would otherwise part such a number from its separator.
QString keep_numbers_whole(const QString& text);

// Shows the box and returns when it is dismissed; its lines break between words only.
void message_box(QWidget* owner, std::string_view text, std::string_view caption,
                 MessageIcon icon = MessageIcon::None);

// Tells the designer of a failure that escaped a routine, so it never crosses the message loop.
void report_failure(QWidget* owner, std::string_view what);

}  // namespace platform
