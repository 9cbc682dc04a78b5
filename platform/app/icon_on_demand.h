#pragma once
// An icon that is made only when something first paints it or asks for its sizes, so a window
// that carries icons it never shows at start (a system menu's, say) costs nothing for them then.

#include <QIcon>
#include <functional>

namespace platform {

// The icon MAKE returns, made at its first use; it then answers every question as that icon does.
QIcon IconOnDemand(std::function<QIcon()> make);

}  // namespace platform
