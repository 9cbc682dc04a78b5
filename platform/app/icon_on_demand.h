#pragma once
// Icons made only when something first paints them or asks for their pixmaps, so a window that
// carries icons it does not show at start (a child window's system menu, say) costs nothing for
// them then.

#include <QIcon>
#include <functional>

namespace platform {

// The icon MAKE returns, made at its first use; it then answers every question as that icon does.
QIcon IconOnDemand(std::function<QIcon()> make);

// The application's style hands out the standard icons asked for without an option (the title
// bar buttons of a child window, the actions of its system menu) as the style so far draws them,
// made at their first use; nothing changes while the style is already so.
void UseStandardIconsOnDemand();

}  // namespace platform
