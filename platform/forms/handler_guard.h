#pragma once
// Runs one event handler to its end: an exception it lets out is shown in a message box captioned
// with the application's name and ends only that action, never the program.

#include <functional>

class QWidget;

namespace platform {

void RunHandler(QWidget* owner, const std::function<void()>& handler);

}  // namespace platform
